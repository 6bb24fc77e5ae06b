#pragma once
// The yearly tables that follow one named reckoning, as column lists on the
// yearly table frame.
#include "export/year_table.h"

namespace tov {

const YearTable& RegularTable();         // by the GRA and the Rema, 91 columns
const YearTable& OrHaChaimTable();       // 84 columns
const YearTable& ChabadTable();          // 84 columns
const YearTable& MaaseNissimTable();     // 75 columns
const YearTable& KisseRachamimTable();   // 75 columns
const YearTable& HalachaLeMaaseTable();  // 85 columns
const YearTable& SludinTable();          // 83 columns
const YearTable& KornavelTable();        // 79 columns
const YearTable& EuropeanTable();        // 84 columns

}  // namespace tov
