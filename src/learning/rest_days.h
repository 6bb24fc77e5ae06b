#pragma once
// The days on which day-table study programmes rest, as fixed day numbers
// of a Hebrew year (see calendar/hdater.h).
namespace tov {

int YomKippurFixed(int hyear);
// 9 Av, or 10 Av when 9 Av is a Saturday.
int FastOfAvFixed(int hyear);
// 14 Adar, or 14 Adar II in a leap year.
int PurimFixed(int hyear);
// 5 Iyar; 4 Iyar when that is a Friday, 3 Iyar when a Saturday, 6 Iyar when a Monday.
int IndependenceDayFixed(int hyear);

}  // namespace tov
