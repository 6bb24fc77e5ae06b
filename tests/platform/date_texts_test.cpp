#include <gtest/gtest.h>

#include "platform/date.h"

namespace tov {
namespace {

TEST(FormatHHMMTest, CutsOffTheSeconds) {
  struct Row {
    const char* name;
    TDateTime t;
    const char* text;
  };
  const Row rows[] = {
      {"seconds cut", EncodeTime(5, 42, 59, 0), "05:42"},
      {"date ignored", 45923 + EncodeTime(17, 3, 0, 0), "17:03"},
      {"last second", EncodeTime(23, 59, 59, 999), "23:59"},
      {"midnight", 0.0, "00:00"},
      {"midnight with date", 45923.0, "00:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatHHMM(row.t), row.text);
  }
}

TEST(DateTextsTest, DayMonthYearAndSeconds) {
  EXPECT_EQ(FormatDDMMYYYY(EncodeDate(2025, 9, 23) + EncodeTime(23, 59, 0, 0)), "23/09/2025");
  EXPECT_EQ(FormatDDMMYYYY(EncodeDate(2125, 1, 5)), "05/01/2125");
  EXPECT_EQ(FormatHHMMSS(EncodeTime(5, 42, 59, 999)), "05:42:59");  // milliseconds cut
  EXPECT_EQ(FormatHHMMSS(45923 + EncodeTime(0, 0, 7, 0)), "00:00:07");
}

}  // namespace
}  // namespace tov
