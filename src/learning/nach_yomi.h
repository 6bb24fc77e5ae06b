#pragma once
// Nach a chapter a day, 742 chapters without rest days.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

extern const std::array<std::string_view, 34> NachBooks;

std::span<const TStudyCell> NachDays();

// Book and chapter; empty outside the tables.
std::string GetNachYomi(TDateTime date);

}  // namespace tov
