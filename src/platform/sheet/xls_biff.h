#pragma once
// The record layer of an .xls workbook stream: little-endian fields in a
// growing byte buffer, and records with their 4-byte headers (type, length).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/bytes.h"

namespace tov::xls {

// Record data longer than this goes on in CONTINUE records.
constexpr size_t kMaxRecordData = 8224;

namespace rec {
constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kWindow1 = 0x003D;
constexpr uint16_t kDateMode = 0x0022;
constexpr uint16_t kFont = 0x0031;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kStyle = 0x0293;
constexpr uint16_t kPalette = 0x0092;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kExtSst = 0x00FF;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kIndex = 0x020B;
constexpr uint16_t kDbCell = 0x00D7;
constexpr uint16_t kDefaultRowHeight = 0x0225;
constexpr uint16_t kDefColWidth = 0x0055;
constexpr uint16_t kColInfo = 0x007D;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kRow = 0x0208;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kBlank = 0x0201;
constexpr uint16_t kWindow2 = 0x023E;
constexpr uint16_t kMergedCells = 0x00E5;
constexpr uint16_t kWsBool = 0x0081;
constexpr uint16_t kHorizontalPageBreaks = 0x001B;
constexpr uint16_t kHeader = 0x0014;
constexpr uint16_t kFooter = 0x0015;
constexpr uint16_t kHCenter = 0x0083;
constexpr uint16_t kLeftMargin = 0x0026;
constexpr uint16_t kRightMargin = 0x0027;
constexpr uint16_t kTopMargin = 0x0028;
constexpr uint16_t kBottomMargin = 0x0029;
constexpr uint16_t kSetup = 0x00A1;
constexpr uint16_t kSupBook = 0x01AE;
constexpr uint16_t kExternSheet = 0x0017;
constexpr uint16_t kName = 0x0018;
}  // namespace rec

class BiffBuffer {
public:
  size_t Size() const { return size_; }
  const uint8_t* Data() const { return data_.get(); }
  uint8_t* At(size_t offset) { return data_.get() + offset; }
  void Clear() { size_ = 0; }

  // `n` bytes added at the end, for the caller to fill.
  uint8_t* Grow(size_t n) {
    if (size_ + n > capacity_) Reserve(size_ + n);
    uint8_t* p = data_.get() + size_;
    size_ += n;
    return p;
  }
  void U8(uint8_t v) { *Grow(1) = v; }
  void U16(uint16_t v) { PutLE(Grow(2), v); }
  void U32(uint32_t v) { PutLE(Grow(4), v); }
  void F64(double v) { PutDoubleLE(Grow(8), v); }
  void Bytes(const void* p, size_t n) {
    if (n) std::memcpy(Grow(n), p, n);
  }

  // A record is begun, its fields appended, and ended, which sets its length.
  void Begin(uint16_t type) {
    recordStart_ = size_;
    uint8_t* h = Grow(4);
    PutLE<uint16_t>(h, type);
    PutLE<uint16_t>(h + 2, 0);
  }
  void End() { PutLE(At(recordStart_ + 2), static_cast<uint16_t>(RecordDataSize())); }
  size_t RecordDataSize() const { return size_ - recordStart_ - 4; }
  size_t RecordStart() const { return recordStart_; }
  // A record without fields.
  void Empty(uint16_t type) {
    Begin(type);
    End();
  }

private:
  void Reserve(size_t need) {
    size_t cap = capacity_ ? capacity_ : 1 << 16;
    while (cap < need) cap *= 2;
    auto bigger = std::make_unique_for_overwrite<uint8_t[]>(cap);
    if (size_) std::memcpy(bigger.get(), data_.get(), size_);
    data_ = std::move(bigger);
    capacity_ = cap;
  }

  std::unique_ptr<uint8_t[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t recordStart_ = 0;
};

}  // namespace tov::xls
