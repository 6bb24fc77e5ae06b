#include "export/column_catalogue.h"

#include <gtest/gtest.h>

#include "export/reckonings.h"

#include <numeric>
#include <set>

namespace tov {
namespace {

int Count(const TColumnSet& s) { return std::accumulate(s.begin(), s.end(), 0); }

// Titles as the catalogue was given.
TEST(ColumnCatalogue, EntriesInOrderAsGiven) {
  auto cat = ColumnCatalogue();
  ASSERT_EQ(cat.size(), 132u);
  for (int i = 0; i < 132; ++i) EXPECT_EQ(cat[i].index, i);
  EXPECT_STREQ(cat[0].title, "תאריך");
  EXPECT_STREQ(cat[49].title, "מנחה גדולה חב\"ד");
  EXPECT_STREQ(cat[131].title, "תאריך שעון");
  // Only the time entries have a day-hint line.
  for (const auto& e : cat) {
    if (e.index < 13 || e.index > 105) {
      EXPECT_EQ(e.hint, CatalogueHint::None) << e.index;
    }
  }
}

// Captions as the catalogue was given, or its titles with gershayim.
TEST(ColumnCatalogue, HintCaptionsAsGiven) {
  auto cat = ColumnCatalogue();
  struct Case { int index; const char* caption; } cases[] = {
      {13, "עלות השחר א: "},
      {15, "עלות השחר חב״ד: "},          // gershayim form
      {21, "עלה״ש 120 במעלות: "},         // own caption
      {34, "ק״ש מג״א לחומרא: "},
      {45, "מוסף גר״א: "},
      {75, "מוצאי שבת: "},
      {93, "חצות הלילה: "},
      {95, "אמצע משמר ב גר\"א: "},         // own caption keeps the ASCII mark
      {103, "אמצע משמר ב מלבי״ם: "},
      {60, "שקיעה חזו\"א: "},             // plain title keeps the ASCII mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(HintCaption(cat[c.index]), c.caption);
  }
}

TEST(ColumnCatalogue, ListOrderIsABijection) {
  std::set<int> positions;
  for (int i = 0; i < 132; ++i) {
    int p = ListPositionOfColumn(i);
    ASSERT_GE(p, 0);
    ASSERT_LT(p, 132);
    positions.insert(p);
    EXPECT_EQ(ColumnOfListPosition(p), i);
  }
  EXPECT_EQ(positions.size(), 132u);
  EXPECT_EQ(ListPositionOfColumn(49), 131);
  EXPECT_EQ(ListPositionOfColumn(83), 130);
  EXPECT_EQ(ListPositionOfColumn(50), 49);
  EXPECT_EQ(ListPositionOfColumn(84), 82);
  TColumnSet only49{};
  only49[49] = true;
  auto choices = ColumnSetToChoices(only49);
  EXPECT_TRUE(choices[131]);
  EXPECT_EQ(Count(choices), 1);
  for (int m = 1; m <= 9; ++m) {
    const TColumnSet preset = PresetOf(static_cast<Reckoning>(m));
    EXPECT_EQ(ChoicesToColumnSet(ColumnSetToChoices(preset)), preset) << m;
  }
}

}  // namespace
}  // namespace tov
