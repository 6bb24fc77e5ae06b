#pragma once
// Mishnah a chapter a day, 525 chapters without rest days.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

extern const std::array<std::string_view, 63> MishnaPerekTractates;

std::span<const TStudyCell> MishnaPerekDays();

// Tractate and chapter; empty outside the tables.
std::string GetMishnaPerek(TDateTime date);

}  // namespace tov
