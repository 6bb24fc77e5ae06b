#pragma once
// What kind of day a day record is, recorded by the year builder together
// with the texts of the day, so that rules ask for a kind instead of
// searching the texts.
#include <cstdint>
#include <initializer_list>

namespace tov {

enum class DayKind : uint8_t {
  Festival,      // a day of rest other than the Sabbath: the festivals, both days of Rosh Hashana, Yom Kippur
  FestivalEnd,   // a day of rest ends in the evening: every Festival day but the first of Rosh Hashana
  FestivalEve,   // a festival starts in the evening (Hoshana Rabba and 20 Nisan included)
  CholHaMoed,    // 16..21 Tishrei, 16..20 Nisan
  Fast,          // a fast with its own end of the fast (not Yom Kippur), also when moved
  NinthOfAv,     // the fast of the Ninth of Av, also when postponed to the Tenth
  Chanukah,      // the eight days from 25 Kislev
  Purim,         // 14 Adar, in a leap year 14 Adar II (not Purim Katan)
  ShushanPurim,  // 15 Adar, in a leap year 15 Adar II
};

// A small set of DayKind.
class DayKinds {
public:
  constexpr DayKinds() = default;
  constexpr DayKinds(std::initializer_list<DayKind> kinds) {
    for (DayKind k : kinds) Set(k, true);
  }

  constexpr bool Has(DayKind k) const { return (bits_ & Bit(k)) != 0; }
  constexpr void Set(DayKind k, bool on) {
    bits_ = static_cast<uint16_t>(on ? bits_ | Bit(k) : bits_ & ~Bit(k));
  }

  friend constexpr bool operator==(DayKinds, DayKinds) = default;

private:
  static constexpr uint16_t Bit(DayKind k) { return static_cast<uint16_t>(1u << static_cast<unsigned>(k)); }
  uint16_t bits_ = 0;
};

}  // namespace tov
