#include "platform/file_names.h"

namespace tov {

std::string ForceExtension(std::string_view fileName, std::string_view ext) {
  const size_t slash = fileName.rfind('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = fileName.rfind('.');
  std::string out(fileName);
  if (dot != std::string_view::npos && dot > nameStart) out.resize(dot);
  out += ext;
  return out;
}

std::string StripQuote(std::string_view text) {
  std::string out(text);
  if (const size_t q = out.find('"'); q != std::string::npos) out.erase(q, 1);
  return out;
}

}  // namespace tov
