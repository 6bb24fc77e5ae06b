#pragma once
// A seif a day from אורח חיים and then from קיצור שולחן ערוך, 1613 days.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "learning/study_table.h"

namespace tov {

// Bits 0-15 siman, bits 16-23 book (1-based index of HalachaBooks), bits 24-31 seif.
using THalachaCell = uint32_t;
constexpr THalachaCell MakeHalachaCell(int book, int siman, int seif) {
  return static_cast<THalachaCell>((seif & 0xFF) << 24 | (book & 0xFF) << 16 | (siman & 0xFFFF));
}
constexpr int HalachaCellSiman(THalachaCell cell) { return cell & 0xFFFF; }
constexpr int HalachaCellBook(THalachaCell cell) { return cell >> 16 & 0xFF; }
constexpr int HalachaCellSeif(THalachaCell cell) { return cell >> 24; }

extern const std::array<std::string_view, 2> HalachaBooks;

std::span<const THalachaCell> HalachaDays();

// Book, siman and seif; empty outside the tables.
std::string GetHalachaYomit(TDateTime date);

}  // namespace tov
