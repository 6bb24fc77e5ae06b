#pragma once
// The column catalogue: the one list of everything that can be shown for a
// day (132 entries). The entries' names are in export/catalogue_columns.h; the
// column sets that choose among them, the presets of the display methods and
// the set files are in export/column_sets.h.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "export/derived_times.h"
#include "export/catalogue_columns.h"
#include "export/column_sets.h"

namespace tov {

enum class CatalogueSource : uint8_t {
  Leading,           // a leading date column of the yearly tables (entries 0..12)
  Field,             // a TDayInfo field
  Derived,           // a derived time computed from the day's record
  Rule,              // a single-time rule computed for the place and date
  FastEndUsual,      // the usual end of a fast
  FastEndStringent,  // the stringent end of a fast
  Trailing,          // a trailing text column of the yearly tables (entries 106..131)
};

enum class CatalogueCell : uint8_t { Date, Text, Number, Time, TimeSec, Empty };

// When a table cell holds its value (otherwise the cell is empty).
enum class CatalogueCondition : uint8_t {
  Always,
  NonZero,     // empty when the value is 0
  CandleDay,   // candle-lighting days
  HolidayEnd,  // days that end a Sabbath or festival
  FastDay,     // fast days
};

// When the day hint writes the entry's line.
enum class CatalogueHint : uint8_t {
  None,                   // never
  Standard,               // every day
  Shabbat,                // Saturdays only
  SabbathEnd,             // the evening the Sabbath ends (not a Sabbath that runs into a festival)
  SabbathEndSampleEveryDay,  // as SabbathEnd in the hint, every day in the sample
  Watches,                // only when the night watches are asked for
};

// A derived time of the day's record and the safety margin.
using DerivedTime = TDateTime (*)(const TDayInfo& info, uint8_t margin);

struct CatalogueEntry {
  int index;  // a constant of export/catalogue_columns.h
  const char* title;
  CatalogueSource source;
  // What a screen reader says for an English title: the title in Hebrew.
  const char* hebrewTitle = nullptr;
  // The value of a Field, Derived or Rule entry; the others leave them unset.
  double TDayInfo::*field = nullptr;
  DerivedTime derived = nullptr;
  TimeRule rule{};
  bool rounded = false;  // passed through RoundToMinute before it is shown
  CatalogueCell cell;
  CatalogueCondition condition = CatalogueCondition::Always;
  CatalogueHint hint = CatalogueHint::None;
  bool gershayimCaption = false;  // caption: title with " as ״, then ": "
  const char* caption = nullptr;  // the entry's own caption, or nullptr
};

// The 132 entries in catalogue order.
std::span<const CatalogueEntry> ColumnCatalogue();

// The day hint's caption of an entry (title + ": ", its gershayim form, or
// the entry's own caption).
std::string HintCaption(const CatalogueEntry& entry);

// Position of a catalogue entry in the check-box list, and back.
int ListPositionOfColumn(int catalogueIndex);
int ColumnOfListPosition(int listPosition);

// Check states of the list, by list position, <-> a column set.
using TColumnChoices = std::array<bool, kColumnCount>;
TColumnSet ChoicesToColumnSet(const TColumnChoices& choices);
TColumnChoices ColumnSetToChoices(const TColumnSet& set);

}  // namespace tov
