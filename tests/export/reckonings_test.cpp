/*
 * Checks that the rows from Reckonings() are numbered 1 to 10 in order and that ReckoningOfNumber
 * and RowOf lead back to the same row. It also checks that names and orders are unique and that a
 * row with a table carries all of its parts.
 */
#include "export/reckonings.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace tov {
namespace {

TEST(Reckonings, EveryNumberHasItsRowAndEveryItemIsOnce) {
  std::set<std::string> methodNames, tableNames, presetNames;
  std::set<int> tableOrders, buttonOrders, sephardiOrders;
  int number = 0;
  for (const TReckoningRow& r : Reckonings()) {
    SCOPED_TRACE(r.Method.Caption);
    EXPECT_EQ(static_cast<int>(r.Id), ++number);
    EXPECT_EQ(ReckoningOfNumber(number), r.Id);
    // Comparing addresses requires RowOf to return a reference into the same storage that
    // Reckonings() iterates.
    EXPECT_EQ(&RowOf(r.Id), &r);
    EXPECT_TRUE(methodNames.insert(r.Method.Name).second);
    // A reckoning with a table has its preset, its menu item and its place.
    EXPECT_EQ(r.Table != nullptr, r.Preset != nullptr);
    EXPECT_EQ(r.Table != nullptr, static_cast<bool>(r.TableItem));
    EXPECT_EQ(r.Table != nullptr, static_cast<bool>(r.PresetItem));
    if (r.Table == nullptr) continue;
    EXPECT_TRUE(tableNames.insert(r.TableItem.Name).second);
    EXPECT_TRUE(presetNames.insert(r.PresetItem.Name).second);
    EXPECT_TRUE(tableOrders.insert(r.TableOrder).second);
    // Sephardi and button presets keep separate order sequences, so one PresetOrder may appear
    // once in each.
    EXPECT_TRUE((r.PresetIsSephardi ? sephardiOrders : buttonOrders).insert(r.PresetOrder).second);
    EXPECT_FALSE(r.Table().Columns.empty());
  }
  EXPECT_EQ(number, 10);
  // Unique table orders between 1 and 9 allow at most nine rows with tables.
  EXPECT_EQ(*tableOrders.begin(), 1);
  EXPECT_EQ(*tableOrders.rbegin(), 9);
  EXPECT_EQ(ReckoningOfNumber(0), std::nullopt);
  EXPECT_EQ(ReckoningOfNumber(11), std::nullopt);
  // The user's own set lives in its file.
  EXPECT_THROW(PresetOf(Reckoning::UserOwn), std::invalid_argument);
}

}  // namespace
}  // namespace tov
