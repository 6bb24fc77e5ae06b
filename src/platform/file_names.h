#pragma once
// File-name operations of the save commands.
#include <string>
#include <string_view>

namespace tov {

// The name with its file name's last extension (from the last "." of the
// final path component, a leading dot not counting) replaced by `ext`, or
// `ext` appended when there is none. The folders and the name stay as typed,
// so a case-sensitive file system still finds them; an extension that equals
// `ext` but for case becomes `ext` itself, not a second one.
std::string ForceExtension(std::string_view fileName, std::string_view ext);

// The text with its first ASCII double quote removed: the year letters תשפ"ו
// give תשפו for a default file name.
std::string StripQuote(std::string_view text);

}  // namespace tov
