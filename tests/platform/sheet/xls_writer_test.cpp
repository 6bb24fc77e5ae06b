// The .xls writer, read back with libfreexl and, for what that library does
// not show (widths, heights, direction, merges, colours, the string table's
// layout), with a small record reader of the test's own.
#include <freexl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/sheet/save.h"
#include "platform/sheet/xls_styles.h"
#include "platform/sheet/xls_test_reader.h"
#include "sheet_test_util.h"
#include "platform/text.h"
#include "support/repeat.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

using xls_test::Get16;
using xls_test::Get32;
using xls_test::Parse;
using xls_test::Parsed;
using xls_test::Record;

using XlsWriterTest = TempFolderTest;

// Wraps one libfreexl handle for a test. The constructor stores freexl_open's result in status
// instead of failing, so each test asserts status is FREEXL_OK before calling anything else. The
// destructor closes the handle when the object leaves scope.
class FreeXl {
public:
  // Callers check status right after construction, as the tests do before Info, Select or Cell.
  explicit FreeXl(const fs::path& path) { status = freexl_open(path.c_str(), &handle); }
  ~FreeXl() { freexl_close(handle); }
  // A failed query gives 0 and a non-fatal expectation failure, so the test goes on and reports
  // the wrong value as well.
  unsigned Info(unsigned short what) const {
    unsigned v = 0;
    EXPECT_EQ(freexl_get_info(handle, what, &v), FREEXL_OK);
    return v;
  }
  // A null name from the library becomes an empty string, so the comparison fails plainly instead
  // of reading through a null pointer.
  std::string SheetName(unsigned short i) const {
    const char* name = nullptr;
    EXPECT_EQ(freexl_get_worksheet_name(handle, i, &name), FREEXL_OK);
    return name ? name : "";
  }
  // ASSERT_EQ in a void helper returns only from the helper, not from the test. A failed selection
  // still lets the following Cell calls run against whatever sheet is active.
  void Select(unsigned short i) const {
    ASSERT_EQ(freexl_select_active_worksheet(handle, i), FREEXL_OK);
  }
  // The cell as "<kind>:<value>".
  std::string Cell(unsigned row, unsigned short col) const {
    FreeXL_CellValue v;
    // A read that fails gives "error", which never equals an expected "kind:value" string, so the
    // test shows the cell instead of stopping.
    if (freexl_get_cell_value(handle, row, col, &v) != FREEXL_OK) return "error";
    switch (v.type) {
      case FREEXL_CELL_NULL: return "null";
      case FREEXL_CELL_INT: return "number:" + std::to_string(v.value.int_value);
      case FREEXL_CELL_DOUBLE: {
        char buf[32];
        // %.10g keeps up to ten significant digits and drops a zero fraction. A double 42.0 prints
        // "number:42", the same as an integer cell, so expectations need not care which kind the
        // library reports.
        std::snprintf(buf, sizeof buf, "number:%.10g", v.value.double_value);
        return buf;
      }
      case FREEXL_CELL_TEXT:
      // Inline and shared-table strings both map to "text:", so an expectation does not depend on
      // where the writer stored the string.
      case FREEXL_CELL_SST_TEXT: return std::string("text:") + v.value.text_value;
      case FREEXL_CELL_DATE: return std::string("date:") + v.value.text_value;
      case FREEXL_CELL_DATETIME: return std::string("datetime:") + v.value.text_value;
      case FREEXL_CELL_TIME: return std::string("time:") + v.value.text_value;
    }
    // Reached only for a type outside the cases above.
    return "unknown";
  }

  // The result of freexl_open. Anything but FREEXL_OK means handle must not be used.
  int status = 0;
  // Filled by freexl_open and passed to every later libfreexl call.
  const void* handle = nullptr;
};

// The time as a fraction of a day. For example, 18:00:00 is 64800/86400 = 0.75, and 05:06:07 is
// 18367/86400.
double TimeSerial(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) / 86400.0;
}

// Writes three sheets with Hebrew names and cells of every kind through SaveWorkbook. It then
// reads them back with libfreexl: BIFF8, UTF-16, the 1900 date mode, sheet names, and each cell as
// kind and value.
TEST_F(XlsWriterTest, SheetsAndCellsOfEveryKindReadBack) {
  Workbook book;
  CellStyle header;
  header.HasFill = true;
  header.Fill = 0x808000;
  header.HasFontColor = true;
  header.FontColor = 0xFFFFFF;
  header.Horizontal = HAlign::Right;
  const StyleId styled = book.AddStyle(header);

  // Hebrew sheet names check that names round-trip as UTF-16, as the codepage check below expects.
  Sheet& first = book.AddSheet("ירושלים");
  first.AddText("שלום עולם", styled);
  first.AddNumber(42, styled);
  first.AddDate(46000.7);  // the whole day counts
  first.AddTime(TimeSerial(18, 0, 0));
  first.AddTimeSec(TimeSerial(5, 6, 7));
  first.AddEmpty();
  first.AddText("Tel Aviv");
  first.AddText("");          // nothing
  first.AddText("", styled);  // a formatted cell without a value
  first.AddRow();
  first.AddText("ט\"ו בשבט - ט״ו");
  first.AddNumber(-3);
  first.AddTime(TimeSerial(0, 0, 0));
  first.AddTimeSec(TimeSerial(23, 59, 59));
  book.AddSheet("תל אביב-יפו").AddText("x");
  book.AddSheet("Haifa");

  // Even with the upper-case extension the result must be a BIFF8 file, as the version check below
  // requires.
  const fs::path file = folder_ / "table.XLS";
  ASSERT_EQ(SaveWorkbook(book, file, nullptr), SaveResult::Saved);

  FreeXl xl(file);
  ASSERT_EQ(xl.status, FREEXL_OK);
  EXPECT_EQ(xl.Info(FREEXL_BIFF_VERSION), FREEXL_BIFF_VER_8);
  EXPECT_EQ(xl.Info(FREEXL_BIFF_CODEPAGE), FREEXL_BIFF_UTF16LE);
  EXPECT_EQ(xl.Info(FREEXL_BIFF_DATEMODE), FREEXL_BIFF_DATEMODE_1900);
  ASSERT_EQ(xl.Info(FREEXL_BIFF_SHEET_COUNT), 3u);
  EXPECT_EQ(xl.SheetName(0), "ירושלים");
  EXPECT_EQ(xl.SheetName(1), "תל אביב-יפו");
  EXPECT_EQ(xl.SheetName(2), "Haifa");

  // Row 0 runs from column 0 to 8 and row 1 from 0 to 3, in the order the cells were added.
  xl.Select(0);
  struct Expect {
    unsigned row;
    unsigned short col;
    std::string cell;
  };
  // Both empty texts, styled or not, read back as null (columns 7 and 8), as does the explicit
  // empty cell at column 5.
  const Expect cells[] = {
      {0, 0, "text:שלום עולם"},       {0, 1, "number:42"},     {0, 2, "date:2025-12-09"},
      {0, 3, "time:18:00:00"},        {0, 4, "time:05:06:07"}, {0, 5, "null"},
      {0, 6, "text:Tel Aviv"},        {0, 7, "null"},          {0, 8, "null"},
      {1, 0, "text:ט\"ו בשבט - ט״ו"}, {1, 1, "number:-3"},     {1, 2, "time:00:00:00"},
      {1, 3, "time:23:59:59"},
  };
  for (const Expect& e : cells) {
    // Tags each failure with the row and column, since the loop shares one EXPECT.
    SCOPED_TRACE(std::to_string(e.row) + "," + std::to_string(e.col));
    EXPECT_EQ(xl.Cell(e.row, e.col), e.cell);
  }
  xl.Select(1);
  EXPECT_EQ(xl.Cell(0, 0), "text:x");
}

