#include "export/day_hint.h"

#include <stdexcept>

#include "platform/date.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

bool LineShown(const CatalogueEntry& e, int dayOfWeek, bool showWatches, DayTimesVariant variant) {
  switch (e.hint) {
    case CatalogueHint::None: return false;
    case CatalogueHint::Standard: return true;
    case CatalogueHint::Shabbat: return dayOfWeek == 7;
    case CatalogueHint::ShabbatSampleEveryDay:
      return variant == DayTimesVariant::Sample || dayOfWeek == 7;
    case CatalogueHint::Watches: return showWatches;
  }
  return false;
}

}  // namespace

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

std::string BuildDayTimesText(const TDayInfo& info, int dayOfWeek, bool showWatches,
                              TDateTime date, const TColumnSet& set, const TPlaceRec& place,
                              uint8_t margin, DayTimesVariant variant) {
  std::string text;
  auto catalogue = ColumnCatalogue();
  for (int i = column::kAlot1975; i <= column::kWatch3EndMalbim; ++i) {
    const CatalogueEntry& e = catalogue[i];
    if (!set[i] || !LineShown(e, dayOfWeek, showWatches, variant)) continue;
    text += HintCaption(e);
    text += FormatHHMM(CatalogueTimeValue(e, info, place, date, margin));
    text += "\r\n";
  }
  if (!text.empty()) text.resize(text.size() - 2);
  return text;
}

}  // namespace tov
