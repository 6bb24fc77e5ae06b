#include "export/day_hint.h"

#include <stdexcept>
#include <string_view>

#include "export/derived_times.h"
#include "times/time_text.h"
#include "times/year_model.h"
#include "zmanim/rules.h"
#include "zmanim/timeops.h"

namespace tov {
namespace {

double FieldValue(const TDayInfo& info, const char* name) {
  const TDayField* f = FindDayInfoField(name);
  if (!f) throw std::logic_error(std::string("No day-times field ") + name);
  return info.*(f->Member);
}

double DerivedValue(const TDayInfo& info, std::string_view name, uint8_t margin) {
  if (name == "KSMgaB") return KSMgaB(info);
  if (name == "MisheyakirSefaradim") return MisheyakirSefaradim(info, margin);
  if (name == "KSMgaSefaradi") return KSMgaSefaradi(info, margin);
  if (name == "KSGraSefaradi") return KSGraSefaradi(info, margin);
  if (name == "STMgaB") return STMgaB(info, margin);
  throw std::logic_error("No derived time " + std::string(name));
}

double RuleValue(std::string_view name, const TPlaceRec& place, TDateTime date) {
  if (name == "ShemaMgaStrict") return ShemaMgaStrict(place, date);
  if (name == "LateSunset") return LateSunset(place, date);
  if (name == "TzeitChazonIsh") return TzeitChazonIsh(place, date);
  if (name == "RabbenuTamDegrees") return RabbenuTamDegrees(place, date);
  throw std::logic_error("No time rule " + std::string(name));
}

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
                             TDateTime date, uint8_t margin, NetzOrder order) {
  double v = 0;
  switch (e.source) {
    case CatalogueSource::Field: v = FieldValue(info, e.name); break;
    case CatalogueSource::NetzPair: {
      const bool visible = (e.index == column::kNetzFromMountain) == (order == NetzOrder::HintOrder);
      v = visible ? info.NetzVisible : info.Netz;
      break;
    }
    case CatalogueSource::Derived: v = DerivedValue(info, e.name, margin); break;
    case CatalogueSource::Rule: v = RuleValue(e.name, place, date); break;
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
    text += FormatHHMM(CatalogueTimeValue(e, info, place, date, margin, NetzOrder::HintOrder));
    text += "\r\n";
  }
  if (!text.empty()) text.resize(text.size() - 2);
  return text;
}

}  // namespace tov