// Follows a sheet's INDEX to every DBCELL, and each DBCELL to its ROW records
// and to the first cell of each row, as a reader that seeks would.
void ExpectIndexFindsEveryRow(const Parsed& p, int sheet) {
  // Works on absolute positions in the workbook stream. Every offset read from INDEX and DBCELL
  // records is checked by reading a record type at that position.
  const std::vector<Record>& records = p.sheets[sheet];
  const std::string& s = p.stream;
  // The second record of a sheet must be INDEX. .at(1) throws rather than reading past a sheet
  // with a single record.
  ASSERT_EQ(records.at(1).Type, 0x020B) << "INDEX follows BOF";
  const std::string& index = records[1].Data;
  // The 4-byte value at INDEX data offset 12 must land on the DEFCOLWIDTH header, which shows the
  // offsets count from the stream's start.
  EXPECT_EQ(Get16(s, Get32(index, 12)), 0x0055) << "INDEX points at DEFCOLWIDTH";
  std::set<int> rowsFound, rowsWritten;
  for (const Record& r : records)
    if (r.Type == 0x0208) rowsWritten.insert(Get16(r.Data, 0));
  // From data byte 16 on, INDEX holds one 4-byte DBCELL position per block of rows.
  for (size_t i = 16; i < index.size(); i += 4) {
    const uint32_t dbCell = Get32(index, i);
    ASSERT_EQ(Get16(s, dbCell), 0x00D7);
    const uint16_t size = Get16(s, dbCell + 2);
    // A DBCELL's first 4 data bytes are the distance back to its block's first ROW record.
    // Subtracting that distance from the DBCELL's own position gives that ROW's header.
    size_t rowPos = dbCell - Get32(s, dbCell + 4);
    // Each ROW record is 20 bytes (a 4-byte header and 16 data bytes). The cell offsets start
    // counting just past the first ROW.
    size_t cellPos = rowPos + 20;
    // One row for each 2-byte offset after the 4-byte back pointer. For example, a DBCELL of size
    // 12 gives k = 0 to 3, four rows. Adding 20 each time assumes the block's ROW records sit back
    // to back.
    for (size_t k = 0; 4 + 2 * k < size; ++k, rowPos += 20) {
      ASSERT_EQ(Get16(s, rowPos), 0x0208);
      // The row number is the ROW's first data field, 4 bytes past its header.
      const int row = Get16(s, rowPos + 4);
      rowsFound.insert(row);
      // Each 2-byte offset moves cellPos on to the first cell of row k. Offsets accumulate, so a
      // wrong one throws off every later row of the block.
      cellPos += Get16(s, dbCell + 8 + 2 * k);
      // A row with only a height, like row 40 in the test below, has equal first and last columns.
      // No cell is looked for there.
      if (Get16(s, rowPos + 8) > Get16(s, rowPos + 6)) {  // the row has cells
        const uint16_t type = Get16(s, cellPos);
        // The same three cell record types that Parsed::XfOf accepts.
        EXPECT_TRUE(type == 0x00FD || type == 0x0203 || type == 0x0201) << "row " << row;
        // A cell's row is its first data field, 4 bytes past its header.
        EXPECT_EQ(Get16(s, cellPos + 4), row);
      }
    }
  }
  // Every ROW written is reachable through INDEX, and INDEX leads to no other rows.
  EXPECT_EQ(rowsFound, rowsWritten);
}

