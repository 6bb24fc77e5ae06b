// The yearly tables of the reckonings for one place and one year (Jerusalem,
// 5786): each built, and written to .xlsx and to .csv. Then the regular table's
// .xlsx, read back to prove it whole, beside its floor: libxlsxwriter alone
// writing the same cells with the same formats. Target: 1.25 times the floor.
#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "bench_timing.h"
#include "export/reckoning_tables.h"
#include "platform/date.h"
#include "year_source.h"
#include "zmanim/places.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

class Utf8Comma : public CsvOptionsAsker {
  bool Ask(CsvOptions&) override { return true; }
};

lxw_color_t Rgb(SheetColor color) {
  const SheetColor bgr = SheetRgb(color);
  return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// The cells of the book's one sheet, written by the library alone.
void WriteWithTheLibraryAlone(const Workbook& book, const fs::path& file) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
  const Sheet& sheet = book.Sheets().front();
  lxw_worksheet* ws = workbook_add_worksheet(wb, "sheet");
  worksheet_right_to_left(ws);
  const std::vector<double>& widths = sheet.ColumnWidths();
  for (size_t c = 0; c < widths.size(); ++c)
    if (widths[c] >= 0) worksheet_set_column_pixels(ws, c, c, static_cast<uint32_t>(widths[c]), nullptr);
  std::map<std::pair<StyleId, CellKind>, lxw_format*> formats;
  auto formatOf = [&](const Cell& cell) {
    lxw_format*& f = formats[{cell.Style, cell.Kind}];
    if (f) return f;
    const CellStyle& s = book.StyleOf(cell.Style);
    f = workbook_add_format(wb);
    if (s.HasFill) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, Rgb(s.Fill));
    }
    if (s.HasFontColor) format_set_font_color(f, Rgb(s.FontColor));
    if (s.Horizontal == HAlign::Left) format_set_align(f, LXW_ALIGN_LEFT);
    if (s.Horizontal == HAlign::Right) format_set_align(f, LXW_ALIGN_RIGHT);
    if (cell.Kind == CellKind::Date) format_set_num_format_index(f, 14);
    if (cell.Kind == CellKind::Time) format_set_num_format(f, "h:mm");
    if (cell.Kind == CellKind::TimeSec) format_set_num_format(f, "h:mm:ss");
    if (cell.Kind == CellKind::Number) format_set_num_format_index(f, 1);
    return f;
  };
  for (size_t r = 0; r < sheet.Rows().size(); ++r) {
    const std::vector<Cell>& cells = sheet.Rows()[r].Cells;
    for (size_t c = 0; c < cells.size(); ++c) {
      const Cell& cell = cells[c];
      if (cell.Kind == CellKind::Empty) continue;
      if (cell.Kind == CellKind::Text)
        worksheet_write_string(ws, r, c, book.TextAt(cell.Text).c_str(), formatOf(cell));
      else
        worksheet_write_number(ws, r, c, cell.Kind == CellKind::Date ? DateOf(cell.Value) : cell.Value,
                               formatOf(cell));
    }
  }
  workbook_close(wb);
}

}  // namespace
}  // namespace tov

int main() {
  using namespace tov;
  const Jerusalem5786 year;
  const TExportSource& source = year.Source();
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
  std::printf("Jerusalem, 5786 (%zu days), medians of 5\n", year.Days().size());
  for (const auto& t : tables) {
    std::printf("%s, %zu columns:\n", t.name, t.table.Columns.size());
    PrintCost("rows built", MedianOf(5, [&] {
                Workbook book;
                BuildYearTable(book, t.table, source, place, place);
              }));
    PrintCost("built and written to .xlsx", MedianOf(5, [&] {
                ExportYearTable(t.table, source, place, place, folder / "table.xlsx", nullptr, nullptr);
              }));
    PrintCost("built and written to .csv", MedianOf(5, [&] {
                ExportYearTable(t.table, source, place, place, folder / "table.csv", &csvOptions, nullptr);
              }));
  }

  Workbook book;
  BuildYearTable(book, RegularTable(), source, place, place);
  std::printf("the regular table's .xlsx (%zu x %d) beside libxlsxwriter alone, medians of 9:\n",
              book.Sheets().front().Rows().size(), book.Sheets().front().ColumnCount());
  CompareWithFloor(
      "saved as .xlsx", [&] { SaveWorkbook(book, folder / "ours.xlsx", nullptr); }, "the same cells by the library",
      [&] { WriteWithTheLibraryAlone(book, folder / "floor.xlsx"); }, 9);
  std::printf("  (target 1.25x)\n");
  fs::remove_all(folder);
}
