// The known days of the nine day-table cycles, in one table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "learning/bavli_daf.h"
#include "learning/bavli_weekly.h"
#include "learning/halacha_yomit.h"
#include "learning/mishna_perek.h"
#include "learning/mishna_yomit.h"
#include "learning/nach_yomi.h"
#include "learning/tanach_yomi.h"
#include "learning/yerushalmi_daf.h"
#include "learning/yerushalmi_oz.h"
#include "platform/date.h"

namespace tov {
namespace {

using Lookup = std::string (*)(TDateTime);

struct Case {
  const char* name;
  Lookup lookup;
  int y, m, d;
  std::string expected;
};

// The anchors and worked examples the cycles were given with, and a few days
// counted from them by hand (the day after Yom Kippur, a year past the tables).
TEST(DayTables, KnownDaysWorkedExamples) {
  const Case cases[] = {
      {"yerushalmi first day", GetYerushalmiDaf, 2025, 9, 23, "סוטה טז"},
      {"yerushalmi yom kippur", GetYerushalmiDaf, 2025, 10, 2, "----"},
      {"yerushalmi after yom kippur", GetYerushalmiDaf, 2025, 10, 3, "סוטה כה"},
      {"yerushalmi berachot 1", GetYerushalmiDaf, 2027, 2, 23, "ברכות א"},
      {"yerushalmi before the tables", GetYerushalmiDaf, 2025, 9, 22, "Out Of Range"},
      {"yerushalmi after the tables", GetYerushalmiDaf, 2125, 9, 29, "Out Of Range"},
      {"yerushalmi 2200", GetYerushalmiDaf, 2200, 1, 1, "Out Of Range"},
      {"bavli first day", GetBavliDaf, 2025, 9, 23, "זבחים ט"},
      {"bavli 21 sep 2025", GetBavliDaf, 2025, 9, 21, "זבחים ז"},
      {"bavli 22 sep 2025", GetBavliDaf, 2025, 9, 22, "זבחים ח"},
      {"bavli 20 sep 2025", GetBavliDaf, 2025, 9, 20, ""},
      {"bavli 2000", GetBavliDaf, 2000, 1, 1, ""},
      {"bavli berachot 2", GetBavliDaf, 2027, 6, 8, "ברכות ב"},
      {"bavli last day", GetBavliDaf, 2125, 9, 28, "ראש השנה כ"},
      {"bavli day after", GetBavliDaf, 2125, 9, 29, "ראש השנה כא"},
      {"bavli a year after", GetBavliDaf, 2126, 9, 29, "נדרים ה"},
      {"mishna first day", GetMishnaYomit, 2025, 9, 23, "מנחות ו:ז-ז:א"},
      {"mishna cycle start", GetMishnaYomit, 2027, 9, 21, "ברכות א:א-ב"},
      {"mishna before the tables", GetMishnaYomit, 2025, 9, 22, ""},
      {"tanach rosh hashana", GetTanachYomi, 2025, 9, 23, "----"},
      {"tanach rosh hashana 2", GetTanachYomi, 2025, 9, 24, "----"},
      {"tanach 3 tishrei", GetTanachYomi, 2025, 9, 25, "דברי הימים סדר יב"},
      {"tanach 23 tishrei", GetTanachYomi, 2025, 10, 15, "יהושע סדר א"},
      {"tanach after the tables", GetTanachYomi, 2125, 9, 29, ""},
      {"nach first day", GetNachYomi, 2025, 9, 23, "איוב מ"},
      {"nach joshua 1", GetNachYomi, 2026, 2, 12, "יהושע א"},
      {"nach after the tables", GetNachYomi, 2125, 9, 29, ""},
      {"oz first day", GetYerushalmiOz, 2025, 9, 23, "שקלים לא"},
      {"oz berachot 1", GetYerushalmiOz, 2028, 8, 8, "ברכות א"},
      {"perek first day", GetMishnaPerek, 2025, 9, 23, "גיטין ז"},
      {"perek berachot 1", GetMishnaPerek, 2026, 7, 18, "ברכות א"},
      {"halacha first day", GetHalachaYomit, 2025, 9, 23, "אורח חיים עא:ה"},
      {"halacha cycle start", GetHalachaYomit, 2029, 9, 12, "אורח חיים א:א"},
      {"halacha after the tables", GetHalachaYomit, 2125, 9, 29, ""},
      {"weekly first day", GetBavliWeekly, 2025, 9, 23, "נדרים מח"},
      {"weekly saturday", GetBavliWeekly, 2025, 9, 27, "נדרים מח"},
      {"weekly next sunday", GetBavliWeekly, 2025, 9, 28, "נדרים מט"},
      {"weekly berachot 2", GetBavliWeekly, 2057, 2, 18, "ברכות ב"},
      {"weekly before the tables", GetBavliWeekly, 2025, 9, 21, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.lookup(EncodeDate(c.y, c.m, c.d)), c.expected);
    // The time of day does not matter.
    EXPECT_EQ(c.lookup(EncodeDate(c.y, c.m, c.d) + 0.999), c.expected);
  }
}

TEST(DayTables, DatesThatAreNoDays) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Lookup quiet[] = {GetMishnaYomit, GetTanachYomi,  GetNachYomi,    GetYerushalmiOz,
                          GetMishnaPerek, GetBavliWeekly, GetHalachaYomit};
  for (double date : {nan, inf, -inf, 1e300, -1e300}) {
    SCOPED_TRACE(date);
    EXPECT_EQ(GetYerushalmiDaf(date), "Out Of Range");
    for (Lookup lookup : quiet) EXPECT_EQ(lookup(date), "");
  }
  EXPECT_EQ(GetBavliDaf(nan), "");
  EXPECT_EQ(GetBavliDaf(-1e300), "");
  EXPECT_THROW(GetBavliDaf(inf), ConvertError);
  EXPECT_THROW(GetBavliDaf(1e300), ConvertError);
}

}  // namespace
}  // namespace tov
