#pragma once
// Texts in an .xls workbook stream: UTF-16 characters, stored one byte each
// when every character is below U+0100, and the shared string table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/xls_biff.h"

namespace tov::xls {

// The most characters a cell text may have.
constexpr size_t kMaxTextLength = 32767;

std::u16string Utf16(std::string_view utf8);

// A 1-byte character count, the option byte and the characters (sheet and font
// names). At most 255 characters are kept.
void AppendShortString(BiffBuffer& out, std::u16string_view text);
// The same with a 2-byte count (number formats).
void AppendString(BiffBuffer& out, std::u16string_view text);

// The SST record with its CONTINUE records, then EXTSST, for `texts` in order
// (a cell refers to a text by its index). `out` holds the stream from its
// first byte, so its offsets are stream positions. `references` is the number
// of cells that refer to the table. Throws SheetWriteError for a text longer
// than kMaxTextLength.
void AppendSharedStrings(BiffBuffer& out, const std::vector<std::string_view>& texts,
                         uint32_t references);

}  // namespace tov::xls
