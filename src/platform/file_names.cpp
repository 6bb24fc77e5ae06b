#include "platform/file_names.h"

#include "platform/ascii.h"

namespace tov {

std::string NameWithExtension(std::string_view chosen, std::string_view ext) {
  if (chosen.size() >= ext.size() && SameIgnoringAsciiCase(chosen.substr(chosen.size() - ext.size()), ext))
    return std::string(chosen);
  return std::string(chosen) + std::string(ext);
}

std::string StripQuote(std::string_view text) {
  std::string out(text);
  if (const size_t q = out.find('"'); q != std::string::npos) out.erase(q, 1);
  return out;
}

}  // namespace tov
