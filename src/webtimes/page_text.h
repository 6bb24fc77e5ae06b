#pragma once
// Text helpers of the page readers. Pages are UTF-8 on the wire (or, from an older
// server, code page 1255; or UTF-16 with a byte-order mark) and UTF-8 in memory;
// every function here takes any bytes without failing.
#include <optional>
#include <string>
#include <string_view>

namespace tov {

// The page's bytes as our text: UTF-8 holding only characters that code page 1255
// can write. A character without a form there, or a malformed sequence, becomes '?'.
std::string Utf8ToAnsi(std::string_view bytes);

// A page's bytes as our text (Utf8ToAnsi). A page with a byte-order mark is read
// by it (UTF-16 in either byte order, or UTF-8). Otherwise a page that reads with
// fewer damaged characters as code page 1255 than as UTF-8 is read as code page
// 1255; so a page in that code page loses nothing, and one of UTF-8 with a few
// broken sequences stays UTF-8.
struct PageText {
  std::string Text;
  bool FromCp1255 = false;
  // Parts of the page that are no character in the encoding read, each now '?':
  // a byte of a malformed UTF-8 sequence, a byte code page 1255 has no character
  // for, or a UTF-16 unit that is no character.
  size_t Damaged = 0;
};
PageText ReadPageText(std::string_view bytes);

// Without leading and trailing characters up to and including the space
// (CR, LF, TAB among them).
std::string_view TrimText(std::string_view s);

// S without tags, trimmed. A tag is a "<" through the first ">" after it; a "<"
// with no ">" after it keeps the rest as it is; a ">" before any "<" stays.
std::string StripTags(std::string_view s);

// S with its character references as the characters they stand for: "&quot;",
// "&amp;", "&lt;", "&gt;", "&apos;", "&nbsp;" and the numeric ones ("&#1488;",
// "&#x5D0;"). A no-break space becomes a space; a number that is no character,
// or a character code page 1255 has no form for, becomes '?' (as on the rest of
// the page). Any other "&" stays as written.
std::string DecodeCharacterReferences(std::string_view s);

// A civil date as the pages write it, day/month/year ("23/09/2025", "3/9/2025").
struct CivilDate {
  int Year = 0, Month = 0, Day = 0;
  bool operator==(const CivilDate&) const = default;
};
std::optional<CivilDate> ParseWebDate(std::string_view dateDigits);

}  // namespace tov
