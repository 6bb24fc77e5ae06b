#pragma once
// The counting sentence of each day of the Omer, as the yearly tables and the
// Omer diary print it.
#include <string_view>

namespace tov {

// Day 1..49: "היום יום אחד בעומר" .. "היום תשעה וארבעים יום שהם שבעה שבועות בעומר";
// an empty text for any other number.
std::string_view OmerSentence(int day);

}  // namespace tov
