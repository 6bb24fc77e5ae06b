#pragma once
// The words tables are declared in: column descriptions of the time block, value
// functions over a day's times, and the leading date and trailing text
// columns that every yearly table shares.
#include <vector>

#include "calendar/hebrew_year.h"
#include "export/year_table.h"

namespace tov {

// A column of the time block (group "times", right-aligned).
TableColumn Time(const char* title, double headerWidth, double rowWidth, ValueFn value);
TableColumn TimeSec(const char* title, double headerWidth, double rowWidth, ValueFn value);

// Value functions.
using DayInfoField = double TDayInfo::*;
ValueFn Field(DayInfoField field);
ValueFn Rounded(DayInfoField field);  // through RoundToMinute
ValueFn Rounded(ValueFn value);
ValueFn Rule(TimeRule rule, PlaceRole place);
// A time the row keeps for the day (TableRow::FastEnd, TableRow::StringentFastEnd).
ValueFn RowTime(TDateTime (TableRow::*time)() const);
// A derived time of the day's record (export/derived_times.h).
ValueFn Derived(TDateTime (*time)(const TDayInfo&));
ValueFn Derived(TDateTime (*time)(const TDayInfo&, uint8_t margin));
// The value on the days the predicate holds, else an Empty cell.
ValueFn When(bool (*holds)(const THDateRec&), ValueFn value);
// The value, or an Empty cell where it is 0.
ValueFn NonZero(ValueFn value);

// The shared rules of the conditional time columns.
ValueFn SeaLevelSunset();       // ShkiaSeaLevel, Empty when the place does not count elevation
ValueFn CandleLighting();       // CandleLighting on candle-lighting days
ValueFn FastEndUsual();         // "יציאת הצום"
ValueFn FastEndSephardi();      // "יציאת הצום ספרדים"
ValueFn FastEndStringent();     // "יציאת הצום לחומרא"

// Columns 1 to 13 and T1 to T26 of every table.
const std::vector<TableColumn>& LeadingDateColumns();
const std::vector<TableColumn>& TrailingTextColumns();

}  // namespace tov
