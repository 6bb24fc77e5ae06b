#include "documents/diaries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/omer.h"
#include "documents/pdf_canvas.h"
#include "platform/text.h"

namespace tov {
namespace {

constexpr double kFirstRowY = 90;
constexpr double kRowGap = 3;  // below the civil date's line: rows 14 apart at size 11
constexpr double kRowSize = 11;
constexpr double kBottomMargin = 50;
// The family-purity log's title, before its years.
constexpr std::string_view kLogTitleHead = "לוח נידה לשנת ";
// The clear space between the weekday column and the Omer count beside it.
constexpr double kColumnGap = 9;
constexpr double kWeekdayMargin = 140;
// The log's row number starts this far from the right edge: its bar 6 points
// from the day letter (whose right end is 60 from the edge), and four digits
// still end within the row's band.
constexpr double kLogNumberMargin = 54;

// The shared frame of both diaries: A4 portrait, three faces, banded rows
// that go on over as many pages as they need, each page under its title.
class Diary {
public:
  Diary(const DocumentTarget& target, const DocumentInfo& info, const char* const (&faces)[3]) {
    StartPdf(pdf_, target, info, 4, false, faces, slot);
    pdf_.ReorderHebrew = true;
    pdf_.HorzScaling = 100;
    pdf_.TextAlign = 1;
    pdf_.LineFactor = 1.0;
  }

  PdfCanvas& pdf() { return pdf_; }
  int slot[4] = {};

  void Title(const std::string& text, int font, double y, double size) {
    pdf_.TextAlign = 1;
    pdf_.DrawTextCentered(text, font, y, size);
  }

