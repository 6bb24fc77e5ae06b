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
// by it (UTF-16 in either byte order, or UTF-8). A page without one whose
// markup has a NUL byte beside each of its characters is UTF-16, in the byte
// order they tell; one of many NUL bytes otherwise is in no encoding read here
// (UnknownEncoding). Otherwise a page that reads with fewer damaged characters
// as code page 1255 than as UTF-8 is read as code page 1255; so a page in that
// code page loses nothing, and one of UTF-8 with a few broken sequences stays
// UTF-8.
struct PageText {
  std::string Text;
  bool FromCp1255 = false;
  bool UnknownEncoding = false;  // Text is as from UTF-8, and not to be trusted
  // Parts of the page that are no character in the encoding read, each now '?':
  // a byte of a malformed UTF-8 sequence, a byte code page 1255 has no character
  // for, or a UTF-16 unit that is no character.
  size_t Damaged = 0;
};
PageText ReadPageText(std::string_view bytes);

// Without leading and trailing characters up to and including the space
// (CR, LF, TAB among them).
std::string_view TrimText(std::string_view s);

// A civil date as the pages write it, day/month/year ("23/09/2025", "3/9/2025").
struct CivilDate {
  int Year = 0, Month = 0, Day = 0;
  bool operator==(const CivilDate&) const = default;
};
std::optional<CivilDate> ParseWebDate(std::string_view dateDigits);

// The characters "/" and "0".."9" of s, in order; when that is longer than 10
// characters, its first 2 are dropped.
std::string DateDigitsOnly(std::string_view s);

// The civil date a cell's text gives: its digits and slashes (DateDigitsOnly)
// read as day/month/year.
std::optional<CivilDate> CivilDateIn(std::string_view text);

// The first time of day written HH:MM in the text that no other digit
// touches; nothing when there is none.
std::optional<std::string_view> FindClockTime(std::string_view text);

}  // namespace tov
