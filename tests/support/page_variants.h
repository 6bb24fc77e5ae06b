#pragma once
// Pages of the day-times service written in the forms a real service may take:
// markup a browser hides or reads otherwise, columns added, moved or missing,
// dates that disagree, pages packed without being asked. For each, what the
// list must show on every day of the year, and what the user must be told.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/local_http_server.h"
#include "support/stand_in_service.h"

namespace tov {

// The list's values of a day that the variants touch, by list column.
using DayValues = std::map<size_t, std::string>;

struct PageVariant {
  std::string Name;
  std::string Annual, Shabbat;
  std::optional<Packing> AnnualPacking = {}, ShabbatPacking = {};
  // Changes to the usual values of day i that the variant makes.
  std::function<void(int i, DayValues& values)> Adjust = {};
  // How each note the user is told begins, in the order told; the list's
  // notes are these and no others.
  std::vector<std::string> Notes = {};
  // The year the pages are of, where it is not the year the variants are made
  // over (a leap year, for Adar).
  const StandInYear* In = nullptr;
};

// Every variant, over the stand-in's pages of the year (5786), and a few over a
// leap year's (PageVariant::In).
std::vector<PageVariant> PageVariants(const StandInYear& year);

// The usual values of day i: dawn, midday, sunset, nightfall and the study
// texts from the annual page, and on a day of a Sabbath row its portion, candle
// lighting and end of the Sabbath.
DayValues UsualDayValues(const StandInYear& year, int i);

// The reply a server gives of a page, packed or not.
HttpReply ReplyOf(const std::string& page, const std::optional<Packing>& packing);

}  // namespace tov
