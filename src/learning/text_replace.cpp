#include "learning/text_replace.h"

namespace tov {

void ReplaceFirst(std::string& text, std::string_view sought, std::string_view replacement) {
  if (sought.empty()) return;
  const size_t pos = text.find(sought);
  if (pos != std::string::npos) text.replace(pos, sought.size(), replacement);
}

void ReplaceAll(std::string& text, std::string_view sought, std::string_view replacement) {
  if (sought.empty()) return;
  const bool self_feeding = replacement.find(sought) != std::string_view::npos;
  size_t pos = text.find(sought);
  while (pos != std::string::npos) {
    text.replace(pos, sought.size(), replacement);
    size_t from;
    if (self_feeding) {
      from = pos + replacement.size();
    } else {
      // Text before `pos` held no occurrence; a new one can only start where
      // it reaches into the inserted text.
      from = pos >= sought.size() - 1 ? pos - (sought.size() - 1) : 0;
    }
    pos = text.find(sought, from);
  }
}

}  // namespace tov