// Builds two sheets with set widths, heights, a merge, styled cells and a second bold style. It
// checks the records directly, because libfreexl does not report these.
TEST_F(XlsWriterTest, WidthsHeightsDirectionMergesAndColoursAreInTheFile) {
  Workbook book;
  CellStyle teal;
  teal.HasFill = true;
  // With R = 00, G = 80, B = 80, the palette check below expects 0x008080 in 0xRRGGBB order.
  teal.Fill = 0x808000;  // 0x00BBGGRR
  teal.HasFontColor = true;
  teal.FontColor = 0xFFFFFF;
  // The " Bold" suffix is expected to become weight 700 on a font named "David".
  teal.FontName = "David Bold";
  teal.FontSize = 14;
  CellStyle system;
  system.HasFill = true;
  // A system colour rather than an RGB value. The last check expects 0x0066CC for it in the
  // palette.
  system.Fill = clHotLight;
  system.Vertical = VAlign::Center;
  CellStyle defaultBold;
  // A name that is only the bold suffix, checked below to give the default face, bold.
  defaultBold.FontName = " Bold";
  const StyleId tealId = book.AddStyle(teal);
  const StyleId systemId = book.AddStyle(system);

  Sheet& sheet = book.AddSheet("א");
  for (auto [col, px] : {std::pair{0, 64.0}, {1, 80.0}, {2, 12.0}, {4, 80.0}, {5, 80.0}})
    sheet.SetColumnWidth(col, px);
  sheet.SetColumnWidth(6, 200);
  sheet.SetColumnWidth(6, 64);  // the last width stands
  sheet.AddText("כותרת", tealId);
  // Set before the next AddRow, so the height applies to row 0, which the ROW check below expects
  // as 450 twips with its own-height flag set.
  sheet.SetRowHeight(30);
  sheet.AddRow();
  sheet.AddTime(0.5, systemId);
  sheet.Merge(0, 0, 0, 2);
  for (int r = 2; r < 100; ++r) {  // rows over several blocks, some empty, one only a height
    sheet.AddRow();
    // Rows divisible by 5 but not by 7 get no cell. Row 40 (40 % 7 = 5) has no cell and only a
    // height.
    if (r % 5) sheet.AddNumber(r);
    if (r % 7 == 0) sheet.AddText("ז");
    if (r == 40) sheet.SetRowHeight(25);
  }
  Sheet& second = book.AddSheet("ב");
  second.AddNumber(1);
  second.AddText("x", book.AddStyle(defaultBold));

  const fs::path file = folder_ / "layout.xls";
  WriteXls(book, file);
  // Reads the file with the test's own reader, independent of the writer.
  const Parsed p = Parse(file);
  ASSERT_EQ(p.sheets.size(), 2u);

  // 1/256 of the digit width, padding included; 64 pixels is the usual 8.43 characters.
  const std::map<int, int> widths = {{0, 2340}, {1, 2925}, {2, 438}, {3, -1},
                                     {4, 2925}, {5, 2925}, {6, 2340}};
  // The expected units all fit 36.5625 units a pixel: 64 px gives 2340 and 80 px gives 2925. 12 px
  // gives 438.75, cut to 438. Column 3 has no width and gives -1.
  for (auto [col, units] : widths) {
    SCOPED_TRACE("column " + std::to_string(col));
    EXPECT_EQ(p.WidthOf(0, col), units);
  }

  std::map<int, std::pair<int, bool>> rows;  // height in twips, the row's own height
  for (const Record* r : p.Of(0, 0x0208))
    rows[Get16(r->Data, 0)] = {Get16(r->Data, 6), (Get32(r->Data, 12) & 0x40) != 0};
  // At 20 twips a point, 22.5 pt is 450.
  EXPECT_EQ(rows.at(0), std::make_pair(450, true));  // 30 px = 22.5 pt
  EXPECT_EQ(rows.at(1).second, false);

  for (int s = 0; s < 2; ++s) {
    // .at(0) throws if a sheet lacks this record, rather than reading nothing.
    const uint16_t flags = Get16(p.Of(s, 0x023E).at(0)->Data, 0);
    EXPECT_TRUE(flags & 0x0040) << "right to left, sheet " << s;
    EXPECT_EQ((flags & 0x0400) != 0, s == 0) << "only the first sheet is shown";
  }

  // Only the one Merge call gives a merge record.
  const auto merges = p.Of(0, 0x00E5);
  ASSERT_EQ(merges.size(), 1u);
  EXPECT_EQ(merges[0]->Data, std::string("\x01\x00\x00\x00\x00\x00\x00\x00\x02\x00", 10));
  // The dimensions record stores one past the last row and column. The widths set up to column 6
  // do not widen it, because only columns 0 and 1 hold cells.
  const std::string& dims = p.Of(0, 0x0200).at(0)->Data;
  EXPECT_EQ(Get32(dims, 4), 100u);  // rows 0..99
  EXPECT_EQ(Get16(dims, 10), 2);    // columns 0..1

  // Colours through the cell's XF, its font and the palette.
  const std::string& xf = p.XfOf(0, 0, 0);
  // The top 6 bits of the dword at XF offset 14 hold the fill pattern.
  EXPECT_EQ(Get32(xf, 14) >> 26, 1u) << "solid fill";
  // The low 7 bits at XF offset 18 are the fill's palette index. Rgb turns it into 0xRRGGBB, so
  // 0x808000 as 0x00BBGGRR comes back as 0x008080.
  EXPECT_EQ(p.Rgb(Get16(xf, 18) & 0x7F), 0x008080u);
  // The XF's first field is a font index. Parsed::fonts keeps an empty slot at 4, so the index
  // works unchanged.
  const std::string& font = p.fonts.at(Get16(xf, 0));
  // Font height is in twentieths of a point: 14 × 20 = 280.
  EXPECT_EQ(Get16(font, 0), 280);  // 14 pt
  EXPECT_EQ(Get16(font, 6), 700);  // bold
  // The font colour is a palette index at font offset 4.
  EXPECT_EQ(p.Rgb(Get16(font, 4)), 0xFFFFFFu);
  // From offset 14: a character count of 5, a zero option byte for one-byte characters, then
  // "David" without the suffix.
  EXPECT_EQ(font.substr(14), std::string("\x05\x00"
                                         "David",
                                         7));
  // " Bold" alone is the default face, bold.
  const std::string& defaultBoldFont = p.fonts.at(Get16(p.XfOf(1, 0, 1), 0));
  EXPECT_EQ(Get16(defaultBoldFont, 0), 200);
  EXPECT_EQ(Get16(defaultBoldFont, 6), 700);
  EXPECT_EQ(defaultBoldFont.substr(14), std::string("\x05\x00"
                                                    "Arial",
                                                    7));

  for (int s = 0; s < 2; ++s) ExpectIndexFindsEveryRow(p, s);

  // Row 1, column 0 holds the time added with the system-colour style.
  const std::string& timeXf = p.XfOf(0, 1, 0);
  EXPECT_EQ(p.Rgb(Get16(timeXf, 18) & 0x7F), 0x0066CCu) << "the system colour's usual value";
  // Bits 4 to 6 of XF byte 6 hold the vertical alignment, where 1 is centred.
  EXPECT_EQ((static_cast<uint8_t>(timeXf[6]) >> 4) & 7, 1) << "centred vertically";
}

