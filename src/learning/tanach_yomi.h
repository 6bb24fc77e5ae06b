#pragma once
// Prophets and Writings by sedarim, a seder a study day, a yearly programme
// from 23 Tishrei that ends with דברי הימים on the last study day before the
// next 23 Tishrei (read twice in a leap year).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

extern const std::array<std::string_view, 19> TanachBooks;

// 0 on the days without study.
std::span<const TStudyCell> TanachDays();

// Book and seder; "----" on a day without study, empty outside the tables.
std::string GetTanachYomi(TDateTime date);

}  // namespace tov
