#pragma once
// Talmud Yerushalmi a daf a day by the dafs of the Oz Vehadar edition,
// 2094 dafs without rest days.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

extern const std::array<std::string_view, 39> YeruOzTractates;

std::span<const TStudyCell> YeruOzDays();

// Tractate and daf; empty outside the tables.
std::string GetYerushalmiOz(TDateTime date);

}  // namespace tov
