// The all-places workbook: every built-in place (92) by the 130 columns of the
// table of every catalogue entry by the days of 5786, built and written to
// .xls as the all-places command writes it. Prints the time of building and
// of writing, and the process's peak memory (targets: under 2 s, under 250 MB);
// first the same table of one place (Jerusalem) to .xlsx.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "export/catalogue_tables.h"
#include "platform/sheet/save.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

namespace {

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main() {
  using namespace tov;
  Places = DefaultPlaces();
  THDateArray days;
  BuildHebrewYear(5786, days);
  TableSource source;
  source.YearDays = &days;
  source.PlaceList = Places;
  const int last = static_cast<int>(Places.size()) - 1;
  const fs::path file = fs::temp_directory_path() / ("tov-all-places-" + std::to_string(getpid()) + ".xls");

  int jerusalem = 0;
  while (Places[jerusalem].Name != "ירושלים") ++jerusalem;
  source.SelectedPlace = jerusalem;
  const fs::path one = fs::temp_directory_path() / ("tov-all-columns-" + std::to_string(getpid()) + ".xlsx");
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const auto at = std::chrono::steady_clock::now();
    ExportYearTable(AllColumnsTable(), source, jerusalem, jerusalem, one, nullptr, nullptr);
    best = std::min(best, Seconds(at));
  }
  std::printf("one place, %zu columns, to .xlsx: %.1f ms (best of 5), file %.0f KB, peak %.1f MB\n",
              AllColumnsTable().Columns.size(), best * 1000, fs::file_size(one) / 1024.0, PeakKiB() / 1024.0);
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
