#pragma once
// What the year-table benchmarks build from: every built-in place, the days
// of 5786, Jerusalem selected.
#include <vector>

#include "calendar/hebrew_year.h"
#include "export/year_table.h"
#include "zmanim/places.h"

namespace tov {

class Jerusalem5786 {
public:
  Jerusalem5786() {
    BuildHebrewYear(5786, year_.YearDays);
    source_.Model = &year_;
    source_.Places = places_;
    source_.Selected = 0;
    while (places_[source_.Selected].Name != "ירושלים") ++source_.Selected;
  }
  Jerusalem5786(const Jerusalem5786&) = delete;  // the source points at the days and places
  Jerusalem5786& operator=(const Jerusalem5786&) = delete;

  const THDateArray& Days() const { return year_.YearDays; }
  const TExportSource& Source() const { return source_; }
  int Place() const { return source_.Selected; }

private:
  TYearModel year_;  // its days only
  const std::vector<TPlaceRec> places_ = DefaultPlaces();
  TExportSource source_;
};

}  // namespace tov
