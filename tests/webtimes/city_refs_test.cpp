#include "webtimes/city_refs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/text.h"

namespace tov {
namespace {

TEST(CityRefList, HoldsUniqueIdsAndNamesInTheServicesOrder) {
  std::set<int32_t> ids;
  std::set<std::string_view> names;
  for (const TCityRef& row : CityRefList) {
    EXPECT_GE(row.PlaceId, 1);
    EXPECT_LE(row.PlaceId, 516);
    ids.insert(row.PlaceId);
    names.insert(row.Name);
  }
  EXPECT_EQ(ids.size(), kCityRefCount);
  EXPECT_EQ(names.size(), kCityRefCount);

  // Code page 1255 order, once the row of id 478 is set aside.
  std::string previous;
  for (const TCityRef& row : CityRefList) {
    if (row.PlaceId == 478) continue;
    const std::string bytes = Utf8ToCp1255(row.Name);
    ASSERT_TRUE(IsCp1255Representable(row.Name)) << row.Name;
    EXPECT_LT(previous, bytes) << row.Name;
    previous = bytes;
  }
}

// Rows of the list as it was given.
TEST(CityRefList, KnownRowsAsGiven) {
  EXPECT_EQ(CityRefList.front().PlaceId, 470);
  EXPECT_EQ(CityRefList.front().Name, "אביעזר");
  EXPECT_EQ(CityRefList[kDefaultCityIndex].Name, "בית שמש");
  EXPECT_EQ(CityRefList[kDefaultCityIndex].PlaceId, 8);
  EXPECT_EQ(CityRefList[149].Name, "ד רמב\"ם");  // stands among the names that begin with יד
  EXPECT_EQ(CityRefList[149].PlaceId, 478);
  EXPECT_EQ(CityRefList.back().Name, "תרום");
}

TEST(PlaceIdOf, ExactNamesOnly) {
  struct Row { const char* name; std::optional<uint16_t> id; };
  const Row rows[] = {
      {"בית שמש", 8},
      {"תרום", 493},
      {"עין גדי (קיבוץ)", 296},
      {"פעמי תש\"ז", 321},
      {"בית שמש ", std::nullopt},
      {"פעמי תש״ז", std::nullopt},  // gershayim, not the ASCII quote of the list
      {"", std::nullopt},
      {"Tel Aviv", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(PlaceIdOf(r.name), r.id);
  }
}

}  // namespace
}  // namespace tov
