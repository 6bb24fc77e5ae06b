// The all-places workbook: every built-in place (92) by the 130 columns of the
// table of every catalogue entry by the days of 5786, built and written to
// .xls as the all-places command writes it. Prints the time of building and
// of writing, and the process's peak memory (targets: under 2 s, under 250 MB);
// first the same table of one place (Jerusalem) to .xlsx.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_timing.h"
#include "export/catalogue_tables.h"
#include "platform/sheet/save.h"
#include "year_source.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

int main() {
  using namespace tov;
  const Jerusalem5786 year;
  const TableSource& source = year.Source();
  const THDateArray& days = year.Days();
  const int last = static_cast<int>(Places.size()) - 1;
  const fs::path file = fs::temp_directory_path() / ("tov-all-places-" + std::to_string(getpid()) + ".xls");

  const int jerusalem = year.Place();
  const fs::path one = fs::temp_directory_path() / ("tov-all-columns-" + std::to_string(getpid()) + ".xlsx");
  const double best =
      BestOf(5, [&] { ExportYearTable(AllColumnsTable(), source, jerusalem, jerusalem, one, nullptr, nullptr); });
  std::printf("one place, %zu columns, to .xlsx: %.1f ms (best of 5), file %.0f KB, peak %.1f MB\n",
              AllColumnsTable().Columns.size(), best, fs::file_size(one) / 1024.0, PeakKiB() / 1024.0);
  fs::remove(one);

  const auto start = std::chrono::steady_clock::now();
  Workbook book;
  BuildYearTable(book, AllColumnsTable(), source, 0, last);
  const double build = Seconds(start);
  const long afterBuild = PeakKiB();
  const auto writeStart = std::chrono::steady_clock::now();
  SaveWorkbook(book, file, nullptr);
  const double write = Seconds(writeStart);
  const double total = Seconds(start);

  std::printf("%zu places x %zu columns x %zu days of 5786 = %zu cells\n", Places.size(),
              AllColumnsTable().Columns.size(), days.size(),
              Places.size() * AllColumnsTable().Columns.size() * (days.size() + 1));
  std::printf("build the workbook: %.3f s, peak %.1f MB\n", build, afterBuild / 1024.0);
  std::printf("write the .xls:     %.3f s, file %.1f MB\n", write, fs::file_size(file) / 1048576.0);
  std::printf("total:              %.3f s (target 2 s), peak %.1f MB (target 250 MB)\n", total, PeakKiB() / 1024.0);
  fs::remove(file);
}
