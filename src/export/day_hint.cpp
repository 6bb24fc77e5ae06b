#include "export/day_hint.h"

#include <stdexcept>

#include "platform/date.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

bool LineShown(const CatalogueEntry& e, const THintDay& day, bool showWatches, DayTimesVariant variant) {
  switch (e.hint) {
    case CatalogueHint::None: return false;
    case CatalogueHint::Standard: return true;
    case CatalogueHint::Shabbat: return day.DayOfWeek == kSaturday;
    case CatalogueHint::SabbathEnd: return day.SabbathEnds;
    case CatalogueHint::SabbathEndSampleEveryDay: return variant == DayTimesVariant::Sample || day.SabbathEnds;
    case CatalogueHint::Watches: return showWatches;
  }
  return false;
}

}  // namespace

THintDay HintDayOf(const THDateRec& day) { return {day.DayOfWeek, day.Evening.End == EveningEnd::Sabbath}; }

THintDay HintDayOf(TDateTime date) { return HintDayOf(DayRecordOf(date)); }

TDateTime CatalogueTimeValue(const CatalogueEntry& e, const TDayInfo& info, const TPlaceRec& place,
                             TDateTime date, uint8_t margin) {
  double v = 0;
  switch (e.source) {
    case CatalogueSource::Field: v = info.*e.field; break;
    case CatalogueSource::Derived: v = e.derived(info, margin); break;
    case CatalogueSource::Rule: v = RuleTime(e.rule, place, date); break;
    default:
      throw std::logic_error("Catalogue entry " + std::to_string(e.index) + " is not a time");
  }
  return e.rounded ? RoundToMinute(v) : v;
}

std::string BuildDayTimesText(const TDayInfo& info, const THintDay& day, bool showWatches,
                              TDateTime date, const TColumnSet& set, const TPlaceRec& place,
                              uint8_t margin, DayTimesVariant variant) {
  std::string text;
  auto catalogue = ColumnCatalogue();
  for (int i = column::kAlot1975; i <= column::kWatch3EndMalbim; ++i) {
    const CatalogueEntry& e = catalogue[i];
    if (!set[i] || !LineShown(e, day, showWatches, variant)) continue;
    text += HintCaption(e);
    text += FormatHHMM(CatalogueTimeValue(e, info, place, date, margin));
    text += "\r\n";
  }
  if (!text.empty()) text.resize(text.size() - 2);
  return text;
}

}  // namespace tov