// Reads the shared string table apart from the writer: the option byte again at
// the start of each CONTINUE that goes on with a string, never half a
// character or half a surrogate pair at a record's end.
struct SstString {
  // The string in UTF-16 units, to compare against Utf16Of of the text written.
  std::u16string Text;
  // Starts at 1 and grows with each CONTINUE the characters go on into.
  int Records;  // how many records it spans
};
// Walks the string table record and the CONTINUE records after it, one string at a time. It throws
// std::runtime_error when the layout breaks a rule, and ends by checking that EXTSST follows.
std::vector<SstString> DecodeSst(const std::vector<Record>& globals) {
  size_t r = 0;
  while (globals.at(r).Type != 0x00FC) ++r;
  const std::string* data = &globals[r].Data;
  // Skips the two 4-byte counts. The unique count at offset 4 is how many strings follow.
  size_t at = 8;
  const uint32_t unique = Get32(*data, 4);
  // Moves to the next record, which must be CONTINUE, and restarts at its first byte. A string
  // that starts a record begins with its own count, so no option byte is read here.
  auto nextRecord = [&] {
    ++r;
    if (globals.at(r).Type != 0x003C) throw std::runtime_error("table goes on in a non-CONTINUE");
    data = &globals[r].Data;
    at = 0;
  };
  std::vector<SstString> out;
  for (uint32_t i = 0; i < unique; ++i) {
    // A string whose header would start exactly at a record's end begins in the next record.
    if (at == data->size()) nextRecord();
    const uint16_t count = Get16(*data, at);
    uint8_t options = static_cast<uint8_t>(data->at(at + 2));
    if (options & ~1) throw std::runtime_error("rich text or phonetic flags set");
    at += 3;
    // Each string starts in one record.
    SstString s{u"", 1};
    while (s.Text.size() < count) {
      if (at == data->size()) {
        // A string's header may not end a record with none of its characters after it.
        if (s.Text.empty()) throw std::runtime_error("first character apart from the header");
        // A high surrogate as the last unit means the pair was cut between records.
        if (s.Text.back() >= 0xD800 && s.Text.back() <= 0xDBFF)
          throw std::runtime_error("surrogate pair split");
        nextRecord();
        // A CONTINUE that carries on a string begins with a fresh option byte. The character width
        // may change there, for example from one byte to two.
        options = static_cast<uint8_t>(data->at(at++));
        ++s.Records;
      }
      const size_t width = (options & 1) ? 2 : 1;
      // How many whole characters this record still holds, capped at what the string still needs.
      // For example, with 7 bytes left, width 2 and 100 units to go, n = 3.
      const size_t n = std::min<size_t>((data->size() - at) / width, count - s.Text.size());
      // In that example one odd byte is left over while the string goes on, which means a
      // character was split across records.
      if (n < count - s.Text.size() && (data->size() - at) % width != 0)
        throw std::runtime_error("character split");
      for (size_t k = 0; k < n; ++k)
        s.Text.push_back(width == 2 ? Get16(*data, at + 2 * k)
                                    : static_cast<uint8_t>(data->at(at + k)));
      at += n * width;
    }
    out.push_back(s);
  }
  // After the last string, the record must be used up exactly and EXTSST must come next.
  if (at != data->size() || globals.at(r + 1).Type != 0x00FF)
    throw std::runtime_error("table not followed by EXTSST");
  return out;
}

// One text per row in column 0, so row i holds texts[i] for both readers.
Parsed WriteTexts(const std::vector<std::string>& texts, const fs::path& file) {
  Workbook book;
  Sheet& sheet = book.AddSheet("טקסטים");
  for (const std::string& t : texts) {
    sheet.AddRow();
    sheet.AddText(t);
  }
  WriteXls(book, file);
  return Parse(file);
}

// Repeats the alphabet line until Utf8Length reaches chars, then Utf8Left keeps exactly that many.
std::string Hebrew(size_t chars) {
  std::string s;
  while (Utf8Length(s) < chars) s += "אבגדהוזחטיכלמנסעפצקרשת ";
  return Utf8Left(s, chars);
}

TEST_F(XlsWriterTest, ManyAndLongStringsCrossContinueRecordsIntact) {
  // Each text carries its own number, so all differ. The string table then has exactly
  // texts.size() entries, whether or not equal strings would share one.
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i)
    texts.push_back(i % 3 == 0   ? "row " + std::to_string(i)
                    : i % 3 == 1 ? "שורה " + std::to_string(i) + " של הלוח"
                                 : "Mixed ח" + std::to_string(i));
  // The index the long Hebrew text gets when pushed next.
  const size_t longHebrew = texts.size();
  // 4000 two-byte characters are 8000 bytes, which together with the strings before it must spill
  // into a second record, as checked below.
  texts.push_back(Hebrew(4000));
  texts.push_back(std::string(8000, 'L') + "é");
  // Pairs of UTF-16 units, after texts of every length so that some record
  // ends where half a pair would fall.
  for (int k = 1; k <= 8; ++k) {
    texts.push_back(std::string(k, 'x'));
    std::string clefs;
    // Each clef is 4 bytes in UTF-8 and one surrogate pair in UTF-16, 1500 + 7k pairs for each k.
    for (int n = 0; n < 1500 + 7 * k; ++n) clefs += "\xF0\x9D\x84\x9E";  // U+1D11E
    texts.push_back(clefs);
  }
  const fs::path file = folder_ / "strings.xls";
  const Parsed p = WriteTexts(texts, file);
  const std::vector<SstString> sst = DecodeSst(p.globals);
  ASSERT_EQ(sst.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i)
    ASSERT_EQ(sst[i].Text, Utf16Of(texts[i])) << "string " << i;
  EXPECT_EQ(sst[longHebrew].Records, 2) << "the long Hebrew text crosses a record boundary";

  FreeXl xl(file);
  ASSERT_EQ(xl.status, FREEXL_OK);
  xl.Select(0);
  for (size_t i = 0; i < texts.size(); ++i)
    ASSERT_EQ(xl.Cell(static_cast<unsigned>(i), 0), "text:" + texts[i]) << "row " << i;
}

