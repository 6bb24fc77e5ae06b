#pragma once
// The daily Rambam study: one chapter a day and three chapters a day over the
// 1017 chapters of the books and halachot, computed from the date alone.
#include <array>
#include <cstdint>
#include <string>

#include "platform/date.h"

namespace tov {

struct TRambamOneRec {
  std::string Book;
  std::string Halachot;
  int32_t Chapter = 0;  // 1-based within the halachot
};

struct TRambamThreeSeg {
  std::string Halachot;
  int32_t FromChapter = 0;
  int32_t ToChapter = 0;
};

// Kind is the number of halachot the day's chapters touch: 1, 2 or 3.
// Segments past Kind are empty. Kind 3 happens when a single-chapter halachot
// lies wholly between the first and the last chapter, and on the day of the
// last chapter of Chametz uMatza, which is read with the Text of the Haggadah.
struct TRambamThreeRec {
  int32_t Kind = 0;
  TRambamThreeSeg First;
  TRambamThreeSeg Second;
  TRambamThreeSeg Third;
};

struct TLearnRec {
  TRambamOneRec RambamOne;
  TRambamThreeRec RambamThree;
};

struct TRambamHil {
  const char* Book;
  const char* Halachot;
  int32_t Chapters;
};

constexpr int kRambamHilchotCount = 100;
extern const std::array<TRambamHil, kRambamHilchotCount> RambamHilchot;
constexpr int RambamTotalChapters = 1017;

// Day of chapter 1 of the first halachot in the one-chapter programme (5 May 2023).
constexpr int RambamOneEpoch = 45051;
// A day on which the three-chapter programme reads chapters 1-3 of the first
// halachot (24 April 2036).
constexpr int RambamThreeEpoch = 49789;
// Days of one round of the three-chapter programme.
constexpr int RambamThreeRoundDays = 339;

// Chapter index (taken modulo 1017) to its book, halachot and 1-based chapter.
TRambamOneRec RambamChapterAt(int index);

// Each reads the whole day of `date`; ConvertError for a value that is not a date.
// The three-chapter programme follows its own count, three slots a day: a
// chapter a slot, except that the Order of Prayer is read in five parts as one
// unit named "סדר תפילות כל השנה" (in place of its four single-chapter rows,
// which the one-chapter programme reads a day each), and the Text of the
// Haggadah in the slot of the last chapter of Chametz uMatza.
TRambamOneRec GetRambamOne(TDateTime date);
TRambamThreeRec GetRambamThree(TDateTime date);
TLearnRec GetLearning(TDateTime date);

// The text of the three-chapter study, chapter numbers in Hebrew letters.
std::string RambamThreeText(const TRambamThreeRec& rec);

}  // namespace tov
