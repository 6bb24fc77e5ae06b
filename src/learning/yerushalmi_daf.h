#pragma once
// Talmud Yerushalmi a daf a day, 1554 dafs, resting on Yom Kippur and on the
// fast of Av.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

extern const std::array<std::string_view, 39> YerushalmiTractates;

std::span<const TStudyCell> YerushalmiDays();

// Tractate and daf; "----" on a day without a daf, "Out Of Range" outside
// the tables.
std::string GetYerushalmiDaf(TDateTime date);

}  // namespace tov
