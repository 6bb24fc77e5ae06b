#include "platform/sheet/xls_strings.h"

#include <algorithm>
#include <bit>

#include "platform/sheet/save.h"
#include "platform/text.h"

namespace tov::xls {
namespace {

constexpr uint8_t kOneByte = 0x00;  // option byte: characters stored one byte each
constexpr uint8_t kTwoBytes = 0x01;

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool FitsOneByte(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}

static_assert(std::endian::native == std::endian::little,
              "two-byte characters are copied as they lie in memory");

void AppendChars(BiffBuffer& out, std::u16string_view text, bool oneByte) {
  if (oneByte) {
    uint8_t* p = out.Grow(text.size());
    for (char16_t c : text) *p++ = static_cast<uint8_t>(c);
  } else {
    out.Bytes(text.data(), 2 * text.size());
  }
}

void AppendCountedString(BiffBuffer& out, std::u16string_view text, bool wideCount, size_t max) {
  text = text.substr(0, std::min(text.size(), max));
  if (text.size() > 1 && IsHighSurrogate(text.back()) && text.size() == max) text.remove_suffix(1);
  const bool oneByte = FitsOneByte(text);
  if (wideCount)
    out.U16(static_cast<uint16_t>(text.size()));
  else
    out.U8(static_cast<uint8_t>(text.size()));
  out.U8(oneByte ? kOneByte : kTwoBytes);
  AppendChars(out, text, oneByte);
}

}  // namespace

std::u16string Utf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (char32_t c : Utf8ToU32(utf8)) {
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

void AppendShortString(BiffBuffer& out, std::u16string_view text) {
  AppendCountedString(out, text, false, 255);
}

void AppendString(BiffBuffer& out, std::u16string_view text) {
  AppendCountedString(out, text, true, 0xFFFF);
}

void AppendSharedStrings(BiffBuffer& out, const std::vector<std::string_view>& texts,
                         uint32_t references) {
  const size_t count = texts.size();
  // EXTSST points into the table at every `perBucket`-th string, in at most 128 places.
  const auto perBucket = static_cast<uint16_t>(std::clamp<size_t>((count + 127) / 128, 8, 0xFFFF));
  struct Bucket {
    uint32_t streamPos;
    uint16_t inRecord;  // from the start of the SST or CONTINUE record, header included
  };
  std::vector<Bucket> buckets;

  out.Begin(rec::kSst);
  out.U32(references);
  out.U32(static_cast<uint32_t>(count));
  std::u16string text;
  for (size_t i = 0; i < count; ++i) {
    text = Utf16(texts[i]);
    if (text.size() > kMaxTextLength)
      throw SheetWriteError("A text of " + std::to_string(text.size()) +
                            " characters is longer than an .xls cell holds (32,767)");
    const bool oneByte = FitsOneByte(text);
    const size_t width = oneByte ? 1 : 2;
    auto room = [&out] { return kMaxRecordData - out.RecordDataSize(); };

    // The count, the option byte and the first character stay together.
    const size_t firstChar =
        text.empty() ? 0 : (IsHighSurrogate(text[0]) && text.size() > 1 ? 2 : 1) * width;
    if (room() < 3 + firstChar) {
      out.End();
      out.Begin(rec::kContinue);
    }
    if (i % perBucket == 0)
      buckets.push_back({static_cast<uint32_t>(out.Size()),
                         static_cast<uint16_t>(out.Size() - out.RecordStart())});
    out.U16(static_cast<uint16_t>(text.size()));
    out.U8(oneByte ? kOneByte : kTwoBytes);

    // The characters fill the record; the rest goes on in a CONTINUE record that
    // starts with the option byte again. A surrogate pair is never parted.
    size_t at = 0;
    for (;;) {
      size_t n = std::min(room() / width, text.size() - at);
      if (at + n < text.size() && n > 1 && IsHighSurrogate(text[at + n - 1])) --n;
      AppendChars(out, std::u16string_view(text).substr(at, n), oneByte);
      at += n;
      if (at == text.size()) break;
      out.End();
      out.Begin(rec::kContinue);
      out.U8(oneByte ? kOneByte : kTwoBytes);
    }
  }
  out.End();

  const size_t maxBuckets = (kMaxRecordData - 2) / 8;
  out.Begin(rec::kExtSst);
  out.U16(perBucket);
  for (size_t b = 0; b < std::min(buckets.size(), maxBuckets); ++b) {
    out.U32(buckets[b].streamPos);
    out.U16(buckets[b].inRecord);
    out.U16(0);
  }
  out.End();
}

}  // namespace tov::xls
