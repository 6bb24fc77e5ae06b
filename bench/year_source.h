#pragma once
// What the year-table benchmarks build from: every built-in place (set as
// the place array), the days of 5786, Jerusalem selected.
#include "calendar/hebrew_year.h"
#include "export/year_table.h"
#include "zmanim/places.h"

namespace tov {

class Jerusalem5786 {
public:
  Jerusalem5786() {
    Places = DefaultPlaces();
    BuildHebrewYear(5786, days_);
    source_.YearDays = &days_;
    source_.PlaceList = Places;
    source_.SelectedPlace = 0;
    while (Places[source_.SelectedPlace].Name != "ירושלים") ++source_.SelectedPlace;
  }
  Jerusalem5786(const Jerusalem5786&) = delete;  // the source points at the days
  Jerusalem5786& operator=(const Jerusalem5786&) = delete;

  const THDateArray& Days() const { return days_; }
  const TableSource& Source() const { return source_; }
  int Place() const { return source_.SelectedPlace; }

private:
  THDateArray days_;
  TableSource source_;
};

}  // namespace tov
