#pragma once
// The web-times list: a year of the service's rows beside the program's own day
// records, as 32 texts a row. No widgets here; the window shows what this returns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/hebrew_year.h"
#include "webtimes/parasha_page.h"
#include "webtimes/shabbat_page.h"

namespace tov {

inline constexpr size_t kWebTimesColumnCount = 32;

struct WebTimesColumn {
  std::string_view Caption;
  int Width;          // pixels; 0 for the list's default width
  bool RightAligned;
};
// Column 0 is the row caption, always empty and 1 pixel wide (minimum and maximum).
extern const std::array<WebTimesColumn, kWebTimesColumnCount> WebTimesColumns;

// Where the merge writes; see WebTimesColumns for the captions.
inline constexpr size_t kDateColumn = 1;
inline constexpr size_t kPortionColumn = 10;
inline constexpr size_t kFirstTimeColumn = 11;
inline constexpr size_t kTimeCount = 16;
inline constexpr size_t kSunsetColumn = 23;  // the plain sunset, שקיעה מישורית
inline constexpr size_t kCandleColumn = 27;
inline constexpr size_t kEndColumn = 28;
inline constexpr size_t kBavliColumn = 29;
static_assert(kFirstTimeColumn + kTimeCount == kCandleColumn);
static_assert(kBavliColumn + 3 == kWebTimesColumnCount);

// The service's methods; the index is the method id sent.
inline constexpr std::array<std::string_view, 4> kWebTimesMethods = {
    "חזון שמים", "הרב סלודין", "הרב קורנבל", "אור החיים"};

// The years the list offers; item i is year kFirstWebTimesYear + i.
inline constexpr uint16_t kFirstWebTimesYear = 5786;
inline constexpr uint16_t kLastWebTimesYear = 5885;
// StudyCycleNumeral of each year, first to last ("תשפו" .. "תתפה").
std::vector<std::string> WebTimesYearItems();

// The export writes a list only when it holds more rows than this (a fetched
// year has 353 to 385).
inline constexpr size_t kWebTimesExportMinRows = 300;

// The characters of s that are a space, '"', '\'', ':' or a Hebrew letter (א..ת).
std::string KeepHebrewText(std::string_view s);

// True for a time of day written HH:MM (00:00 .. 23:59).
bool IsClockText(std::string_view s);

enum class HourShift {
  PlusTwelve,     // an afternoon time in 12-hour form
  OneToThirteen,  // around midday: 01 is 13, every other hour stays
};
// S as HH:MM moved to the 24-hour clock: the hour in decimal without a leading
// zero, ":" and the minutes as they stand. "" when S is not IsClockText or the
// hour would pass 23.
std::string To24HourText(std::string_view s, HourShift shift);

using WebTimesRow = std::array<std::string, kWebTimesColumnCount>;

// The service's two pages of a year, as read.
struct WebTimesPages {
  ParashaPage Annual;
  ShabbatPage Shabbat;
  size_t DamagedCharacters = 0;  // PageText::Damaged of the pages read
  // Why the Sabbath page could not be read, for the user; "" when it was.
  std::string ShabbatFailure = {};
};

struct WebTimesList {
  std::vector<WebTimesRow> Rows;
  // What the user should know the list lacks or may hold wrongly, one sentence
  // each, in this order: columns of the list the annual page, then the Sabbath
  // page, has no caption for; what the annual page's, then the Sabbath page's,
  // captions leave unsure (CaptionFaults: a column named twice or more, a
  // caption over several columns, captions that do not fit the rows); a page
  // without captions whose rows are not of
  // the form the list is made for; rows with another number of cells than the
  // rows around them, on each page (the first named); time cells of the annual
  // page, then of the Sabbath page, that could not be read (the first named by
  // column and date, the rest counted); ends of the Sabbath left out for being
  // earlier than their candle lighting or their day's sunset; days a page gives
  // more than once with other values (the first named); rows of either page
  // whose Hebrew and civil dates are different days (the first named); rows of
  // either page left out for a plain Adar of a leap year and no civil date;
  // days neither a Sabbath nor a festival that a Sabbath-page row is of (the
  // first named); days of the year the page did not hold; the Sabbath page
  // that could not be read, or the Sabbaths it has no row for (the first
  // named); damaged text on the pages. Empty when nothing is missing.
  std::vector<std::string> Notes;
};

// One list row per day of `days` (BuildHebrewYear: consecutive civil days) that
// has a row of the annual page, in day order. A row of either page is the day
// of its Hebrew date, or of its civil date when the Hebrew one is missing, of
// no day of the year, or a plain Adar without a year in a leap year, which
// names either Adar (and when the two are different days, that is told); rows
// of no day of the year, and later rows of a day already given, are left out.
// Time cells hold only times of day (anything else leaves the cell empty, and
// is told): times 0..8 as they are, time 9 with HourShift::OneToThirteen, times
// 10..15 with HourShift::PlusTwelve; times past the sixteenth are not shown. The
// portion, candle-lighting and end-of-Sabbath cells come from the Sabbath
// page's first row of the day; an end of the Sabbath earlier than the row's
// candle lighting, or than the day's sunset on the annual page, is left empty.
WebTimesList MergeWebTimes(const THDateArray& days, const WebTimesPages& pages);

}  // namespace tov
