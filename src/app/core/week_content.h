#pragma once
// What the weekly view shows for one week: every text of its labels and which
// of the labels that come and go are shown. A plain value, so the window only
// paints it and tests read it without a window.
#include <array>
#include <cstdint>
#include <string>

#include "calendar/hebrew_year.h"
#include "zmanim/places.h"

namespace tov {

struct TWeekSettings {
  const TPlaceRec* Place = nullptr;  // the selected place; none raises NoPlaceSelectedError
  uint8_t Margin = 0;      // safety margin, minutes
  bool ChazonIsh = false;  // the Sabbath's and festivals' end by the Chazon Ish
};

// One row of the week, Sunday (row 0) .. Saturday (row 6).
struct TDayRow {
  std::string HDay;         // the Hebrew day in letters
  std::string GDay;         // the civil day
  std::string Omer;
  std::string Holiday;
  std::string RoshChodesh;
  std::string Daf;          // "הדף היומי: " and the page
  // The eight times, "HH:MM".
  std::string ShemaMga, ShemaGra, TefilaMga, TefilaGra, Netz, MinchaGedola, Plag, Sunset;
  // Rows 0..5: the candle-lighting / end line under the holiday, its caption
  // and time shown together.
  bool CandlesOrEndVisible = false;
  std::string CandlesOrEndCaption;
  std::string CandlesOrEndTime;
};

struct TWeekContent {
  std::array<TDayRow, 7> Rows;
  std::string HebrewMonths;     // caption over the Hebrew days
  std::string GregorianMonths;  // caption over the civil days
  std::string Parasha;          // " " + the Sabbath's portion
  bool FridayFastEndVisible = false;  // the end of a fast on a Friday
  std::string FridayFastEnd;
  bool SabbathEndVisible = true;  // the Sabbath's evening line: its end, or the lighting after it
  std::string SabbathEndCaption;
  std::string SabbathEnd;
};

inline constexpr const char* kSabbathCandlesCaption = "הדלקת נרות שבת";
inline constexpr const char* kFestivalCandlesCaption = "הדלקת נרות יו\"ט";
inline constexpr const char* kFestivalEndCaption = "מוצאי יו\"ט";
inline constexpr const char* kFastEndCaption = "יציאת הצום";
inline constexpr const char* kSabbathEndCaption = "צאת השבת";
inline constexpr const char* kAfterNightfallCaption = "הדלקת נרות אחרי";
inline constexpr const char* kDafPrefix = "הדף היומי: ";

// The texts the window shows before its first week.
TWeekContent WeekContentAsBuilt();

// Fills `out` with the week: first every text of the seven days and the
// captions, then day by day the times. No place (NoPlaceSelectedError) or an
// error of the day-times engine (a time that leaves its day) is raised to the
// caller with `out` holding what was filled before it.
void FillWeekContent(const THweekArray& week, const TWeekSettings& settings, TWeekContent& out);

}  // namespace tov
