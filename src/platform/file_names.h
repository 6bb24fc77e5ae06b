#pragma once
// File-name operations of the save commands.
#include <string>
#include <string_view>

namespace tov {

// The name a save writes for the name the user chose: the name as chosen when it
// already ends in `ext` in any case (here names that differ in case are different
// files, so "c.pdf" is never turned into a second file "c.PDF"), else the name with
// `ext` appended as the program spells it.
std::string NameWithExtension(std::string_view chosen, std::string_view ext);

// Whether the name's last component ends in `ext` in any case with something
// before it: ".pdf" alone is a hidden file's name, not a name and its extension.
bool EndsInExtension(std::string_view name, std::string_view ext);

// The text with its first ASCII double quote removed: the year letters תשפ"ו
// give תשפו for a default file name.
std::string StripQuote(std::string_view text);

}  // namespace tov
