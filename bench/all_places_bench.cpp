// The all-places workbook: every built-in place (92) by the 130 columns of the
// table of every catalogue entry by the days of 5786, built and written to
// .xls as the all-places command writes it, beside its floor: the value of
// every cell computed alone (those of the day alone once a day), with nothing
// kept or written. Then the same
// workbook of five times the places (460): its peak memory must not grow
// with the places. Targets: 0.5 s of CPU and 90 MB at 92 places.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "export/catalogue_tables.h"
#include "year_source.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

// Every cell's value of the places' sheets, found and dropped; the values of
// the day alone once a day, as the workbook finds them.
void ComputeEveryValue(const YearTable& table, const TExportSource& source) {
  const TPlaceRec& selected = *source.SelectedPlace();
  for (const TPlaceRec& place : source.Places) {
    const bool first = &place == &source.Places.front();
    const TableSheetPlaces rowPlaces{&selected, &place, table.DayTimes, source.Margin};
    for (const THDateRec& day : source.Model->YearDays) {
      const TableRow row(day, rowPlaces);
      for (const TableColumn& column : table.Columns) {
        if (column.SameForEveryPlace && !first) continue;
        CellValue value = column.Value(row);
        benchmark::DoNotOptimize(value);
      }
    }
  }
}

}  // namespace
}  // namespace tov

int main() {
  using namespace tov;
  const Jerusalem5786 year;
  const YearTable& table = AllColumnsTable();
  const fs::path file = fs::temp_directory_path() / ("tov-all-places-" + std::to_string(getpid()) + ".xls");
  const auto exportAll = [&](const TExportSource& source) {
    const int last = static_cast<int>(source.Places.size()) - 1;
    ExportYearTable(table, source, 0, last, file, nullptr, nullptr);
  };

  const TExportSource& source = year.Source();
  std::printf("%zu places x %zu columns x %zu days of 5786 to .xls, medians of 3\n", source.Places.size(),
              table.Columns.size(), year.Days().size());
  CompareWithFloor(
      "the workbook, built and written", [&] { exportAll(source); }, "every cell's value alone",
      [&] { ComputeEveryValue(table, source); }, 3);
  std::printf("  file %.1f MB (targets: 500 ms CPU, 90 MB peak)\n", fs::file_size(file) / 1048576.0);

  std::vector<TPlaceRec> fivePlaces;
  for (int i = 0; i < 5; ++i) fivePlaces.insert(fivePlaces.end(), source.Places.begin(), source.Places.end());
  TExportSource five = source;
  five.Places = fivePlaces;
  std::printf("%zu places, the peak beside that of %zu:\n", five.Places.size(), source.Places.size());
  const Cost small = Measure([&] { exportAll(source); });
  const Cost large = Measure([&] { exportAll(five); });
  PrintCost("92 places", small);
  PrintCost("460 places", large);
  std::printf("  file %.1f MB; peak growth %+.1f MiB (target: none)\n", fs::file_size(file) / 1048576.0,
              (large.PeakKiB - small.PeakKiB) / 1024.0);
  fs::remove(file);
}
