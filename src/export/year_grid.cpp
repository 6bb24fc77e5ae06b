#include "export/year_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/month_names.h"
#include "export/day_predicates.h"
#include "export/year_table.h"
#include "learning/bavli_daf.h"
#include "learning/bavli_weekly.h"
#include "learning/text_replace.h"
#include "learning/yerushalmi_daf.h"
#include "learning/yerushalmi_oz.h"
#include "platform/file_names.h"
#include "platform/sheet/text_extent.h"

namespace tov {

const std::array<TGridCommand, 7> GridCommands = {{
    {999, "N25", "לוח שנת לימודים", "שנת לימודים ", "שנת לימודים ", "לוח שנת לימודים ", 0, 12, nullptr},
    {1, "N29", "לוח שנתי מתשרי עד אלול", "לוח שנתי ", "שנת לימודים ", "לוח שנתי ", 1, 13, nullptr},
    {2, "k2", "לוח שנתי מאלול עד אלול", "לוז שנתי ", "לו\"ז  שנתי ", "לו\"ז שנתי ", 0, 13, nullptr},
    {11, "k1", "לוח שנתי דף היומי בבלי", "דף היומי בבלי שנתי ", "דף היומי בבלי ", "לוח הדף היומי בבלי ", 1, 13,
     &GetBavliDaf},
    {12, "N33", "לוח שנתי דף שבועי בבלי", "דף  שבועי בבלי שנתי ", "דף שבועי בבלי ", "לוח דף שבועי בבלי ", 1, 13,
     &GetBavliWeekly},
    {13, "N34", "לוח שנתי דף היומי ירושלמי", "דף היומי ירושלמי שנתי ", "דף היומי ירושלמי ", "לוח הדף היומי ירושלמי ",
     1, 13, &GetYerushalmiDaf},
    {14, "N35", "לוח שנתי דף היומי ירושלמי עוז והדר", "דף היומי ירושלמי עוז והדר שנתי ", "דף היומי ירושלמי עוז והדר ",
     "לוח הדף היומי ירושלמי עוז והדר ", 1, 13, &GetYerushalmiOz},
}};

const TGridCommand* FindGridCommand(int tag) {
  for (const TGridCommand& c : GridCommands)
    if (c.Tag == tag) return &c;
  return nullptr;
}

size_t TMonthGrid::Slot(int month, int row, int weekday) {
  if (month < 0 || month >= kMonths || row < 1 || row > kRows || weekday < 1 || weekday > kDays)
    throw std::out_of_range("month grid slot [" + std::to_string(month) + ", " + std::to_string(row) + ", " +
                            std::to_string(weekday) + "]");
  return static_cast<size_t>((month * kRows + row - 1) * kDays + weekday - 1);
}

int IndexOfFirstElul(const THDateArray& prevYearDays) {
  for (size_t i = 0; i < prevYearDays.size(); ++i)
    if (prevYearDays[i].HMonth == kElul && prevYearDays[i].HDay == 1) return static_cast<int>(i);
  return -1;
}

TMonthGrid FillMonthGrid(const THDateArray& prevYearDays, const THDateArray& yearDays) {
  TMonthGrid grid;
  int row = 1;
  const int firstElul = IndexOfFirstElul(prevYearDays);
  if (firstElul >= 0) {
    for (size_t i = static_cast<size_t>(firstElul); i < prevYearDays.size(); ++i) {
      const THDateRec& d = prevYearDays[i];
      grid.At(0, row, d.DayOfWeek) = d;
      if (d.DayOfWeek == kSaturday) ++row;
    }
  }
  for (const THDateRec& d : yearDays) {
    if (d.HDay == 1) row = 1;
    grid.At(d.HMonth, row, d.DayOfWeek) = d;
    if (d.DayOfWeek == kSaturday) ++row;
  }
  return grid;
}

int MonthBlockRows(const TMonthGrid& grid, int month) {
  return grid.At(month, 1, kSaturday).HDay == 1 && grid.At(month, 6, kSunday).HDay == 30 ? 6 : 5;
}

std::string GridMonthName(int month, bool leap) {
  static const char* const kNames[14] = {"אלול", "תשרי", "חשוון", "כסלו", "טבת", "שבט", "אדר",
                                         "אדר ב", "ניסן", "אייר", "סיוון", "תמוז", "אב", "אלול"};
  if (month < 0 || month > 13) throw std::out_of_range("month block " + std::to_string(month));
  if (month == kAdar && leap) return "אדר א";
  return kNames[month];
}

std::string ShortenedHoliday(std::string_view holiday) {
  std::string text(holiday);
  if (text.find("שואלים") != std::string::npos) text.clear();
  if (text.find("שמחת תורה") != std::string::npos) text = "שמיני עצרת";
  ReplaceFirst(text, "דשביעי", "שביעי");
  ReplaceFirst(text, "דחוה\"מ פסח", "דחוה\"מ");
  ReplaceFirst(text, "דחוה\"מ סוכות", "דחוה\"מ");
  ReplaceFirst(text, " - ", " ");
  return text;
}

SheetColor GridDayColour(const THDateRec& day, const TYearXLRec& style) {
  SheetColor colour = style.J2;
  // The kinds the year builder records with the texts: the festivals with
  // their Chol HaMoed, Chanukah's eight days, Purim and Shushan Purim (not
  // Purim Katan), and the fasts with their own end.
  if (day.Kinds.Has(DayKind::Festival) || day.Kinds.Has(DayKind::CholHaMoed)) colour = style.I1;
  if (day.HMonth == kShevat && day.HDay == 15) colour = style.I4;
  if (day.Kinds.Has(DayKind::Chanukah)) colour = style.I2;
  if (day.Kinds.Has(DayKind::Purim) || day.Kinds.Has(DayKind::ShushanPurim)) colour = style.I3;
  if (IsFastDay(day)) colour = style.I5;
  if (day.DayOfWeek == kSaturday) colour = style.H1;
  return colour;
}

std::string GregorianMonthsText(const TMonthGrid& grid, int month) {
  // (year, month) of every day, in date order.
  std::vector<std::pair<int, int>> months;
  std::vector<const THDateRec*> days;
  for (int row = 1; row <= TMonthGrid::kRows; ++row)
    for (int wd = 1; wd <= TMonthGrid::kDays; ++wd)
      if (const THDateRec& d = grid.At(month, row, wd); d.HDay != 0) days.push_back(&d);
  std::sort(days.begin(), days.end(), [](const THDateRec* a, const THDateRec* b) { return a->Date < b->Date; });
  for (const THDateRec* d : days)
    if (months.empty() || months.back() != std::pair{d->GYear, d->GMonth}) months.emplace_back(d->GYear, d->GMonth);
  std::string text;
  for (const auto& [y, m] : months) {
    if (!text.empty()) text += "-";
    text += GregorianMonthNameHe(m);
  }
  return text;
}

namespace {

// The most a spreadsheet takes: a column of 255 characters of the default
// font (7 pixels and 5 of padding), fonts of 1 to 409 points.
constexpr double kMaxColumnPixels = 255 * 7 + 5;
constexpr double kMinFontPoints = 1;

constexpr double kMonthColumnPixels = 30;
constexpr double kDayNumberPixels = 35;
constexpr int kDayColumns = 21;

class GridWriter {
public:
  GridWriter(Workbook& book, const TGridCommand& command, const TGridYear& year, const TYearXLRec& style)
      : book_(book),
        command_(command),
        year_(year),
        s_(style),
        leap_(IsHebrewLeapYear(year.Year)),
        lead_(style.ENames ? 2 : 1),
        weekdayLine_{static_cast<LineStyle>(ClampBelow15(style.LStyle)), style.L1},
        monthLine_{static_cast<LineStyle>(ClampBelow15(style.MStyle)), style.M1},
        detailsPixels_(std::min<double>(style.GW, kMaxColumnPixels)),
        grid_(FillMonthGrid(year.PrevYearDays, year.YearDays)),
        sheet_(book.AddSheet(command.SheetWord + StripQuote(year.Letters))) {}

