// The yearly tables of the reckonings for one place and one year (Jerusalem, 5786), each built
// and written to .xlsx and to .csv: milliseconds per table, the share of the
// rows' computation, and the process's peak memory.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_timing.h"
#include "export/reckoning_tables.h"
#include "year_source.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

class Utf8Comma : public CsvOptionsAsker {
  bool Ask(CsvOptions&) override { return true; }
};

}  // namespace
}  // namespace tov

int main() {
  using namespace tov;
  const Jerusalem5786 year;
  const TableSource& source = year.Source();
  const int place = year.Place();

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
  std::printf("Jerusalem, 5786 (%zu days), best of 5\n", year.Days().size());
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
