// The yearly tables of the reckonings for one place and one year (Jerusalem, 5786), each built
// and written to .xlsx and to .csv: milliseconds per table, the share of the
// rows' computation, and the process's peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "export/reckoning_tables.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

template <typename Run>
double BestOf(int runs, Run run) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, Milliseconds(start));
  }
  return best;
}

class Utf8Comma : public CsvOptionsAsker {
  bool Ask(CsvOptions&) override { return true; }
};

}  // namespace
}  // namespace tov

int main() {
  using namespace tov;
  Places = DefaultPlaces();
  THDateArray days;
  BuildHebrewYear(5786, days);
  TableSource source;
  source.YearDays = &days;
  source.PlaceList = Places;
  const int place = static_cast<int>(
      std::find_if(Places.begin(), Places.end(), [](const TPlaceRec& p) { return p.Name == "ירושלים"; }) -
      Places.begin());
  source.SelectedPlace = place;

  const fs::path folder = fs::temp_directory_path() / ("tov-tables-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  Utf8Comma csvOptions;
  const struct {
    const char* name;
    const YearTable& table;
  } tables[] = {{"regular", RegularTable()},
                {"Or HaChaim", OrHaChaimTable()},
                {"Chabad", ChabadTable()},
                {"Maase Nissim", MaaseNissimTable()},
                {"Kisse Rachamim", KisseRachamimTable()},
                {"Halacha LeMaase", HalachaLeMaaseTable()},
                {"Sludin", SludinTable()},
                {"Kornavel", KornavelTable()},
                {"European", EuropeanTable()}};
  std::printf("Jerusalem, 5786 (%zu days), best of 5\n", days.size());
  for (const auto& t : tables) {
    const double build = BestOf(5, [&] {
      Workbook book;
      BuildYearTable(book, t.table, source, place, place);
    });
    const double xlsx = BestOf(5, [&] {
      ExportYearTable(t.table, source, place, place, folder / "table.xlsx", nullptr, nullptr);
    });
    const double csv = BestOf(5, [&] {
      ExportYearTable(t.table, source, place, place, folder / "table.csv", &csvOptions, nullptr);
    });
    std::printf("  %-15s %3zu columns: rows %6.1f ms; .xlsx %6.1f ms (%7ju bytes); .csv %6.1f ms (%7ju bytes)\n",
                t.name, t.table.Columns.size(), build, xlsx, static_cast<uintmax_t>(fs::file_size(folder / "table.xlsx")),
                csv, static_cast<uintmax_t>(fs::file_size(folder / "table.csv")));
  }
  std::printf("peak %ld KiB\n", PeakKiB());
  fs::remove_all(folder);
}
