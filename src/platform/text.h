#pragma once
// Text helpers: UTF-8 in memory, code page 1255 at the file and wire boundaries.
#include <cstdint>
#include <string>
#include <string_view>

namespace tov {

// Code page 1255 bytes to UTF-8. A byte without a character becomes U+FFFD.
std::string Cp1255ToUtf8(std::string_view bytes);
// UTF-8 to code page 1255; a character without a form becomes '?'.
// Malformed UTF-8 sequences also become '?'.
std::string Utf8ToCp1255(std::string_view utf8);
// True when every character of the text has a code page 1255 form.
bool IsCp1255Representable(std::string_view utf8);
// True when the character has a code page 1255 form.
bool HasCp1255Form(char32_t c);

// UTF-8 <-> UTF-32. Malformed sequences (overlong forms, surrogates and code
// points above U+10FFFF included) decode to U+FFFD, one per byte.
std::u32string Utf8ToU32(std::string_view utf8);
// The character at utf8[i] (i below its size), i moved past it; a malformed
// sequence gives U+FFFD for its first byte and moves one byte on.
char32_t NextUtf8(std::string_view utf8, size_t& i);
std::string U32ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);
// A file's or a page's bytes read by their byte-order mark: a text in UTF-16
// (either byte order) is converted to UTF-8, a UTF-8 mark is dropped, and bytes
// without a mark come back as they are.
struct UnmarkedText {
  std::string Bytes;
  bool FromUtf16 = false;
  // UTF-16 units that were no character (an unpaired surrogate, an odd last
  // byte), each now U+FFFD.
  size_t Damaged = 0;
};
UnmarkedText ReadByteOrderMark(std::string_view bytes);
// UTF-16 without a byte-order mark, in the byte order given, as UTF-8.
UnmarkedText FromUtf16(std::string_view bytes, bool littleEndian);
// Number of characters (code points) in a UTF-8 text.
size_t Utf8Length(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, size_t n);

// A text set into a sentence of another direction (a path, an address, a
// signed number or a Latin word inside Hebrew) between the first-strong
// isolate and its pop (U+2068 .. U+2069), so that it keeps its own order and
// the sentence around it keeps its. An empty text stays empty.
std::string Isolated(std::string_view text);
// A file name or an address in a sentence: between quotation marks, isolated.
std::string QuotedName(std::string_view name);

// A text read from a file, fit to stand in a message: a control character (C0,
// DEL, C1) and a character that would change the direction of what follows
// (U+202A..U+202E, U+2066..U+2069) stand as their codes ("<0x1B>", "<0x202E>",
// each isolated), so that they can neither break the message's lines nor hide.
std::string PrintableText(std::string_view utf8);
// The same of code page 1255 bytes; a byte that the code page does not define
// stands as its code too.
std::string PrintableCp1255Text(std::string_view bytes);

// A size as a Hebrew sentence says it: "2,000 בתים" below ten thousand bytes,
// else in kilobytes, megabytes or gigabytes ("8 מגה-בייט", "1.5 מגה-בייט").
std::string ByteSizeText(uintmax_t bytes);

}  // namespace tov