  void Write() {
    // A wall calendar: the whole year on one sheet of paper.
    sheet_.SetPrintOnOnePage(true);
    TitleRow();
    WeekdayRow();
    for (int m = command_.FirstMonth; m <= command_.LastMonth; ++m) {
      if (m == kAdarII && !leap_) continue;
      MonthBlock(m, GridMonthName(m, leap_));
    }
  }

private:
  static CellStyle Text(const std::string& font, uint8_t size, SheetColor colour, SheetColor fill) {
    CellStyle c;
    c.FontName = font;
    c.FontSize = std::max<double>(size, kMinFontPoints);
    c.HasFontColor = true;
    c.FontColor = colour;
    c.HasFill = true;
    c.Fill = fill;
    c.Horizontal = HAlign::Center;
    return c;
  }
  // Readers keep the height a row is given: a row of a larger font is made
  // tall enough for it.
  static double RowPixelsForFont(uint8_t points) {
    return std::round(RowPixelsForLines(1, std::max<double>(points, kMinFontPoints)));
  }
  static CellStyle Centred(CellStyle c) {
    c.Vertical = VAlign::Center;
    return c;
  }
  static CellStyle FillOnly(SheetColor fill) {
    CellStyle c;
    c.HasFill = true;
    c.Fill = fill;
    return c;
  }
  // A cell spanning `columns` columns of its row: the cells it covers are Empty.
  void Span(int columns) {
    const int row = sheet_.CurrentRow(), col = sheet_.NextColumn() - 1;
    sheet_.Merge(row, col, row, col + columns - 1);
    for (int i = 1; i < columns; ++i) sheet_.AddEmpty();
  }

