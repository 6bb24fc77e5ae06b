#pragma once
// Weekly Torah portions of the Land of Israel for every Saturday from
// 30 August 2025 to 22 September 2125, and the labels of special Sabbaths.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tov {

struct TypeTParashaDate {
  int32_t ADate;        // date serial of a Saturday
  std::string Parasha;  // the reading of that Saturday
};

constexpr int kParashaCount = 5222;
constexpr int32_t kFirstParashaDate = 45899;  // Saturday 30 August 2025
constexpr int32_t kLastParashaDate = 82446;   // Saturday 22 September 2125

// The table, rows 0..kParashaCount-1 sorted by date, seven days apart.
// It is built from the reading cycle as rows are first asked for (thread-safe).
class TParashaTable {
public:
  const TypeTParashaDate& operator[](std::size_t index) const;
  constexpr std::size_t size() const { return kParashaCount; }
  const TypeTParashaDate* begin() const;
  const TypeTParashaDate* end() const;
};
inline constexpr TParashaTable AParasha{};

// Row of the Saturday whose date is the whole part of `date`, or -1.
int16_t FindParashaIndex(double date);

// Label of a special Sabbath ("שקלים", "שבת חנוכה", "שבת ראש חודש", ...) or
// empty. `day` and `month` are the Hebrew date of a Saturday (months counted
// from Tishrei, 7 = Adar II) in Hebrew year `hyear`; the length of Kislev
// decides the last day of Chanukah.
std::string SpecialShabbatName(int day, int month, int hyear);
// The year replaced the leap flag: a bool would silently pass as a year.
std::string SpecialShabbatName(int day, int month, bool leap) = delete;

}  // namespace tov
