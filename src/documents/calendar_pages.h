#pragma once
// The shown year as a small printed calendar: A6 landscape, a cover and a
// page for every week with each day's dates, main times, daf yomi, portion
// and the texts of holidays, fasts, new months and the Omer.
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/document_target.h"
#include "times/place_day_times.h"
#include "times/year_model.h"

namespace tov {

struct TCalendarPictures {
  std::string Cover;  // the program folder's TovanorA.JPG
  std::string Week;   // the program folder's Tovanor.JPG
};

// Draws the calendar of `model`'s year for `place` with `margin` minutes of
// safety and writes it to target.FileName. False when the progress stopped
// it (nothing written). Throws PdfError for a face, picture or file that
// cannot be used, and the day-times errors of an unknown place; an existing
// file of that name is never touched then.
bool WritePdfCalendar(const TYearModel& model, const TPlaceRec& place, uint8_t margin,
                      const TCalendarPictures& pictures, const DocumentTarget& target);

// What a day's cell shows below its holiday text besides the Sabbath's own
// lighting and end, read from the kinds the year builder records.
struct CalendarDayBlocks {
  bool FestivalLighting = false;  // "הדלקת נרות יו"ט": a festival eve that is not a Friday
  bool FestivalMusaf = false;     // the Musaf line of a festival from Sunday to Friday
  bool FestivalEnd = false;       // "צאת יו"ט": a festival ending from Sunday to Thursday
  bool FastEnd = false;           // "צאת הצום": a fast from Sunday to Friday
  bool NinthOfAvEnd = false;      // that fast is the Ninth of Av, with its later end
};
CalendarDayBlocks BlocksOfDay(const THDateRec& day);

// The last hh:mm of the text as mm:hh, so that drawn right to left it reads
// hh:mm again; a text without two digits, a colon and two digits stays.
std::string SwapClockForRtl(std::string_view text);

}  // namespace tov
