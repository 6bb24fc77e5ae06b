#pragma once
// Two A4 diaries: the Omer diary of a year (its 49 days with the counting
// sentence) and a blank family-purity log over one or more years.
#include <string>

#include "calendar/hebrew_year.h"
#include "documents/document_target.h"

namespace tov {

// The Omer diary of the year whose days these are (1 Tishrei .. 29 Elul).
// False when the progress stopped it. Throws PdfError as the calendar does.
bool WriteOmerDiary(const THDateArray& yearDays, const DocumentTarget& target);

inline constexpr int kMaxDiaryYears = 999;

// The log's title: "לוח נידה לשנת " and its first and last year, as
// תשפ"ו-תשפ"ז, or with their thousands where the two differ in them
// (ה'תשפ"ו-ו'תשפ"ד).
std::string FamilyPurityDiaryTitle(int firstYear, int years);

// The log of `years` Hebrew years from `firstYear`, one row a day numbered
// through all of them. A count below 1 writes nothing and returns false, as
// does a stop by the progress; more than kMaxDiaryYears is a PdfError.
bool WriteFamilyPurityDiary(int firstYear, int years, const DocumentTarget& target);

}  // namespace tov
