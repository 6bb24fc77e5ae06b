#pragma once
// The time texts every view, table and document writes.
#include <string>

#include "platform/date.h"

namespace tov {

// The time of day of t as "HH:MM" on the 24-hour clock; the seconds are cut
// off, not rounded, and the date part does not matter.
std::string FormatHHMM(TDateTime t);

}  // namespace tov
