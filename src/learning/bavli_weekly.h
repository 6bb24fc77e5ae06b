#pragma once
// Talmud Bavli a daf a week (Sunday to Saturday), the 2711 dafs of the
// daf-a-day cycle; ברכות 2 in the week from Sunday 18 February 2057.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

// Entry 22 is empty and unused.
extern const std::array<std::string_view, 41> BavliWeeklyTractates;

std::span<const TStudyCell> BavliWeeklyDays();

// Tractate and daf of the date's week; empty outside the tables.
std::string GetBavliWeekly(TDateTime date);

}  // namespace tov
