#include "webtimes/page_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace tov {
namespace {

// Captions as pages write them, against the list column each names (or none).
TEST(CaptionedColumn, TheUsualSpellingsOfEachCaption) {
  constexpr ServicePage kAnnual = ServicePage::Annual, kSabbath = ServicePage::Sabbath;
  struct Case { ServicePage page; const char* caption; std::optional<size_t> column; };
  const Case cases[] = {
      {kAnnual, "ק\"ש מג\"א", 15},
      {kAnnual, "ק״ש מג״א", 15},
      {kAnnual, "קש מגא", 15},
      {kAnnual, "סוף זמן ק״ש מג״א", 15},
      {kAnnual, "סו\"ז ק\"ש מג'א:", 15},
      {kAnnual, " ק״ש   הגר״א ", 16},
      {kAnnual, "זריחה - מישורית", 13},
      {kAnnual, "הנץ־החמה", 13},
      {kAnnual, "חֲצוֹת", 19},  // with points
      {kAnnual, "שקיעה", 23},
      {kAnnual, "שקיעה נראית", 24},
      {kAnnual, "צאה\"כ", 25},
      {kAnnual, "צאה״כ ר״ת", 26},
      {kAnnual, "רבנו תם", 26},
      {kAnnual, "דף יומי", 29},
      {kAnnual, "רמב\"ם", 31},
      {kAnnual, "תאריך", kDateCaption},
      {kAnnual, "עלות השחר 72 דק'", std::nullopt},  // another reckoning than the list's
      {kAnnual, "הלכה יומית", std::nullopt},
      {kAnnual, "כניסת שבת", std::nullopt},  // a caption of the other page
      {kSabbath, "כניסת שבת", 27},
      {kSabbath, "הדלקת נרות", 27},
      {kSabbath, "הד\"נ", 27},
      {kSabbath, "יציאת שבת/חג", 28},
      {kSabbath, "מוצ\"ש", 28},
      {kSabbath, "מוצ\"ש ר\"ת", std::nullopt},  // the stricter end is not the list's
      {kSabbath, "פרשת השבוע", 10},
      {kSabbath, "לועזי", kDateCaption},
      {kSabbath, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(CaptionedColumn(c.page, c.caption), c.column);
  }
}

}  // namespace
}  // namespace tov
