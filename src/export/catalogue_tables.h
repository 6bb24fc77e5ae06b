#pragma once
// The yearly tables whose columns come straight from the column catalogue, in
// catalogue order, each entry one column under its title: the table of every
// entry but two, and the table of a column set. Every sheet shows its own
// place's values.
#include "export/year_table.h"
#include "export/column_sets.h"

namespace tov {

// The names the two tables are printed with: their commands' captions
// ("ייצא לאקסל מלא כל השיטות", "ייצא מותאם אישית לפי קביעה") say what they
// do, these what they are.
inline constexpr const char* kAllColumnsTableName = "לוח מלא כל השיטות";
inline constexpr const char* kCustomColumnsTableName = "לוח מותאם אישית";

// 130 columns: every catalogue entry but "מנחה גדולה חב"ד" and "ר"ת 72 זמניות".
const YearTable& AllColumnsTable();

// The entries chosen in `set`; a set that chooses none gives a table without
// columns (a header row without cells and a row without cells per day).
// Unlike the table of every entry, it gives "עלות השחר ספרדים" rows 95 pixels wide.
YearTable CustomColumnsTable(const TColumnSet& set);

}  // namespace tov