// libfreexl reads a string over two records at most: this one only with the
// test's own reader.
TEST_F(XlsWriterTest, AStringOverThreeRecordsIsIntact) {
  // 9200 two-byte characters are 18400 bytes, more than two records' 8224 bytes each (16448), so
  // the string needs at least three records.
  const std::vector<std::string> texts = {"a", Hebrew(9200), "b"};
  const std::vector<SstString> sst = DecodeSst(WriteTexts(texts, folder_ / "long.xls").globals);
  ASSERT_EQ(sst.size(), 3u);
  EXPECT_EQ(sst[1].Records, 3);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(sst[i].Text, Utf16Of(texts[i])) << i;
}

// 24 sheets of 2500 rows by 10 columns, 600,000 cells, to pass the size the header's DIFAT covers.
TEST_F(XlsWriterTest, AWorkbookOfManyMegabytesNeedsDifatSectorsAndReadsBack) {
  Workbook book;
  std::vector<std::string> pool;
  // A pool of 500 texts reused across cells, so the cell records rather than the string table make
  // the file large.
  for (int i = 0; i < 500; ++i) pool.push_back("זמן " + std::to_string(i));
  constexpr int kSheets = 24, kRows = 2500, kCols = 10;
  for (int s = 0; s < kSheets; ++s) {
    Sheet& sheet = book.AddSheet("מקום " + std::to_string(s));
    for (int r = 0; r < kRows; ++r) {
      sheet.AddRow();
      for (int c = 0; c < kCols; ++c) {
        if (c % 2)
          sheet.AddText(pool[(s + r + c) % pool.size()]);
        else
          sheet.AddNumber(s * 100000 + r * 10 + c);
      }
    }
  }
  const fs::path file = folder_ / "big.xls";
  WriteXls(book, file);
  // The header lists 109 FAT sectors, each covering 128 sectors of 512 bytes: 109 × 65536 =
  // 7,143,424 bytes. A file over 7,500,000 bytes therefore needs at least one DIFAT sector.
  EXPECT_GT(fs::file_size(file), 7'500'000u);
  EXPECT_GE(xls_test::ReadCompoundFile(file).DifatSectors, 1u);
  const Parsed p = Parse(file);
  for (int s = 0; s < kSheets; ++s) ExpectIndexFindsEveryRow(p, s);

  FreeXl xl(file);
  ASSERT_EQ(xl.status, FREEXL_OK);
  ASSERT_EQ(xl.Info(FREEXL_BIFF_SHEET_COUNT), static_cast<unsigned>(kSheets));
  // Reads every cell of the first sheet, the middle sheet (12) and the last sheet (23) through
  // libfreexl.
  for (int s : {0, kSheets / 2, kSheets - 1}) {
    SCOPED_TRACE("sheet " + std::to_string(s));
    EXPECT_EQ(xl.SheetName(static_cast<unsigned short>(s)), "מקום " + std::to_string(s));
    xl.Select(static_cast<unsigned short>(s));
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        // Odd columns hold pool texts and even columns the number s·100000 + r·10 + c, as written
        // above.
        const std::string expected = c % 2 ? "text:" + pool[(s + r + c) % pool.size()]
                                           : "number:" + std::to_string(s * 100000 + r * 10 + c);
        ASSERT_EQ(xl.Cell(r, static_cast<unsigned short>(c)), expected) << r << "," << c;
      }
  }
}

