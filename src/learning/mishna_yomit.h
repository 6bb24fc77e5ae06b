#pragma once
// Mishnah two a day: the 4192 mishnayot in consecutive pairs, 2096 days.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace tov {

// One day of the programme; tractates are 1-based indexes of MishnaTractates.
struct TMishnaDayRec {
  uint8_t tractate;
  uint8_t chapter;
  uint8_t first;         // first mishnah
  uint8_t last;          // second mishnah when in the same chapter, else 0
  uint8_t nextChapter;   // chapter the second mishnah begins (1 in the next tractate), else 0
  uint8_t nextTractate;  // tractate the second mishnah begins, else 0
  uint8_t reserved[2];
};
static_assert(sizeof(TMishnaDayRec) == 8);

extern const std::array<std::string_view, 63> MishnaTractates;

std::span<const TMishnaDayRec> MishnaDays();

// The text of a day's pair, with ASCII ":" and "-"; an error text for a
// tractate index outside the name table.
std::string MishnaPairText(const TMishnaDayRec& cell);

// The day's pair; empty outside the tables.
std::string GetMishnaYomit(TDateTime date);

}  // namespace tov