  void TitleRow() {
    sheet_.AddRow();
    for (int i = 0; i < lead_; ++i) sheet_.AddText(" ", book_.AddStyle(FillOnly(s_.A1)));
    sheet_.SetRowHeight(RowPixelsForFont(s_.AFS));
    sheet_.AddText(command_.TitleWord + year_.Letters, book_.AddStyle(Text(s_.AFN, s_.AFS, s_.A2, s_.A1)));
    Span(kDayColumns);
  }

  void WeekdayRow() {
    sheet_.AddRow();
    for (int i = 0; i < lead_; ++i) sheet_.AddText(" ", book_.AddStyle(FillOnly(s_.B1)));
    sheet_.SetRowHeight(RowPixelsForFont(s_.Bfs));
    const StyleId style = book_.AddStyle(Text(s_.BFN, s_.Bfs, s_.B2, s_.B1));
    for (int wd = kSunday; wd <= kSaturday; ++wd) {
      sheet_.SetColumnWidth(sheet_.NextColumn(), kDayNumberPixels);
      sheet_.AddText(HebrewWeekdayName(static_cast<Weekday>(wd)), style);
      Span(3);
    }
  }

  void MonthBlock(int m, const std::string& name) {
    const int rows = MonthBlockRows(grid_, m);
    sheet_.SetDefaultBorder({LineStyle::Thin, s_.K1});
    // Turned clockwise (-90), a Hebrew name reads upward; counter-clockwise, downward.
    const int rotation = s_.isminus90 ? -90 : 90;
    for (int row = 1; row <= TMonthGrid::kRows; ++row) {
      sheet_.AddRow();
      const int sheetRow = sheet_.CurrentRow();
      if (row == 1) {
        CellStyle monthStyle = Centred(Text(s_.CFN, s_.CFS, s_.C2, s_.C1));
        monthStyle.Rotation = rotation;
        sheet_.SetColumnWidth(0, kMonthColumnPixels);
        sheet_.AddText(name, book_.AddStyle(monthStyle));
        sheet_.Merge(sheetRow, 0, sheetRow + TMonthGrid::kRows - 1, 0);
        if (s_.ENames) {
          CellStyle gregStyle = Centred(Text(s_.DFN, s_.DFS, s_.D2, s_.D1));
          gregStyle.Rotation = rotation;
          sheet_.SetColumnWidth(1, kMonthColumnPixels);
          sheet_.AddText(GregorianMonthsText(grid_, m), book_.AddStyle(gregStyle));
          sheet_.Merge(sheetRow, 1, sheetRow + TMonthGrid::kRows - 1, 1);
        }
      } else {
        for (int i = 0; i < lead_; ++i) sheet_.AddEmpty();
      }
      // The sixth row closes the block: thin unless the month needs it.
      sheet_.SetRowHeight(row < 6 || rows == 6 ? s_.L7 : s_.L6);
      for (int wd = 1; wd <= TMonthGrid::kDays; ++wd) Day(m, row, wd);
    }
  }

