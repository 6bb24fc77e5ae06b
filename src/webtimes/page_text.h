#pragma once
// Text helpers of the page readers. Pages are UTF-8 on the wire (or, from an older
// server, code page 1255) and UTF-8 in memory; every function here takes any bytes
// without failing.
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// The page's bytes as our text: UTF-8 holding only characters that code page 1255
// can write. A character without a form there, or a malformed sequence, becomes '?'.
std::string Utf8ToAnsi(std::string_view bytes);

// A page's bytes as our text (Utf8ToAnsi). A page that reads with fewer damaged
// characters as code page 1255 than as UTF-8 is read as code page 1255; so a page
// in that code page loses nothing, and one of UTF-8 with a few broken sequences
// stays UTF-8.
struct PageText {
  std::string Text;
  bool FromCp1255 = false;
  // Bytes of the page that are no character in the encoding read, each now '?':
  // a byte of a malformed UTF-8 sequence, or a byte code page 1255 has no
  // character for.
  size_t Damaged = 0;
};
PageText ReadPageText(std::string_view bytes);

// Lines split at CR LF, LF or CR; a last line without an end counts too.
std::vector<std::string> SplitLines(std::string_view text);

// Without leading and trailing characters up to and including the space
// (CR, LF, TAB among them).
std::string_view TrimText(std::string_view s);

// S without tags, trimmed. A tag is a "<" through the first ">" after it; a "<"
// with no ">" after it keeps the rest as it is; a ">" before any "<" stays.
std::string StripTags(std::string_view s);

// The start of the last `count` characters (code points) of s; 0 when s is
// shorter. Continuation bytes without a lead byte count with the character
// before them.
size_t Utf8TailStart(std::string_view s, size_t count);

}  // namespace tov
