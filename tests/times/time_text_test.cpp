#include "times/time_text.h"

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

}  // namespace
}  // namespace tov
