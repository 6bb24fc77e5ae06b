#pragma once
// Colours written as Windows colour values, 0x00BBGGRR (the low byte is red).
#include <QColor>
#include <cstdint>

namespace tov {

inline QColor WinColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace tov
