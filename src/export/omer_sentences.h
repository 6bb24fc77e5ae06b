#pragma once
// The full counting sentence of each day of the Omer, as the yearly tables
// and the Omer diary print it.
#include <string_view>

namespace tov {

// The sentence of day n; empty outside 1..49.
std::string_view OmerSentence(int n);

}  // namespace tov
