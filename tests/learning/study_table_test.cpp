#include "learning/study_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace tov {
namespace {

TEST(StudyTable, DayIndex) {
  struct Row {
    double date;
    int index;
  };
  const Row rows[] = {
      {45923.0, 0},
      {45923.99, 0},
      {45924.0, 1},
      {82452.0, 36529},
      {82452.999, 36529},
      {45922.999, -1},
      {82453.0, -1},
      {-45923.0, -1},
      {std::numeric_limits<double>::quiet_NaN(), -1},
      {std::numeric_limits<double>::infinity(), -1},
      {1e300, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    EXPECT_EQ(StudyDayIndex(row.date), row.index);
  }
}

std::string Digits(int n) { return std::to_string(n); }

TEST(StudyTable, CellTextNeverReadsPastItsNames) {
  const std::string_view names[] = {"א", "ב"};
  EXPECT_EQ(StudyCellText(names, MakeStudyCell(2, 7), Digits), "ב 7");
  EXPECT_EQ(StudyCellText(names, MakeStudyCell(1, 3), Digits, "סדר"), "א סדר 3");
  EXPECT_EQ(StudyCellText(names, 0, Digits), "");
  EXPECT_EQ(StudyCellText(names, MakeStudyCell(3, 1), Digits), "");
}

TEST(StudyTable, CycleOfUnits) {
  const std::string_view names[] = {"א", "ב", "ג"};
  const TCycleUnit units[] = {{"ג", 2, 3}, {"x", 5, 5}};
  const std::pair<std::string_view, std::string_view> aliases[] = {{"x", "א"}};
  const auto cycle = ExpandCycle(names, units, aliases);
  EXPECT_EQ(cycle, (std::vector<TStudyCell>{MakeStudyCell(3, 2), MakeStudyCell(3, 3), MakeStudyCell(1, 5)}));
  EXPECT_EQ(CyclePosition(cycle, MakeStudyCell(1, 5)), 2);
  EXPECT_THROW(CyclePosition(cycle, MakeStudyCell(2, 1)), std::logic_error);
  EXPECT_THROW(ExpandCycle(names, units), std::logic_error);  // "x" unknown without its alias
  const TCycleUnit tooLong[] = {{"א", 1, 256}};
  EXPECT_THROW(ExpandCycle(names, tooLong), std::logic_error);

  const int lengths[] = {2, 1, 1};
  EXPECT_EQ(ExpandTableOrder(names, lengths),
            (std::vector<TStudyCell>{MakeStudyCell(1, 1), MakeStudyCell(1, 2), MakeStudyCell(2, 1),
                                     MakeStudyCell(3, 1)}));
  EXPECT_THROW(ExpandTableOrder(names, std::span(lengths, 2)), std::logic_error);
}

TEST(StudyTable, DailyPositionBeforeAndAfterTheAnchor) {
  EXPECT_EQ(DailyCyclePosition(10, 100, 3, 100), 3);
  EXPECT_EQ(DailyCyclePosition(10, 100, 3, 107), 0);
  EXPECT_EQ(DailyCyclePosition(10, 100, 3, 96), 9);
  EXPECT_EQ(DailyCyclePosition(10, 100, 3, 90), 3);
}

}  // namespace
}  // namespace tov