// Each sheet's page setup: WSBOOL's fit-to-page flag, SETUP (paper, scale,
// pages across and down, orientation, page order), HCENTER, and a built-in
// Print_Titles name over the workbook's own sheet (SUPBOOK, EXTERNSHEET) for
// the rows and columns on every page: a 3-D area of whole rows, of whole
// columns, or both in a union.
TEST_F(XlsWriterTest, PageSetupAndTitlesPrintedOnEveryPageAreInTheFile) {
  // Writes one sheet per case of PageSetupCases and checks each sheet's records against its case.
  Workbook book;
  AddPageSetupSheets(book);
  const fs::path file = folder_ / "pages.xls";
  WriteXls(book, file);
  const Parsed p = Parse(file);
  const auto& cases = PageSetupCases();
  ASSERT_EQ(p.sheets.size(), cases.size());

  // One SUPBOOK for the workbook itself, whose first field is the sheet count.
  const auto supBook = p.Of(-1, 0x01AE);
  ASSERT_EQ(supBook.size(), 1u);
  EXPECT_EQ(Get16(supBook[0]->Data, 0), cases.size());
  EXPECT_EQ(Get16(supBook[0]->Data, 2), 0x0401) << "the workbook itself";
  const auto externSheet = p.Of(-1, 0x0017);
  ASSERT_EQ(externSheet.size(), 1u);
  // EXTERNSHEET data: a 2-byte count, then 6 bytes per reference. The code reads bytes 2 and 4 of
  // each entry as the first and last sheet.
  const std::string& refs = externSheet[0]->Data;
  // Print_Area and Print_Titles by the sheet's 1-based index.
  std::map<int, const Record*> areas, titles;
  // Each NAME must be built in (0x0020), with a one-character name at byte 15. Code 0x06 goes to
  // areas and 0x07 to titles, keyed by the 1-based sheet index at offset 8.
  for (const Record* name : p.Of(-1, 0x0018)) {
    ASSERT_EQ(Get16(name->Data, 0), 0x0020) << "built in";
    ASSERT_EQ(static_cast<uint8_t>(name->Data[3]), 1);
    const uint8_t code = static_cast<uint8_t>(name->Data.at(15));
    ASSERT_TRUE(code == 0x06 || code == 0x07) << int{code};
    (code == 0x06 ? areas : titles)[Get16(name->Data, 8)] = name;
  }

  for (size_t i = 0; i < cases.size(); ++i) {
    const PageSetupCase& c = cases[i];
    SCOPED_TRACE(c.Name);
    // Only a setup that differs from the default PageSetup{} gives a SETUP record.
    const bool set = !(c.Setup == PageSetup{});
    // Fitting to pages applies when pages wide is set and no readable point size is asked for.
    const bool fits = c.Setup.FitPagesWide > 0 && c.Setup.ReadablePoints == 0;
    const auto wsBool = p.Of(static_cast<int>(i), 0x0081);
    ASSERT_EQ(wsBool.size(), 1u);
    EXPECT_EQ((Get16(wsBool[0]->Data, 0) & 0x0100) != 0, fits);
    const auto setup = p.Of(static_cast<int>(i), 0x00A1);
    ASSERT_EQ(setup.size(), set ? 1u : 0u);
    if (set) {
      const std::string& d = setup[0]->Data;
      EXPECT_EQ(Get16(d, 0), 9) << "A4";
      EXPECT_EQ(Get16(d, 2), c.ScaleXls);
      EXPECT_EQ(Get16(d, 6), fits ? c.Setup.FitPagesWide : 0);
      EXPECT_EQ(Get16(d, 8), fits ? c.Setup.FitPagesTall : 0);
      EXPECT_EQ(Get16(d, 10) & 0x0004, 0) << "paper, scale and orientation given";
      // The portrait bit, 0x0002, is clear exactly for landscape cases.
      EXPECT_EQ((Get16(d, 10) & 0x0002) == 0, c.Landscape);
      EXPECT_EQ((Get16(d, 10) & 0x0001) != 0, c.Setup.AcrossThenDown) << "pages across, then down";
      const auto center = p.Of(static_cast<int>(i), 0x0083);
      ASSERT_EQ(center.size(), 1u);
      EXPECT_EQ(Get16(center[0]->Data, 0), c.Setup.CenterHorizontally ? 1 : 0);
      // LEFTMARGIN and RIGHTMARGIN, inches.
      for (const uint16_t type : {0x0026, 0x0027}) {
        const auto margin = p.Of(static_cast<int>(i), type);
        ASSERT_EQ(margin.size(), 1u);
        // An exact comparison: the margin must be stored as the same double.
        EXPECT_EQ(xls_test::GetF64(margin[0]->Data, 0), c.Setup.SideMarginInches);
      }
    }
    // HORIZONTALPAGEBREAKS: the rows that begin a page, each across every column.
    const std::vector<int> breaks = PlanPrint(book, book.Sheets()[i], {10, 17}).RowBreaks;
    EXPECT_EQ(breaks.empty(), !c.Setup.EvenPagesDown);
    const auto breakRecords = p.Of(static_cast<int>(i), 0x001B);
    ASSERT_EQ(breakRecords.size(), breaks.empty() ? 0u : 1u);
    if (!breaks.empty()) {
      const std::string& d = breakRecords[0]->Data;
      ASSERT_EQ(Get16(d, 0), breaks.size());
      // A 2-byte count, then per break 6 bytes: the row, first column 0, last column 255.
      ASSERT_EQ(d.size(), 2 + 6 * breaks.size());
      for (size_t b = 0; b < breaks.size(); ++b) {
        EXPECT_EQ(Get16(d, 2 + 6 * b), breaks[b]);
        EXPECT_EQ(Get16(d, 4 + 6 * b), 0);
        EXPECT_EQ(Get16(d, 6 + 6 * b), 255);
      }
    }
    // HEADER and FOOTER: a count of characters, the option byte, the characters.
    for (const auto& [type, text] :
         {std::pair{uint16_t{0x0014}, c.Setup.Header}, std::pair{uint16_t{0x0015}, c.Setup.Footer}}) {
      const auto records = p.Of(static_cast<int>(i), type);
      ASSERT_EQ(records.size(), text.empty() ? 0u : 1u);
      if (text.empty()) continue;
      const std::string& d = records[0]->Data;
      const std::u16string chars = Utf16Of(text);
      ASSERT_EQ(Get16(d, 0), chars.size());
      ASSERT_EQ(d[2], '\x01') << "two bytes a character: the text has Hebrew";
      ASSERT_EQ(d.size(), 3 + 2 * chars.size());
      // PageTitle reads the same characters back from data byte 3, past the count and option byte.
      EXPECT_EQ(p.PageTitle(static_cast<int>(i), type), chars);
    }
    // The cells printed: a 3-D area over the sheet's rows and columns.
    const auto area = areas.find(static_cast<int>(i) + 1);
    ASSERT_EQ(area != areas.end(), c.Setup.CellsOnly);
    if (area != areas.end()) {
      const std::string& a = area->second->Data;
      // Formula length 11: a 3-D area token, a 2-byte reference, and four 2-byte row and column
      // bounds, starting at offset 16.
      ASSERT_EQ(Get16(a, 4), 11);
      EXPECT_EQ(static_cast<uint8_t>(a[16]), 0x3B);
      // The reference's first sheet in EXTERNSHEET must be this sheet, i.
      EXPECT_EQ(Get16(refs, 2 + 6 * Get16(a, 17) + 2), i);
      EXPECT_EQ(Get16(a, 19), 0);
      EXPECT_EQ(Get16(a, 21), c.Rows - 1);
      EXPECT_EQ(Get16(a, 23), 0);
      EXPECT_EQ(Get16(a, 25), c.Columns - 1);
    }
    const auto title = titles.find(static_cast<int>(i) + 1);
    const int rows = c.Setup.RepeatRows, columns = c.Setup.RepeatColumns;
    ASSERT_EQ(title != titles.end(), rows > 0 || columns > 0);
    if (title == titles.end()) continue;
    const std::string& n = title->second->Data;
    // The option byte for the name's one built-in character.
    EXPECT_EQ(n[14], '\0') << "one-byte characters";
    const std::string formula = n.substr(16);
    ASSERT_EQ(Get16(n, 4), formula.size());
    // Each area: the token, the reference, the first and last row and column.
    struct Area {
      int First, Last, FirstCol, LastCol;
    };
    std::vector<Area> areas;
    size_t at = 0;
    if (rows > 0 && columns > 0) {
      // 26 bytes: the 0x29 token with its 2-byte length, two 11-byte areas, and the 1-byte union.
      // That gives 3 + 22 + 1, with the length counting 22 + 1 = 23.
      ASSERT_EQ(formula.size(), 26u);
      EXPECT_EQ(static_cast<uint8_t>(formula[0]), 0x29) << "a reference expression";
      EXPECT_EQ(Get16(formula, 1), 23) << "of two areas and their union";
      EXPECT_EQ(static_cast<uint8_t>(formula[25]), 0x10) << "the union";
      at = 3;
    } else {
      ASSERT_EQ(formula.size(), 11u);
    }
    // Steps through 11-byte areas. In the 26-byte case it reads at 3 and 14, then stops at 25, the
    // union byte.
    for (; at + 11 <= formula.size(); at += 11) {
      EXPECT_EQ(static_cast<uint8_t>(formula[at]), 0x3B) << "a 3-D area";
      const uint16_t ref = Get16(formula, at + 1);
      EXPECT_EQ(Get16(refs, 2 + 6 * ref + 2), i);
      EXPECT_EQ(Get16(refs, 2 + 6 * ref + 4), i);
      areas.push_back({Get16(formula, at + 3), Get16(formula, at + 5), Get16(formula, at + 7), Get16(formula, at + 9)});
    }
    size_t a = 0;
    if (columns > 0) {  // whole columns first, absolute
      ASSERT_LT(a, areas.size());
      EXPECT_EQ(areas[a].First, 0);
      // Rows 0 to 0xFFFF cover every row, so the columns repeat on every page.
      EXPECT_EQ(areas[a].Last, 0xFFFF);
      EXPECT_EQ(areas[a].FirstCol, 0);
      EXPECT_EQ(areas[a].LastCol, columns - 1);
      ++a;
    }
    if (rows > 0) {
      ASSERT_LT(a, areas.size());
      EXPECT_EQ(areas[a].First, 0);
      EXPECT_EQ(areas[a].Last, rows - 1);
      EXPECT_EQ(areas[a].FirstCol, 0);
      // Columns 0 to 0xFF cover all 256 columns for the repeated rows.
      EXPECT_EQ(areas[a].LastCol, 0xFF);
      ++a;
    }
    // No area beyond the ones the case asks for.
    EXPECT_EQ(a, areas.size());
    ExpectIndexFindsEveryRow(p, static_cast<int>(i));
  }
  FreeXl xl(file);
  ASSERT_EQ(xl.status, FREEXL_OK);
  xl.Select(3);
  // libfreexl still reads the file: row 29, column 38 of the fourth sheet must hold 2938.
  EXPECT_EQ(xl.Cell(29, 38), "number:2938");
}

