#include "learning/halacha_yomit.h"

#include <stdexcept>
#include <vector>

#include "calendar/hebrew_numerals.h"

namespace tov {

const std::array<std::string_view, 2> HalachaBooks = {"אורח חיים", "קיצור שולחן ערוך"};

namespace {

// The selection of seifim. Each stretch spreads its days over its simanim:
// every siman gets days / simanim days (rounded down), and the remaining
// days go one each to the simanim k (0-based in the stretch) with
// k * remaining mod simanim < remaining, which spreads them evenly from the
// first siman on. Day j of a siman reads seif 1 + 3j, except the last day
// of the simanim listed in kLastSeif. The stretch boundary at siman 71 and
// those exceptions keep the programme's known days: 1:1, 1:4, 1:7, 2:1, 2:4
// from the start, 71:5 on day 163 and 696:6 on the last day of אורח חיים.
struct TStretch {
  int book, firstSiman, lastSiman, days;
};
constexpr TStretch kStretches[] = {
    {1, 1, 71, 164},
    {1, 72, 696, 1225},
    {2, 11, 220, 224},
};

struct TLastSeif {
  int book, siman, seif;
};
constexpr TLastSeif kLastSeif[] = {{1, 71, 5}, {1, 696, 6}};

constexpr int kCycleDays = 1613;
constexpr int kCycleStartSerial = 47373;  // 12 Sep 2029: אורח חיים 1:1

std::vector<THalachaCell> Cycle() {
  std::vector<THalachaCell> cycle;
  for (const TStretch& s : kStretches) {
    const int simanim = s.lastSiman - s.firstSiman + 1;
    const int base = s.days / simanim;
    const int extra = s.days % simanim;
    for (int k = 0; k < simanim; ++k) {
      const int siman = s.firstSiman + k;
      const int days = base + (k * extra % simanim < extra ? 1 : 0);
      for (int j = 0; j < days; ++j) {
        int seif = 1 + 3 * j;
        for (const TLastSeif& e : kLastSeif)
          if (e.book == s.book && e.siman == siman && j == days - 1) seif = e.seif;
        cycle.push_back(MakeHalachaCell(s.book, siman, seif));
      }
    }
  }
  if (cycle.size() != kCycleDays)
    throw std::logic_error("halacha cycle of " + std::to_string(cycle.size()) + " days");
  return cycle;
}

}  // namespace

std::span<const THalachaCell> HalachaDays() {
  static const std::vector<THalachaCell> table = [] {
    const std::vector<THalachaCell> cycle = Cycle();
    return DailyCycleTable<THalachaCell>(cycle, kCycleStartSerial, 0);
  }();
  return table;
}

std::string GetHalachaYomit(TDateTime date) {
  const int index = StudyDayIndex(date);
  const THalachaCell cell = index < 0 ? 0 : HalachaDays()[index];
  const int book = HalachaCellBook(cell);
  if (book < 1 || book > static_cast<int>(HalachaBooks.size())) {
    return {};
  }
  return std::string(HalachaBooks[book - 1]) + " " + StudyCycleNumeral(HalachaCellSiman(cell)) + ":" +
         StudyCycleNumeral(HalachaCellSeif(cell));
}

}  // namespace tov
