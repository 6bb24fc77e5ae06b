#pragma once
// The shown year as a small printed calendar: A6 landscape, a cover and a
// page for every week with each day's dates, main times, daf yomi, portion
// and the texts of holidays, fasts, new months and the Omer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A line of a day's cell below its holiday text: the lighting or end of the
// day's evening with its label, or the latest time of Musaf.
struct CalendarDayLine {
  std::string Label;   // e.g. "הדלקת נרות שבת"; for Musaf the words before the time
  TDateTime Time = 0;  // as drawn, to the minute shown
  bool Musaf = false;
};
// The lines in the order they are drawn. `info` is DayInfoForPlace of the
// day at `place` with the safety margin.
std::vector<CalendarDayLine> CalendarDayLines(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place);

// The last hh:mm of the text as mm:hh, so that drawn right to left it reads
// hh:mm again; a text without two digits, a colon and two digits stays.
std::string SwapClockForRtl(std::string_view text);

}  // namespace tov
