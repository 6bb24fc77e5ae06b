#include "calendar/month_names.h"

#include <gtest/gtest.h>

namespace tov {
namespace {

TEST(MonthNames, EveryTableAndItsFallback) {
  const struct {
    const char* name;
    std::string_view got, expected;
  } rows[] = {
      {"English January", GregorianMonthNameEn(1), "January"},
      {"English December", GregorianMonthNameEn(12), "December"},
      {"English 0", GregorianMonthNameEn(0), "Invalid Month"},
      {"English 13", GregorianMonthNameEn(13), "Invalid Month"},
      {"Hebrew March", GregorianMonthNameHe(3), "מרץ"},
      {"Hebrew December", GregorianMonthNameHe(12), "דצמבר"},
      {"Hebrew 13", GregorianMonthNameHe(13), "חודש לא תקין"},
      {"Tishrei", HebrewMonthNameEn(1, false), "Tishrei"},
      {"Adar, common year", HebrewMonthNameEn(6, false), "Adar"},
      {"month 7, common year", HebrewMonthNameEn(7, false), ""},
      {"Adar I", HebrewMonthNameEn(6, true), "Adar I"},
      {"Adar II", HebrewMonthNameEn(7, true), "Adar II"},
      {"Nisan, leap year", HebrewMonthNameEn(8, true), "Nisan"},
      {"Elul", HebrewMonthNameEn(13, false), "Elul"},
      {"Hebrew 0", HebrewMonthNameEn(0, true), "Invalid Month"},
      {"Hebrew 14", HebrewMonthNameEn(14, false), "Invalid Month"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.got, row.expected);
  }
}

}  // namespace
}  // namespace tov
