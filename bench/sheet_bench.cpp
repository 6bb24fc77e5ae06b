// A yearly table's workbook (one sheet, 355 rows by 70 columns, every cell kind, ten
// styles) written to .xlsx, .xls and .csv: wall and CPU time per file and the peak
// memory of the write. With --large, also the widest book: 92 sheets of 355 rows by
// 169 columns.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "platform/file_io.h"
#include "platform/sheet/save.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

std::vector<StyleId> TableStyles(Workbook& book) {
  std::vector<StyleId> styles;
  const SheetColor fills[] = {0x00C9F2FF, 0x00FFE0C0, 0x00E0FFE0, 0x00D0D0FF, 0x0080FFFF};
  for (SheetColor fill : fills)
    for (HAlign align : {HAlign::Right, HAlign::Center}) {
      CellStyle s;
      s.HasFill = true;
      s.Fill = fill;
      s.HasFontColor = fill == 0x00FFE0C0;
      s.FontColor = clHotLight;
      s.Horizontal = align;
      styles.push_back(book.AddStyle(s));
    }
  return styles;  // ten
}

void FillSheet(Sheet& sheet, int columns, const std::vector<StyleId>& styles) {
  static const char* const kDays[] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שבת"};
  static const char* const kNotes[] = {"מולד: יום ב' 14:32 ו-5 חלקים", "ראש חודש", "צום גדליה",
                                       "הבדלה \"מוצאי שבת\"", "ספירת העומר, יום 12"};
  for (int c = 0; c < columns; ++c) {
    sheet.AddText("עמודה " + std::to_string(c + 1), styles[c % 2]);
    sheet.SetColumnWidth(c, 60 + c % 5 * 10);
  }
  for (int r = 1; r < 355; ++r) {
    sheet.AddRow();
    const StyleId rowStyle = styles[2 + (r % 4) * 2];
    const double day = 46000 + r;
    for (int c = 0; c < columns; ++c) {
      const int kind = c < 2 ? c : 2 + c % 8;
      switch (kind) {
        case 0: sheet.AddDate(day, rowStyle); break;
        case 1: sheet.AddText(kDays[r % 7], rowStyle); break;
        case 2: case 3: case 4: case 5: sheet.AddTime(0.2 + c * 0.004 + r * 0.0001, rowStyle); break;
        case 6: sheet.AddTimeSec(0.5 + c * 0.004, styles[3]); break;
        case 7: sheet.AddNumber(r % 50, rowStyle); break;
        case 8: sheet.AddText(kNotes[(r + c) % 5], styles[1]); break;
        default:
          if (r % 3 == 0)
            sheet.AddEmpty();
          else
            sheet.AddText(kDays[(r + c) % 7]);
      }
    }
  }
}

}  // namespace
}  // namespace tov

int main(int argc, char** argv) {
  using namespace tov;
  const bool large = argc > 1 && std::strcmp(argv[1], "--large") == 0;
  const fs::path folder = fs::temp_directory_path() / ("tov-sheet-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);

  {
    Workbook book;
    const std::vector<StyleId> styles = TableStyles(book);
    FillSheet(book.AddSheet("לוח ירושלים"), 70, styles);
    std::printf("table 355 x 70, %zu styles, medians of 10:\n", book.Styles().size());
    PrintCost(".xlsx", MedianOf(10, [&] { SaveWorkbook(book, folder / "table.xlsx", nullptr); }));
    PrintCost(".xls", MedianOf(10, [&] { SaveWorkbook(book, folder / "table.xls", nullptr); }));
    PrintCost(".csv", MedianOf(10, [&] { WriteFileAtomically((folder / "table.csv").string(), CsvBytes(book, {})); }));
    std::printf("  files: .xlsx %ju, .xls %ju, .csv %ju bytes\n",
                static_cast<uintmax_t>(fs::file_size(folder / "table.xlsx")),
                static_cast<uintmax_t>(fs::file_size(folder / "table.xls")),
                static_cast<uintmax_t>(fs::file_size(folder / "table.csv")));
  }
  if (large) {
    Workbook book;
    const std::vector<StyleId> styles = TableStyles(book);
    for (int s = 0; s < 92; ++s) FillSheet(book.AddSheet("מקום " + std::to_string(s + 1)), 169, styles);
    std::printf("book 92 x 355 x 169:\n");
    PrintCost(".xlsx", Measure([&] { SaveWorkbook(book, folder / "large.xlsx", nullptr); }));
    std::printf("  file %ju bytes\n", static_cast<uintmax_t>(fs::file_size(folder / "large.xlsx")));
  }
  fs::remove_all(folder);
}
