#include "learning/study_table.h"

#include <stdexcept>

namespace tov {

int StudyDayIndex(TDateTime date) {
  // Compared as a double first, so NaN and huge values never reach an int.
  if (!(date >= kStudyFirstSerial && date < kStudyLastSerial + 1.0)) return -1;
  return static_cast<int>(date) - kStudyFirstSerial;
}

int StudyNameIndex(std::span<const std::string_view> names, std::string_view name) {
  for (size_t k = 0; k < names.size(); ++k)
    if (names[k] == name) return static_cast<int>(k) + 1;
  throw std::logic_error("study unit not in its name table: " + std::string(name));
}

std::vector<TStudyCell> ExpandCycle(std::span<const std::string_view> names,
                                    std::span<const TCycleUnit> units,
                                    std::span<const std::pair<std::string_view, std::string_view>> aliases) {
  std::vector<TStudyCell> cycle;
  for (const TCycleUnit& unit : units) {
    std::string_view name = unit.name;
    for (const auto& [from, to] : aliases)
      if (name == from) name = to;
    const int index = StudyNameIndex(names, name);
    if (unit.first < 1 || unit.last > 255 || unit.first > unit.last)
      throw std::logic_error("study unit numbers out of a cell's range: " + std::string(unit.name));
    for (int number = unit.first; number <= unit.last; ++number)
      cycle.push_back(MakeStudyCell(index, number));
  }
  return cycle;
}

std::vector<TStudyCell> ExpandTableOrder(std::span<const std::string_view> names,
                                         std::span<const int> lengths) {
  if (lengths.size() != names.size()) throw std::logic_error("study cycle lengths do not match its names");
  std::vector<TCycleUnit> units;
  for (size_t k = 0; k < names.size(); ++k) units.push_back({names[k], 1, lengths[k]});
  return ExpandCycle(names, units);
}

int CyclePosition(std::span<const TStudyCell> cycle, TStudyCell cell) {
  for (size_t k = 0; k < cycle.size(); ++k)
    if (cycle[k] == cell) return static_cast<int>(k);
  throw std::logic_error("study cycle anchor " + std::to_string(cell) + " not in its cycle");
}

int DailyCyclePosition(int cycleLength, int anchorSerial, int anchorPos, int serial) {
  return FloorMod(FloorMod(serial - anchorSerial, cycleLength) + anchorPos, cycleLength);
}

std::string StudyCellText(std::span<const std::string_view> names, TStudyCell cell, TNumeral numeral,
                          std::string_view infix) {
  const int name = StudyCellName(cell);
  if (name < 1 || name > static_cast<int>(names.size())) return {};
  std::string text(names[name - 1]);
  text += ' ';
  if (!infix.empty()) {
    text += infix;
    text += ' ';
  }
  return text + numeral(StudyCellNumber(cell));
}

std::string StudyDayText(std::span<const TStudyCell> table, std::span<const std::string_view> names,
                         TDateTime date, const TStudyDayForm& form) {
  const int index = StudyDayIndex(date);
  if (index < 0 || index >= static_cast<int>(table.size())) return std::string(form.outside);
  const TStudyCell cell = table[index];
  return cell == 0 ? std::string(form.none) : StudyCellText(names, cell, form.numeral, form.infix);
}

}  // namespace tov
