#pragma once
// The record of every day time of one place and one civil date, and the table
// through which consumers pick its fields by name.
#include <array>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace tov {

// Kinds of the time fields:
//  DateTime  - the requested date's day number plus the time of day (a time
//              after midnight carries the next date);
//  TimeOfDay - a fraction of a day with no date; past midnight exceeds 1.0;
//  Duration  - a length as a fraction of a day (the seasonal hours).
enum class TDayFieldKind { DateTime, TimeOfDay, Duration };

// Kinds are noted per field: DT date and time, T time of day, Dur duration.
// "Seasonal" minutes and hours are twelfths of a day span; see compute_day_info.cpp
// for which sunrise and sunset each one measures.
struct TDayInfo {
  std::string DateText;  // "dd/mm/yyyy"

  // Dawn and misheyakir (all DT).
  double Alot1975 = 0;              // sun at -19.75
  double Alot16013 = 0;             // -16.013
  double AlotChabad = 0;            // -16.9
  double Alot120Deg = 0;            // -25.9
  double Alot120Zmani = 0;          // 120 seasonal minutes before Netz
  double Alot72 = 0;                // 72 minutes before Netz
  double Alot72Zmani = 0;           // 72 seasonal minutes before Netz
  double Alot90 = 0;                // 90 minutes before Netz
  double Alot90Zmani = 0;           // 90 seasonal minutes before Netz
  double Misheyakir52 = 0;          // 52 minutes before Netz
  double Misheyakir118 = 0;         // -11.8
  double MisheyakirZmaniPlus6 = 0;  // Alot72Zmani + 6 minutes
  double MisheyakirChabad = 0;      // -10.2
  double Misheyakir = 0;            // the place's misheyakir angle
  double MisheyakirStrict = 0;      // the place's stringent angle
  double Misheyakir95 = 0;          // -9.5

  // Sunrise and sunset.
  double Netz = 0;           // DT, over the local horizon
  double NetzVisible = 0;    // DT, over the eastern ridge
  double NetzTrue = 0;       // DT, at -1.583 + horizon offset
  double Shkia = 0;          // DT, with the elevation dip when the place counts it
  double ShkiaSeaLevel = 0;  // T, 0 when the place does not count elevation
  double ShkiaTrue = 0;      // DT, at -1.583

  // Nightfall by degrees (DT).
  double Tzeit85 = 0;
  double Tzeit49 = 0;
  double Tzeit46 = 0;
  double Tzeit70833 = 0;
  double Tzeit645 = 0;
  double Tzeit63 = 0;
  double Tzeit683 = 0;
  double Tzeit583 = 0;
  double TzeitGeonim = 0;  // -4.45

  // Morning limits (DT).
  double ShemaGra = 0;
  double ShemaChabad = 0;
  double TefilaGra = 0;
  double ShemaMga = 0;
  double TefilaMga = 0;
  double TefilaChabad = 0;
  double MusafGra = 0;
  double MusafMga = 0;

  // Afternoon.
  double Plag = 0;          // DT
  double PlagStrict = 0;    // T, plag of the -6.45 day less 7 minutes
  double PlagChabad = 0;    // DT
  double PlagSephardi = 0;  // DT
  double MinchaGedola = 0;  // DT, counted from the sun's transit
  double MinchaGedolaChabad = 0;
  double MinchaKetanaGra = 0;
  double MinchaKetanaChabad = 0;
  double MinchaKetanaMga = 0;

  double Chatzot = 0;         // DT, whole minutes
  double ChatzotLayla = 0;    // DT
  double CandleLighting = 0;  // DT
  double ShabbatEnd = 0;      // DT
  double Tzeit9 = 0;          // DT

  // Rabbenu Tam.
  double RabbenuTam90 = 0;          // DT
  double RabbenuTam72 = 0;          // DT
  double RabbenuTam90SeaLevel = 0;  // T
  double RabbenuTam72SeaLevel = 0;  // T
  double RabbenuTam72Zmani = 0;     // DT
  double RabbenuTam90Zmani = 0;     // DT

  // Seasonal hours (Dur).
  double HourMga = 0;
  double HourGra = 0;
  double HourChabad = 0;

  // Night watches: GRA and Malbim DT, MGA T; Malbim from the sun's transit.
  double Watch1EndGra = 0;
  double Watch2MidGra = 0;
  double Watch2EndGra = 0;
  double Watch3EndGra = 0;
  double Watch1EndMga = 0;
  double Watch2MidMga = 0;
  double Watch2EndMga = 0;
  double Watch3EndMga = 0;
  double Watch1EndMalbim = 0;
  double WatchMidMalbim = 0;
  double Watch2EndMalbim = 0;
  double Watch3EndMalbim = 0;

  // Fixed minutes after sunset (T).
  double Tzeit135SeaLevel = 0;
  double Tzeit135 = 0;
  double ShabbatEnd30SeaLevel = 0;
  double ShabbatEnd30 = 0;
  double Tzeit45SeaLevel = 0;
  double Tzeit45 = 0;

  double TzeitChabad = 0;        // DT, -6.0
  double AlotSephardi = 0;       // DT
  double FastEndSephardi = 0;    // DT
  double TefilaMgaSephardi = 0;  // DT
};

struct TDayField {
  const char* Name;  // the member's name
  TDayFieldKind Kind;
  double TDayInfo::*Member;
};

constexpr size_t kDayInfoTimeFields = 84;

// Every time field of TDayInfo in declaration order (DateText is the only
// member not listed).
extern const std::array<TDayField, kDayInfoTimeFields> DayInfoFields;

// The field of that exact name, or nullptr.
const TDayField* FindDayInfoField(std::string_view name);

}  // namespace tov
