#pragma once
// In-place text replacement used by the study texts and the export code.
#include <string>
#include <string_view>

namespace tov {

// Replaces the first occurrence of `sought` in `text`; an empty `sought`
// changes nothing.
void ReplaceFirst(std::string& text, std::string_view sought, std::string_view replacement);

// Replaces every occurrence of `sought`, including occurrences that a
// replacement forms together with its neighbours. When the replacement itself
// holds `sought`, the search goes on after each inserted text, so the call
// always ends. An empty `sought` changes nothing.
void ReplaceAll(std::string& text, std::string_view sought, std::string_view replacement);

}  // namespace tov