// The bound the exports check the 2 GB by holds for a sheet of every cell
// kind, each cell written, and is not loose by more than the sheet's fixed records.
TEST_F(XlsWriterTest, TheSizeBoundOfASheetHolds) {
  // Two text columns and four number kinds. Cells of the non-text kinds are written with
  // AddNumber.
  const std::vector<CellKind> kinds = {CellKind::Text, CellKind::Date, CellKind::Number, CellKind::Time,
                                       CellKind::TimeSec, CellKind::Text};
  Workbook book;
  Sheet& sheet = book.AddSheet("גבול");
  constexpr int kRows = 1000;
  for (int r = 0; r < kRows; ++r) {
    sheet.AddRow();
    for (size_t c = 0; c < kinds.size(); ++c) {
      if (kinds[c] == CellKind::Text)
        sheet.AddText("טקסט " + std::to_string(r % 7));
      else
        sheet.AddNumber(r);
      // Set on every row, so each column keeps its last width, 60 + c pixels.
      sheet.SetColumnWidth(static_cast<int>(c), 60.0 + c);
    }
  }
  // The longest page header and footer.
  PageSetup page{1, 0, PageOrientation::Fitting, false, 1};
  // 255 characters, the most a footer may hold according to the error test below.
  page.Header = Repeat("א", 255);
  page.Footer = page.Header;
  sheet.SetPageSetup(page);
  const fs::path file = folder_ / "bound.xls";
  WriteXls(book, file);
  const Parsed p = Parse(file);
  size_t bytes = 0;
  // Every record with its 4-byte header, BOF through EOF.
  for (const Record& r : p.sheets[0]) bytes += 4 + r.Data.size();
  const uint64_t bound = XlsSheetBytesAtMost(kinds, kRows);
  EXPECT_LE(bytes, bound);
  // The bound may exceed the real size by at most 512 bytes plus 6 for each possible page break.
  EXPECT_GE(bytes + 512 + 6 * kMaxRowBreaks, bound) << "loose by the fixed records and the page breaks not set";
}