  // Starts a row: a new page under `pageTitle` when the page is full, then
  // the row's band. Returns the row's top. A page is begun only for a row
  // that goes on it, so that no page ends up with a title alone.
  double BeginRow(const std::string& pageTitle, int titleFont, TPdfRGB fill) {
    if (AtPageStart()) {
      pdf_.NewPage();
      Title(pageTitle, titleFont, 40, 24);
      y_ = kFirstRowY;
    }
    const int top = static_cast<int>(std::lround(y_));
    pdf_.DrawRectRGB({10, top - 1, static_cast<int>(std::lround(pdf_.PageWidth)) - 24, top + 27},
                     fill, SetRGB(100, 100, 100), 0);
    pdf_.SetFillRGB(0, 0, 0);
    return y_;
  }
  // Ends a row with its civil date, drawn at the left edge.
  void EndRow(const std::string& civilDate) {
    pdf_.TextAlign = 2;
    const TPdfPos pos =
        pdf_.DrawText(civilDate, slot[1], std::lround(pdf_.PageWidth) - 13, y_, kRowSize);
    y_ = pos.Y + kRowGap;
  }
  // The Hebrew date and the weekday, right-aligned columns.
  void DateColumns(const THDateRec& d) {
    pdf_.TextAlign = 1;
    pdf_.DrawText(d.HDayStr, slot[1], 60, y_, kRowSize);
    pdf_.DrawText(d.HMonthStr, slot[1], 75, y_, kRowSize);
    pdf_.DrawText(d.HYearStr, slot[1], 105, y_, kRowSize);
    pdf_.DrawText(d.DayName, slot[1], kWeekdayMargin, y_, kRowSize);
  }
  // True when the next row goes on a new page.
  bool AtPageStart() const { return y_ > pdf_.PageHeight - kBottomMargin; }

private:
  PdfCanvas pdf_;
  double y_ = kFirstRowY;
};

std::string Numbered(int n, const char* format) {
  char buf[24];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

}  // namespace

std::string FamilyPurityDiaryTitle(int firstYear, int years) {
  const int last = firstYear + years - 1;
  // Year letters leave out the thousands; where the two ends differ in them,
  // both carry theirs, or the log would seem to end before it begins.
  const bool sameThousand = firstYear / 1000 == last / 1000;
  return std::string(kLogTitleHead) +
         (sameThousand ? HebrewYearLetters(firstYear) + "-" + HebrewYearLetters(last)
                       : HebrewYearLettersWithThousands(firstYear) + "-" +
                             HebrewYearLettersWithThousands(last));
}

bool WriteOmerDiary(const THDateArray& yearDays, const DocumentTarget& target) {
  if (yearDays.empty()) throw PdfError("The Omer diary has no year to print.");
  constexpr const char* kFaces[3] = {"David", "David Bold", "EFT_NewLetter Black"};
  constexpr int kRows = 49;
  const std::string title = "יומן ספירת העומר לשנת " + HebrewYearLetters(yearDays.front().HYear);
  if (!target.Step(0, kRows, title)) return false;

  Diary diary(target,
              {title, "ארבעים ותשעה ימי הספירה, כל יום בתאריכו העברי והלועזי ובנוסח הספירה"},
              kFaces);
  PdfCanvas& pdf = diary.pdf();
  diary.Title(title, diary.slot[2], 40, 24);
  pdf.DrawTextCentered("ברוך אתה יי אלקינו מלך העולם אשר קידשנו במצוותיו וציוונו על ספירת העומר",
                       diary.slot[2], 65, 17);

  // The count stands a clear gap left of the widest weekday name.
  double widestWeekday = 0;
  for (int k = 0; k < 7; ++k) {
    const std::string_view name = HebrewWeekdayName(static_cast<Weekday>(kSunday + k));
    widestWeekday = std::max(widestWeekday, pdf.TextWidth(name, diary.slot[1], kRowSize));
  }
  const double countMargin = kWeekdayMargin + widestWeekday + kColumnGap;

  int done = 0;
  for (const THDateRec& d : yearDays) {
    const int n = OmerDayOf(static_cast<uint8_t>(d.HDay), d.HMonth);
    if (n == -1) continue;
    if (diary.AtPageStart() && !target.Step(done, kRows, title)) return false;
    const double y =
        diary.BeginRow(title, diary.slot[2], n % 2 ? SetRGB(0.8, 0.8, 0.8) : SetRGB(0.9, 0.9, 0.9));
    pdf.TextAlign = 2;
    pdf.DrawText(Numbered(n, "%02d  |"), diary.slot[1], 50, y, kRowSize);
    diary.DateColumns(d);
    pdf.DrawText(std::string(OmerSentence(n)) + "/לעומר", diary.slot[2], countMargin, y, kRowSize);
    diary.EndRow(FormatDDMMYYYY(d.Date));
    ++done;
  }
  pdf.FinishDocument();
  return true;
}

bool WriteFamilyPurityDiary(int firstYear, int years, const DocumentTarget& target) {
  if (years < 1) return false;
  if (years > kMaxDiaryYears)
    throw PdfError("The log can cover at most " + std::to_string(kMaxDiaryYears) + " years.");
  const int lastYear = firstYear + years - 1;
  if (firstYear < 1 || lastYear > 9999)
    throw PdfError("The years " + std::to_string(firstYear) + " to " + std::to_string(lastYear) +
                   " are out of range.");
  constexpr const char* kFaces[3] = {"EFT_Classic", "EFT_Classic Bold", "EFT_Classic Black"};
  // The columns marked by hand, by their right ends' distance from the page's edge.
  constexpr struct {
    const char* text;
    double margin;
  } kMarks[] = {{"נ", 190},  {"ט", 240},  {"ה", 290}, {"ח", 340},
                {"30", 390}, {"31", 440}, {"פ", 490}};
  int total = 0;
  for (int y = firstYear; y <= lastYear; ++y) total += HebrewYearLength(y);
  if (!target.Step(0, total, HebrewYearLetters(firstYear))) return false;

  const std::string title = FamilyPurityDiaryTitle(firstYear, years);
  Diary diary(target, {title, "לוח ריק לרישום ביד, יום אחר יום, עם התאריך העברי והלועזי"},
              kFaces);
  PdfCanvas& pdf = diary.pdf();
  diary.Title(title, diary.slot[3], 40, 24);
  pdf.DrawTextCentered("נ=נידה ט=טבילה ה=הפלגה ח=חודש פ=פרישות", diary.slot[2], 65, 14);

  int n = 0;
  THDateArray days;
  for (int year = firstYear; year <= lastYear; ++year) {
    BuildHebrewYear(static_cast<uint16_t>(year), days);
    const std::string caption = HebrewYearLetters(year);
    if (year != firstYear && !target.Step(n, total, caption)) return false;
    for (const THDateRec& d : days) {
      ++n;
      if (diary.AtPageStart() && !target.Step(n - 1, total, caption)) return false;
      const std::string pageTitle = Utf8Left(std::string(kLogTitleHead) + d.HYearStr, 22);
      const double y = diary.BeginRow(pageTitle, diary.slot[3],
                                      n % 2 ? SetRGB(0.85, 0.85, 0.85) : SetRGB(0.95, 0.95, 0.95));
      pdf.TextAlign = 2;
      pdf.DrawText(Numbered(n, "%03d |"), diary.slot[1], kLogNumberMargin, y, kRowSize);
      diary.DateColumns(d);
      pdf.TextAlign = 1;
      for (const auto& mark : kMarks)
        pdf.DrawText(mark.text, diary.slot[1], mark.margin, y, kRowSize);
      diary.EndRow(FormatDDMMYYYY(d.Date));
    }
  }
  pdf.FinishDocument();
  return true;
}

}  // namespace tov
