#include "zmanim/day_info_record.h"

namespace tov {
namespace {

constexpr TDayFieldKind kDT = TDayFieldKind::DateTime;
constexpr TDayFieldKind kT = TDayFieldKind::TimeOfDay;
constexpr TDayFieldKind kDur = TDayFieldKind::Duration;

}  // namespace

#define TOV_FIELD(name, kind) TDayField{#name, kind, &TDayInfo::name}

const std::array<TDayField, kDayInfoTimeFields> DayInfoFields = {
    TOV_FIELD(Alot1975, kDT),
    TOV_FIELD(Alot16013, kDT),
    TOV_FIELD(AlotChabad, kDT),
    TOV_FIELD(Alot120Deg, kDT),
    TOV_FIELD(Alot120Zmani, kDT),
    TOV_FIELD(Alot72, kDT),
    TOV_FIELD(Alot72Zmani, kDT),
    TOV_FIELD(Alot90, kDT),
    TOV_FIELD(Alot90Zmani, kDT),
    TOV_FIELD(Misheyakir52, kDT),
    TOV_FIELD(Misheyakir118, kDT),
    TOV_FIELD(MisheyakirZmaniPlus6, kDT),
    TOV_FIELD(MisheyakirChabad, kDT),
    TOV_FIELD(Misheyakir, kDT),
    TOV_FIELD(MisheyakirStrict, kDT),
    TOV_FIELD(Misheyakir95, kDT),
    TOV_FIELD(Netz, kDT),
    TOV_FIELD(NetzVisible, kDT),
    TOV_FIELD(NetzTrue, kDT),
    TOV_FIELD(Shkia, kDT),
    TOV_FIELD(ShkiaSeaLevel, kT),
    TOV_FIELD(ShkiaTrue, kDT),
    TOV_FIELD(Tzeit85, kDT),
    TOV_FIELD(Tzeit49, kDT),
    TOV_FIELD(Tzeit46, kDT),
    TOV_FIELD(Tzeit70833, kDT),
    TOV_FIELD(Tzeit645, kDT),
    TOV_FIELD(Tzeit63, kDT),
    TOV_FIELD(Tzeit683, kDT),
    TOV_FIELD(Tzeit583, kDT),
    TOV_FIELD(TzeitGeonim, kDT),
    TOV_FIELD(ShemaGra, kDT),
    TOV_FIELD(ShemaChabad, kDT),
    TOV_FIELD(TefilaGra, kDT),
    TOV_FIELD(ShemaMga, kDT),
    TOV_FIELD(TefilaMga, kDT),
    TOV_FIELD(TefilaChabad, kDT),
    TOV_FIELD(MusafGra, kDT),
    TOV_FIELD(MusafMga, kDT),
    TOV_FIELD(Plag, kDT),
    TOV_FIELD(PlagStrict, kT),
    TOV_FIELD(PlagChabad, kDT),
    TOV_FIELD(PlagSephardi, kDT),
    TOV_FIELD(MinchaGedola, kDT),
    TOV_FIELD(MinchaGedolaChabad, kDT),
    TOV_FIELD(MinchaKetanaGra, kDT),
    TOV_FIELD(MinchaKetanaChabad, kDT),
    TOV_FIELD(MinchaKetanaMga, kDT),
    TOV_FIELD(Chatzot, kDT),
    TOV_FIELD(ChatzotLayla, kDT),
    TOV_FIELD(CandleLighting, kDT),
    TOV_FIELD(ShabbatEnd, kDT),
    TOV_FIELD(Tzeit9, kDT),
    TOV_FIELD(RabbenuTam90, kDT),
    TOV_FIELD(RabbenuTam72, kDT),
    TOV_FIELD(RabbenuTam90SeaLevel, kT),
    TOV_FIELD(RabbenuTam72SeaLevel, kT),
    TOV_FIELD(RabbenuTam72Zmani, kDT),
    TOV_FIELD(RabbenuTam90Zmani, kDT),
    TOV_FIELD(HourMga, kDur),
    TOV_FIELD(HourGra, kDur),
    TOV_FIELD(HourChabad, kDur),
    TOV_FIELD(Watch1EndGra, kDT),
    TOV_FIELD(Watch2MidGra, kDT),
    TOV_FIELD(Watch2EndGra, kDT),
    TOV_FIELD(Watch3EndGra, kDT),
    TOV_FIELD(Watch1EndMga, kT),
    TOV_FIELD(Watch2MidMga, kT),
    TOV_FIELD(Watch2EndMga, kT),
    TOV_FIELD(Watch3EndMga, kT),
    TOV_FIELD(Watch1EndMalbim, kDT),
    TOV_FIELD(WatchMidMalbim, kDT),
    TOV_FIELD(Watch2EndMalbim, kDT),
    TOV_FIELD(Watch3EndMalbim, kDT),
    TOV_FIELD(Tzeit135SeaLevel, kT),
    TOV_FIELD(Tzeit135, kT),
    TOV_FIELD(ShabbatEnd30SeaLevel, kT),
    TOV_FIELD(ShabbatEnd30, kT),
    TOV_FIELD(Tzeit45SeaLevel, kT),
    TOV_FIELD(Tzeit45, kT),
    TOV_FIELD(TzeitChabad, kDT),
    TOV_FIELD(AlotSephardi, kDT),
    TOV_FIELD(FastEndSephardi, kDT),
    TOV_FIELD(TefilaMgaSephardi, kDT),
};

#undef TOV_FIELD

const TDayField* FindDayInfoField(std::string_view name) {
  for (const TDayField& f : DayInfoFields)
    if (name == f.Name) return &f;
  return nullptr;
}

}  // namespace tov
