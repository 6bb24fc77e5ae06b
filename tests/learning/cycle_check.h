#pragma once
// Continuity of a one-unit-a-step study cycle over a run of cells, shared
// by the cycle tests.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "learning/study_table.h"

namespace tov::testing {

struct CycleShape {
  std::vector<int> order;           // name indexes in reading order (wrapping)
  std::map<int, int> firstNumbers;  // first number of a unit when not 1
  int length = 0;                   // numbers in one full cycle
};

// Every nonzero cell of `cells` follows the previous nonzero one: the next
// number of the same unit, or the first number of the next unit after the
// unit's last. Each unit must end on the same number every time, and the
// units' lengths must add up to the cycle's length.
inline void ExpectContinuous(std::span<const TStudyCell> cells, const CycleShape& shape) {
  auto first = [&](int name) {
    auto it = shape.firstNumbers.find(name);
    return it == shape.firstNumbers.end() ? 1 : it->second;
  };
  auto next = [&](int name) {
    for (size_t k = 0; k < shape.order.size(); ++k)
      if (shape.order[k] == name) return shape.order[(k + 1) % shape.order.size()];
    return -1;
  };
  std::map<int, int> last;
  TStudyCell prev = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const TStudyCell cell = cells[i];
    if (cell == 0) continue;
    const int name = StudyCellName(cell), number = StudyCellNumber(cell);
    ASSERT_NE(next(name), -1) << "unit " << name << " at " << i;
    ASSERT_GE(number, first(name)) << "at " << i;
    if (prev != 0) {
      const int pname = StudyCellName(prev), pnumber = StudyCellNumber(prev);
      if (name == pname) {
        ASSERT_EQ(number, pnumber + 1) << "at " << i;
      } else {
        ASSERT_EQ(name, next(pname)) << "at " << i;
        ASSERT_EQ(number, first(name)) << "at " << i;
        auto [it, fresh] = last.emplace(pname, pnumber);
        ASSERT_EQ(it->second, pnumber) << "unit " << pname << " ends differently at " << i;
      }
    }
    prev = cell;
  }
  ASSERT_EQ(last.size(), shape.order.size()) << "not every unit was completed";
  int total = 0;
  for (auto [name, end] : last) total += end - first(name) + 1;
  EXPECT_EQ(total, shape.length);
}

// The Bavli daf cycle of a name table: the tractates from ברכות 2, with קינים,
// תמיד and מדות continuing the dafs of מעילה (`middot` is the table's spelling).
inline CycleShape BavliShape(std::span<const std::string_view> names, std::string_view middot) {
  const std::string_view order[] = {
      "ברכות",    "שבת",    "עירובין",   "פסחים",    "שקלים",   "יומא",      "סוכה",     "ביצה",
      "ראש השנה", "תענית",  "מגילה",     "מועד קטן", "חגיגה",   "יבמות",     "כתובות",   "נדרים",
      "נזיר",     "סוטה",   "גיטין",     "קידושין",  "בבא קמא", "בבא מציעא", "בבא בתרא", "סנהדרין",
      "מכות",     "שבועות", "עבודה זרה", "הוריות",   "זבחים",   "מנחות",     "חולין",    "בכורות",
      "ערכין",    "תמורה",  "כריתות",    "מעילה",    "קינים",   "תמיד",      middot,     "נדה"};
  CycleShape shape;
  for (std::string_view name : order) {
    const int index = StudyNameIndex(names, name);
    shape.order.push_back(index);
    shape.firstNumbers[index] = name == "קינים" ? 23 : name == "תמיד" ? 26 : name == middot ? 34 : 2;
  }
  shape.length = 2711;
  return shape;
}

// 1, 2, .., n: a cycle read in the order of its name table.
inline std::vector<int> TableOrder(int n, int start = 1) {
  std::vector<int> order;
  for (int k = 0; k < n; ++k) order.push_back((start - 1 + k) % n + 1);
  return order;
}

}  // namespace tov::testing
