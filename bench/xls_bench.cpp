// The .xls writer on a workbook the size of the all-places table: 92 sheets of
// 355 rows by 169 columns of dates, numbers, times, repeated texts and empty
// cells. Prints the time and peak memory of building the workbook and of
// writing it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "platform/sheet/save.h"
#include "platform/sheet/workbook.h"

namespace {

constexpr int kSheets = 92;
constexpr int kRows = 355;  // a header and 354 days
constexpr int kColumns = 169;

void Build(tov::Workbook& book) {
  using namespace tov;
  std::vector<StyleId> header, rowStyle;
  for (SheetColor fill : {0x808000u, 0xC0C0C0u, 0xCCFFCCu, 0xFFCC99u, 0x99CCFFu}) {
    CellStyle s;
    s.HasFill = true;
    s.Fill = fill;
    s.HasFontColor = true;
    s.FontColor = 0x000000;
    s.Horizontal = HAlign::Right;
    header.push_back(book.AddStyle(s));
  }
  for (SheetColor fill :
       {0xFFFFFFu, 0xF0F0F0u, 0xE0FFFFu, 0xFFE0E0u, 0xE0E0FFu, 0xD0F0D0u, 0xC0E0FFu}) {
    for (HAlign align : {HAlign::Left, HAlign::Right}) {
      CellStyle s;
      s.HasFill = true;
      s.Fill = fill;
      s.HasFontColor = true;
      s.FontColor = 0x000000;
      s.Horizontal = align;
      rowStyle.push_back(book.AddStyle(s));
    }
  }
  std::vector<std::string> days, readings;
  for (int i = 0; i < 400; ++i) days.push_back("יום " + std::to_string(i) + " בחודש");
  for (int i = 0; i < 60; ++i) readings.push_back("פרשת השבוע " + std::to_string(i));

  for (int p = 0; p < kSheets; ++p) {
    Sheet& sheet = book.AddSheet("מקום " + std::to_string(p + 1));
    for (int c = 0; c < kColumns; ++c) {
      sheet.AddText("עמודה " + std::to_string(c), header[c % header.size()]);
      sheet.SetColumnWidth(c, 60 + c % 40);
    }
    sheet.SetRowHeight(40);
    for (int d = 1; d < kRows; ++d) {
      sheet.AddRow();
      const StyleId left = rowStyle[2 * (d % 7)], right = rowStyle[2 * (d % 7) + 1];
      sheet.AddDate(46000 + d, left);
      sheet.AddNumber(d, right);
      for (int c = 2; c < 13; ++c) sheet.AddText(days[(d * 13 + c) % days.size()], left);
      for (int c = 13; c < 143; ++c) {
        if ((c + d) % 7 == 0) {
          sheet.AddEmpty();
          continue;
        }
        const double time = 0.2 + 0.6 * ((c * 37 + d * 11 + p) % 1000) / 1000.0;
        if (c % 2)
          sheet.AddTime(time, right);
        else
          sheet.AddTimeSec(time, right);
      }
      for (int c = 143; c < kColumns; ++c) {
        if ((c + d) % 2)
          sheet.AddEmpty();
        else
          sheet.AddText(readings[(d / 7 + c) % readings.size()], left);
      }
    }
  }
}

}  // namespace

int main() {
  auto start = std::chrono::steady_clock::now();
  tov::Workbook book;
  Build(book);
  const double buildSeconds = tov::Seconds(start);
  const long afterBuild = tov::PeakKiB();

  const auto file = std::filesystem::temp_directory_path() /
                    ("tov_xls_bench_" + std::to_string(::getpid()) + ".xls");
  start = std::chrono::steady_clock::now();
  tov::WriteXls(book, file);
  const double writeSeconds = tov::Seconds(start);
  const long afterWrite = tov::PeakKiB();
  const auto bytes = std::filesystem::file_size(file);
  std::filesystem::remove(file);

  std::printf("cells:               %d sheets x %d rows x %d columns = %d\n", kSheets, kRows,
              kColumns, kSheets * kRows * kColumns);
  std::printf("build the workbook:  %.3f s, peak memory %.1f MB\n", buildSeconds,
              afterBuild / 1024.0);
  std::printf("write the .xls:      %.3f s, peak memory %.1f MB (+%.1f MB), file %.1f MB\n",
              writeSeconds, afterWrite / 1024.0, (afterWrite - afterBuild) / 1024.0,
              bytes / 1048576.0);
  return 0;
}