  void Day(int m, int row, int wd) {
    const THDateRec& slot = grid_.At(m, row, wd);
    const bool sabbath = wd == kSaturday;
    const bool bottom = row == TMonthGrid::kRows;
    const int col = sheet_.NextColumn();
    sheet_.SetColumnWidth(col, kDayNumberPixels);
    sheet_.SetColumnWidth(col + 1, kDayNumberPixels);
    sheet_.SetColumnWidth(col + 2, detailsPixels_);

    if (slot.HDay == 0) {
      CellStyle empty = FillOnly(sabbath && row > 1 ? s_.H1 : s_.J1);
      if (bottom) empty.Bottom = monthLine_;
      sheet_.AddText(" ", book_.AddStyle(empty));
      sheet_.AddText(" ", book_.AddStyle(empty));
      empty.Right = weekdayLine_;
      sheet_.AddText(" ", book_.AddStyle(empty));
      return;
    }

    THDateRec d = slot;
    d.Holiday = ShortenedHoliday(d.Holiday);
    std::string details;
    if (command_.Study) {
      details = command_.Study(d.Date);
    } else if (d.DayOfWeek == kSaturday) {
      details = d.Parasha;
      if (!d.Holiday.empty()) details += "\r\n" + d.Holiday;
    } else {
      details = d.Holiday;
    }
    const SheetColor fill = GridDayColour(d, s_);
    CellStyle hebrew = sabbath ? Text(s_.HFN, s_.HFS, s_.H2, fill) : Text(s_.EFN, s_.EFS, s_.E2, fill);
    CellStyle gregorian = sabbath ? Text(s_.NFN, s_.NFS, s_.N1, fill) : Text(s_.FFN, s_.FFS, s_.F2, fill);
    CellStyle text = sabbath ? Text(s_.OFN, s_.OFS, s_.O1, fill) : Text(s_.GFN, s_.GFS, s_.G2, fill);
    text.Wrap = true;
    text.Right = weekdayLine_;
    for (CellStyle* c : {&hebrew, &gregorian, &text}) {
      c->Vertical = VAlign::Center;
      if (bottom) c->Bottom = monthLine_;
    }
    sheet_.AddText(d.HDayStr, book_.AddStyle(hebrew));
    sheet_.AddNumber(d.GDay, book_.AddStyle(gregorian));
    sheet_.AddText(details, book_.AddStyle(text));
  }

  Workbook& book_;
  const TGridCommand& command_;
  const TGridYear& year_;
  const TYearXLRec& s_;
  const bool leap_;
  const int lead_;  // the month-name column, and the Gregorian one when asked for
  const CellBorder weekdayLine_, monthLine_;
  const double detailsPixels_;
  const TMonthGrid grid_;
  Sheet& sheet_;
};

}  // namespace

void BuildYearGrid(Workbook& book, const TGridCommand& command, const TGridYear& year, const TYearXLRec& style) {
  GridWriter(book, command, year, style).Write();
}

void ExportYearGrid(const TGridCommand& command, const TGridYear& year, const TYearXLRec& style,
                    const std::filesystem::path& file, FileOpener* opener) {
  Workbook book;
  BuildYearGrid(book, command, year, style);
  SaveAndShow(book, file, nullptr, opener);
}

}  // namespace tov
