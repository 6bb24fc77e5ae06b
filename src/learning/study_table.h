#pragma once
// Shared shape of the day-table study cycles: one cell per day from
// 1 Tishrei 5786 (Tuesday 23 Sep 2025) to 29 Elul 5885 (Friday 28 Sep 2125).
// The tables are generated from each cycle's units, lengths and anchor date
// on first use.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"

namespace tov {

constexpr int kStudyFirstSerial = 45923;  // 23 Sep 2025
constexpr int kStudyLastSerial = 82452;   // 28 Sep 2125
constexpr int kStudyDays = kStudyLastSerial - kStudyFirstSerial + 1;
static_assert(kStudyDays == 36530);
constexpr int kStudyFirstHebrewYear = 5786;
constexpr int kStudyLastHebrewYear = 5885;

// Low byte: 1-based index into the cycle's name table; high byte: the number
// (daf, chapter or seder). 0: no study that day.
using TStudyCell = uint16_t;
constexpr TStudyCell MakeStudyCell(int nameIndex, int number) {
  return static_cast<TStudyCell>((number & 0xFF) << 8 | (nameIndex & 0xFF));
}
constexpr int StudyCellName(TStudyCell cell) { return cell & 0xFF; }
constexpr int StudyCellNumber(TStudyCell cell) { return cell >> 8; }

// The cell index of a date (time of day ignored), or -1 when the date lies
// outside the tables or is not a number.
int StudyDayIndex(TDateTime date);

// 1-based index of `name` in a name table; throws std::logic_error when absent.
int StudyNameIndex(std::span<const std::string_view> names, std::string_view name);

// One unit of a cycle: a name of the cycle's name table and its numbers
// first..last, read one a day.
struct TCycleUnit {
  std::string_view name;
  int first;
  int last;
};

// The cycle's cells in reading order; `aliases` maps a unit name spelled
// differently in this name table (pairs of unit name, table name).
std::vector<TStudyCell> ExpandCycle(
    std::span<const std::string_view> names, std::span<const TCycleUnit> units,
    std::span<const std::pair<std::string_view, std::string_view>> aliases = {});

// A cycle read in the order of its name table, each unit from 1 to its length.
std::vector<TStudyCell> ExpandTableOrder(std::span<const std::string_view> names,
                                         std::span<const int> lengths);

// Position of `cell` in `cycle`; throws std::logic_error when absent.
int CyclePosition(std::span<const TStudyCell> cycle, TStudyCell cell);

// A cycle read one position a day without pause, position `anchorPos` on
// the date serial `anchorSerial`: the position read on `serial`.
int DailyCyclePosition(int cycleLength, int anchorSerial, int anchorPos, int serial);

// The table of such a cycle over the whole range.
template <class Cell>
std::vector<Cell> DailyCycleTable(std::span<const Cell> cycle, int anchorSerial, int anchorPos) {
  std::vector<Cell> table(kStudyDays);
  const int n = static_cast<int>(cycle.size());
  for (int i = 0; i < kStudyDays; ++i)
    table[i] = cycle[DailyCyclePosition(n, anchorSerial, anchorPos, kStudyFirstSerial + i)];
  return table;
}

using TNumeral = std::string (*)(int);

// name + " " + [infix + " "] + numeral(number); empty for a 0 cell or a name
// index outside the table.
std::string StudyCellText(std::span<const std::string_view> names, TStudyCell cell, TNumeral numeral,
                          std::string_view infix = {});

// How a cycle writes a day: the cell's text, `none` for a 0 cell, `outside`
// for a date outside the tables.
struct TStudyDayForm {
  TNumeral numeral;
  std::string_view infix;
  std::string_view none;
  std::string_view outside;
};
std::string StudyDayText(std::span<const TStudyCell> table, std::span<const std::string_view> names,
                         TDateTime date, const TStudyDayForm& form);

}  // namespace tov
