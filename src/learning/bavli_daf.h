#pragma once
// Talmud Bavli a daf a day, 2711 dafs, ברכות 2 on 5 January 2020 and every
// 2711 days.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

extern const std::array<std::string_view, 40> BavliTractates;

std::span<const TStudyCell> BavliDays();

// Tractate and daf of any date from 21 September 2025 on; empty before it.
// Throws ConvertError for a date that is not a number or beyond any calendar.
std::string GetBavliDaf(TDateTime date);

}  // namespace tov