// A workbook written a sheet at a time, each sheet's cells dropped once it is
// in, gives the file of the workbook written whole.
TEST_F(XlsWriterTest, SheetsWrittenOneAtATimeGiveTheFileOfTheWholeBook) {
  // 70 rows by 5 columns per sheet, alternating numbers and texts, with one page setup.
  auto fill = [](Workbook& book, int s) -> Sheet& {
    Sheet& sheet = book.AddSheet("מקום " + std::to_string(s));
    for (int r = 0; r < 70; ++r) {
      sheet.AddRow();
      for (int c = 0; c < 5; ++c) {
        if (c % 2)
          sheet.AddText("טקסט " + std::to_string((r + s) % 13));
        else
          sheet.AddNumber(s * 1000 + r * 10 + c);
      }
    }
    sheet.SetPageSetup({1, 0, PageOrientation::Fitting, false, 1});
    return sheet;
  };
  Workbook whole;
  for (int s = 0; s < 4; ++s) fill(whole, s);
  WriteXls(whole, folder_ / "whole.xls");
  const fs::path file = folder_ / "streamed.xls";
  // Hands each sheet to done as soon as it is filled, then expects its rows to be gone.
  const auto build = [&](Workbook& book, const SheetDone& done) {
    for (int s = 0; s < 4; ++s) {
      Sheet& sheet = fill(book, s);
      done(sheet);
      EXPECT_TRUE(sheet.Rows().empty()) << "dropped once written";
    }
    return true;
  };
  ASSERT_EQ(SaveWorkbookAsBuilt(file, nullptr, build), SaveResult::Saved);
  // The two files must match byte for byte.
  EXPECT_EQ(ReadFile(file), ReadFile(folder_ / "whole.xls"));
  FreeXl xl(file);
  ASSERT_EQ(xl.status, FREEXL_OK);
  xl.Select(3);
  // (69 + 3) % 13 = 7 gives the text, and the number is 3·1000 + 69·10 + 4 = 3694.
  EXPECT_EQ(xl.Cell(69, 3), "text:טקסט 7");
  EXPECT_EQ(xl.Cell(69, 4), "number:3694");
}

// Each case must throw SheetWriteError while the earlier file stays "old" and no other file is
// left in the folder.
TEST_F(XlsWriterTest, WhatAnXlsSheetCannotHoldIsAnErrorAndKeepsTheOldFile) {
  struct Case {
    const char* name;
    void (*fill)(Workbook&);
  };
  const Case cases[] = {
      {"no sheets", [](Workbook&) {}},
      {"65,537 rows",
       [](Workbook& b) {
         Sheet& s = b.AddSheet("a");
         // One row past the 65536 a sheet can hold.
         for (int r = 0; r < 65537; ++r) s.AddRow();
       }},
      {"257 columns",
       [](Workbook& b) {
         Sheet& s = b.AddSheet("a");
         for (int c = 0; c < 257; ++c) s.AddNumber(c);
       }},
      {"a width past column 256", [](Workbook& b) { b.AddSheet("a").SetColumnWidth(256, 10); }},
      {"a merge past column 256", [](Workbook& b) { b.AddSheet("a").Merge(0, 250, 0, 256); }},
      {"a text over 32,767 characters",
       [](Workbook& b) { b.AddSheet("a").AddText(std::string(32768, 'a')); }},
      {"a page footer over 255 characters",
       [](Workbook& b) {
         PageSetup page;
         page.Footer = Repeat("א", 256);
         b.AddSheet("a").SetPageSetup(page);
       }},
  };
  const fs::path file = folder_ / "keep.xls";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    { std::ofstream(file, std::ios::binary) << "old"; }
    Workbook book;
    c.fill(book);
    EXPECT_THROW(SaveWorkbook(book, file, nullptr), SheetWriteError);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(FilesIn(folder_), 1u);
  }
  // The largest sheet does fit, with the longest footer.
  Workbook book;
  Sheet& s = book.AddSheet("a");
  // Exactly 65536 rows and 256 columns, the largest that must save.
  for (int r = 0; r < 65536; ++r) s.AddRow();
  for (int c = 0; c < 256; ++c) s.AddNumber(c);
  PageSetup page;
  page.Footer = Repeat("א", 255);
  s.SetPageSetup(page);
  EXPECT_NO_THROW(SaveWorkbook(book, file, nullptr));
}

TEST(XlsPalette, KeepsDefaultColoursInPlaceAndSharesTheNearestPastFiftySix) {
  std::vector<SheetColor> colors = {0xFFFFFF, 0x000000};
  // Adds 58 distinct colours after white and black, 60 in all, four more than the 56 palette
  // slots.
  for (int i = 0; i < 58; ++i) colors.push_back(0x110000u | static_cast<SheetColor>(4 * i + 1));
  const xls::XlsPalette palette(colors);
  xls::BiffBuffer out;
  palette.Append(out);
  const std::string record(reinterpret_cast<const char*>(out.Data()), out.Size());
  // After the 4-byte record header, the first field counts the slots: always 56.
  ASSERT_EQ(Get16(record, 4), 56);
  auto slot = [&record](uint16_t index) {
    // Slot 8 starts at byte 6. Bytes are read low to high, giving the 0x00BBGGRR SheetColor form.
    const size_t at = 6 + 4 * (index - 8);
    return static_cast<SheetColor>(static_cast<uint8_t>(record[at]) |
                                   static_cast<uint8_t>(record[at + 1]) << 8 |
                                   static_cast<uint8_t>(record[at + 2]) << 16);
  };
  // Black and white keep their default slots, 8 and 9.
  EXPECT_EQ(palette.IndexOf(0x000000), 8);
  EXPECT_EQ(palette.IndexOf(0xFFFFFF), 9);
  std::set<uint16_t> used = {8, 9};
  // The other 54 colours that fit each get an exact slot of their own.
  for (size_t i = 2; i < 56; ++i) {
    const uint16_t index = palette.IndexOf(colors[i]);
    EXPECT_EQ(slot(index), colors[i]);
    EXPECT_TRUE(used.insert(index).second) << "colour " << i << " has a slot of its own";
  }
  auto distance = [](SheetColor a, SheetColor b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  // Each of the four extra colours must map to a slot whose squared channel distance is no larger
  // than that of any of the 56 slots.
  for (size_t i = 56; i < colors.size(); ++i) {
    const uint16_t index = palette.IndexOf(colors[i]);
    for (uint16_t other = 8; other < 64; ++other)
      EXPECT_LE(distance(slot(index), colors[i]), distance(slot(other), colors[i])) << i;
  }
}

}  // namespace
}  // namespace tov
