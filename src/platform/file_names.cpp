#include "platform/file_names.h"

#include "platform/ascii.h"

namespace tov {

bool EndsInExtension(std::string_view name, std::string_view ext) {
  const size_t slash = name.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  return last.size() > ext.size() && SameIgnoringAsciiCase(last.substr(last.size() - ext.size()), ext);
}

std::string NameWithExtension(std::string_view chosen, std::string_view ext) {
  if (EndsInExtension(chosen, ext)) return std::string(chosen);
  return std::string(chosen) + std::string(ext);
}

std::string StripQuote(std::string_view text) {
  std::string out(text);
  if (const size_t q = out.find('"'); q != std::string::npos) out.erase(q, 1);
  return out;
}

}  // namespace tov
