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
  // The year the pages are of: PageVariants gives it to every variant, the
  // year they are made over unless another (a leap year, for Adar).
  const StandInYear* In = nullptr;

  // What the list must show on day i of the year: the usual values (dawn,
  // midday, sunset, nightfall, the study texts, and on a day of a Sabbath row
  // its portion, candle lighting and end), as the variant changes them.
  DayValues ExpectedOn(int i) const;
};

// Every variant, over the stand-in's pages of the year (5786), and a few over a
// leap year's (PageVariant::In). `year` must outlive them.
std::vector<PageVariant> PageVariants(const StandInYear& year);

// A server's answers of the variant's pages: the Sabbath page at its path,
// the annual page at any other. `variant` must outlive the server.
LocalHttpServer::Handler ServedPagesOf(const PageVariant& variant);

}  // namespace tov
