#include "documents/calendar_pages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "calendar/hdater.h"
#include "calendar/hebrew_numerals.h"
#include "documents/pdf_canvas.h"
#include "learning/bavli_daf.h"
#include "platform/date.h"
#include "times/evening_times.h"

namespace tov {
namespace {

constexpr TColor kDarkRed = 0x1D2573;
constexpr TColor kBrownGold = 0x286194;
constexpr TColor kCopper = 0x427BB9;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0;

// The document's faces, in the order they are added.
constexpr const char* kFaces[] = {
    "EFT_Aderet",       "EFT_Aderet Bold",   "EFT_Aderet Black",       "EFT_Pegasus",
    "EFT_Pegasus Bold", "EFT_Pegasus Black", "EFT_Pegasus UltraBlack",
};

// Per day row: the tops of the civil and Hebrew day numbers, of the weekday
// name, of the two labels of the morning limits, and of the day's band.
constexpr std::array<double, 7> kDayNumberY = {70, 97, 124, 151, 178, 205, 232};
constexpr std::array<double, 7> kWeekdayY = {80, 107, 134, 161, 189, 215, 242};
constexpr std::array<double, 7> kShemaLabelY = {73, 100, 127, 155, 182, 209, 236};
constexpr std::array<double, 7> kTefilaLabelY = {85, 112, 139, 167, 194, 221, 248};
constexpr std::array<double, 7> kRowY = {70, 98, 125, 153, 180, 207, 234};
// Where a day's second labelled block goes, from the first one's place: above
// the rule under the row.
constexpr double kSecondBlockDx = 65;
constexpr double kSecondBlockDy = 6;
// The light plate of the cover picture, which the title, the year and the
// place are centred on: pixels 60..580 of the picture's 1697 across the page.
constexpr double kCoverPlateLeft = 419.0 * 60 / 1697;
constexpr double kCoverPlateWidth = 419.0 * 520 / 1697;
// The columns of a day's band, as margins from the page's right edge (a
// text of align 2 starts there, one of align 1 ends there): the captions and
// times of the morning limits, the middle (holiday and new month on its
// right, Omer and daf on its left) and the sun times on the dark panel.
constexpr double kLimitCaptionMargin = 116;
constexpr double kLimitTimeMargin = 134;
constexpr double kMiddleRightMargin = 138;
constexpr double kMiddleLeftMargin = 310;
constexpr double kSunPanelMargin = 376;
// The four lines of a band, this far apart.
constexpr double kLineStep = 6;
// The Sabbath's portion, centred across the page's middle under its row.
constexpr double kPortionY = 235;
constexpr double kPortionCell = 133;
// The Omer count stands a little above the day's first line, clear of a
// lighting or end label under it in the same cell.
constexpr double kOmerRaise = 1.5;
// The lighting and end cell: a label over its time, the Musaf line lower;
// and the least gap kept beside its label.
constexpr double kCellLeft = 90;
constexpr double kCellWidth = 90;
constexpr double kCellCentre = kCellLeft + kCellWidth / 2;
constexpr double kBlockLabelDy = 5;
constexpr double kBlockTimeDy = 11;
constexpr double kMusafDy = 19;
constexpr double kGap = 3;

bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string Clock(TDateTime t) { return SwapClockForRtl(FormatHHMM(t)); }

class CalendarDocument {
public:
  CalendarDocument(const TYearModel& model, const TPlaceRec& place, uint8_t margin,
                   const TCalendarPictures& pictures)
      : model_(model), place_(place), margin_(margin), pictures_(pictures) {}

  bool Write(const DocumentTarget& target);

private:
  const TYearModel& model_;
  TPlaceRec place_;
  uint8_t margin_;
  const TCalendarPictures& pictures_;
  PdfCanvas pdf_;
  int slot_[8] = {};  // slot_[1] .. slot_[7]
  TDayInfo info_;

  void Cover();
  void Week(const THweekArray& week);
  void DrawPdfDay(double rowY, const THweekArray& week, int dayNo);
  void DrawBlocks(double rowY, const std::vector<CalendarDayLine>& lines);
};

bool CalendarDocument::Write(const DocumentTarget& target) {
  const int total = static_cast<int>(model_.YearWeeks.size()) + 1;
  if (!target.Step(0, total, "")) return false;

  const std::string year = HebrewYearLetters(model_.Year);
  StartPdf(pdf_, target,
           {"לוח שנה " + year + " – " + place_.Name,
            "לוח שבועי לשנת " + year + ": זמני היום, הדף היומי, פרשות השבוע והמועדים לאופק " +
                place_.Name},
           6, true, kFaces, slot_);
  pdf_.HorzScaling = 100;

  Cover();
  pdf_.NewPage();
  pdf_.DrawImage(pictures_.Week, 0, 0, pdf_.PageWidth, pdf_.PageHeight);
  pdf_.ReorderHebrew = true;
  pdf_.SetFillColor(kWhite);
  for (size_t w = 0; w < model_.YearWeeks.size(); ++w) {
    const THweekArray& week = model_.YearWeeks[w];
    if (!target.Step(static_cast<int>(w) + 1, total, WeekHebrewMonthCaption(week)))
      return false;
    Week(week);
    pdf_.TextAlign = 1;
    if (w + 1 < model_.YearWeeks.size()) {
      pdf_.NewPage();
      pdf_.DrawImage(pictures_.Week, 0, 0, pdf_.PageWidth, pdf_.PageHeight);
    }
  }
  pdf_.FinishDocument();
  return true;
}

void CalendarDocument::Cover() {
  pdf_.DrawImage(pictures_.Cover, 0, 0, pdf_.PageWidth, pdf_.PageHeight);
  pdf_.TextAlign = 1;
  pdf_.SetFillColor(kDarkRed);
  pdf_.DrawTextInCell("לוח שנה", slot_[5], 200, kCoverPlateWidth, kCoverPlateLeft, 16);
  pdf_.DrawTextInCell(HebrewYearLetters(model_.Year), slot_[7], 212, kCoverPlateWidth,
                      kCoverPlateLeft, 17.2);
  pdf_.SetFillColor(kBlack);
  pdf_.DrawTextInCell("לאופק " + place_.Name, slot_[4], 228, kCoverPlateWidth, kCoverPlateLeft,
                      10);
}

void CalendarDocument::Week(const THweekArray& week) {
  pdf_.HorzScaling = 90;
  pdf_.SetFillColor(kBrownGold);
  pdf_.TextAlign = 1;
  pdf_.DrawText(WeekHebrewMonthCaption(week), slot_[3], 17, 23, 24);
  pdf_.TextAlign = 2;
  pdf_.DrawText(WeekGregorianMonthCaption(week), slot_[3], 408, 23, 24);

  pdf_.HorzScaling = 100;
  pdf_.ReorderHebrew = true;
  pdf_.TextAlign = 1;
  pdf_.SetFillColor(kWhite);
  for (int k = 0; k < 7; ++k)
    pdf_.DrawTextInCell(std::to_string(week[k].GDay), slot_[2], kDayNumberY[k], 17, 17, 24);
  for (int k = 0; k < 7; ++k)
    pdf_.DrawTextInCell(week[k].HDayStr, slot_[2], kDayNumberY[k], 261, 261, 24);

  pdf_.HorzScaling = 90;
  for (int k = 0; k < 7; ++k)
    pdf_.DrawTextInCell(HebrewWeekdayName(static_cast<Weekday>(kSunday + k)), slot_[1],
                        kWeekdayY[k], 241.5, 241.5, 11);

  pdf_.HorzScaling = 80;
  pdf_.SetFillColor(kBlack);
  for (int d = 1; d <= 7; ++d) {
    pdf_.TextAlign = 1;
    pdf_.DrawText("סו\"ז ק\"ש", slot_[1], 72, kShemaLabelY[d - 1], 8);
    pdf_.DrawText("סו\"ז תפילה", slot_[1], 72, kTefilaLabelY[d - 1], 8);
    DrawPdfDay(kRowY[d - 1], week, d);
  }
}

void CalendarDocument::DrawPdfDay(double rowY, const THweekArray& week, int dayNo) {
  const THDateRec& day = week[dayNo - 1];
  pdf_.TextAlign = 2;
  pdf_.ReorderHebrew = true;
  info_ = DayInfoForPlace(margin_, day.Date, place_);
  pdf_.HorzScaling = 85;

  // The four lines of a band, from its top.
  const double line[4] = {rowY, rowY + kLineStep, rowY + 2 * kLineStep, rowY + 3 * kLineStep};
  pdf_.SetFillColor(kBlack);
  pdf_.DrawText("גר\"א:", slot_[1], kLimitCaptionMargin, line[0], 7);
  pdf_.DrawText("מג\"א:", slot_[1], kLimitCaptionMargin, line[1], 7);
  pdf_.DrawText("גר\"א:", slot_[1], kLimitCaptionMargin, line[2], 7);
  pdf_.DrawText("מג\"א:", slot_[1], kLimitCaptionMargin, line[3], 7);

  pdf_.HorzScaling = 95;
  pdf_.SetFillColor(kWhite);
  pdf_.DrawText(SwapClockForRtl("נץ החמה: " + FormatHHMM(info_.Netz)), slot_[2], kSunPanelMargin, line[0], 7);
  pdf_.DrawText(SwapClockForRtl("מנחה גדולה: " + FormatHHMM(info_.MinchaGedola)), slot_[2], kSunPanelMargin,
                line[1], 7);
  pdf_.DrawText(SwapClockForRtl("פלג המנחה: " + FormatHHMM(info_.Plag)), slot_[2], kSunPanelMargin, line[2], 7);
  pdf_.DrawText(SwapClockForRtl("שקיעת החמה: " + FormatHHMM(info_.Shkia)), slot_[2], kSunPanelMargin, line[3], 7);

  const std::string daf = GetBavliDaf(day.Date);
  pdf_.DrawTextInColor("הדף היומי: " + daf, slot_[2], kCopper, kMiddleLeftMargin, line[3], 7);
  pdf_.SetFillColor(kBlack);

  if (day.DayOfWeek == kSaturday) {
    pdf_.SetFillColor(kBrownGold);
    pdf_.DrawTextInCell(day.Parasha, slot_[2], kPortionY, kPortionCell, kPortionCell, 11);
  }

  // Shortened for the page only; the day record keeps its text.
  pdf_.SetFillColor(kBrownGold);
  std::string holiday = day.Holiday;
  if (Has(holiday, "שואלים")) holiday.clear();
  if (Has(holiday, "שמחת תורה")) holiday = "שמיני עצרת";
  pdf_.TextAlign = 1;
  const std::vector<CalendarDayLine> blocks = CalendarDayLines(day, info_, place_);
  double holidayDy = !day.RoshChodesh.empty() || day.DayOfWeek == kSaturday ? 11 : 5;
  // A holiday text long enough to reach the label of the day's first block
  // goes down to the line of its time, which stays clear of it.
  if (holidayDy == 5) {
    auto first = std::find_if(blocks.begin(), blocks.end(),
                              [](const CalendarDayLine& b) { return !b.Musaf; });
    if (first != blocks.end() &&
        pdf_.PageWidth - kMiddleRightMargin - pdf_.TextWidth(holiday, slot_[2], 8) <
            kCellCentre + pdf_.TextWidth(first->Label, slot_[2], 8) / 2 + kGap)
      holidayDy = 11;
  }
  pdf_.DrawText(holiday, slot_[2], kMiddleRightMargin, rowY + holidayDy, 8);
  DrawBlocks(rowY, blocks);

  pdf_.DrawTextInColor(day.RoshChodesh, slot_[2], kRed, kMiddleRightMargin, line[0], 8);
  pdf_.TextAlign = 2;
  pdf_.DrawTextInColor(day.Omer, slot_[2], kBrownGold, kMiddleLeftMargin, line[0] - kOmerRaise, 7);
  pdf_.SetFillColor(kBlack);

  pdf_.ReorderHebrew = false;
  pdf_.HorzScaling = 100;
  pdf_.TextAlign = 2;
  pdf_.DrawText(FormatHHMM(info_.ShemaGra), slot_[2], kLimitTimeMargin, line[0], 7);
  pdf_.DrawText(FormatHHMM(info_.ShemaMga), slot_[2], kLimitTimeMargin, line[1], 7);
  pdf_.DrawText(FormatHHMM(info_.TefilaGra), slot_[2], kLimitTimeMargin, line[2], 7);
  pdf_.DrawText(FormatHHMM(info_.TefilaMga), slot_[2], kLimitTimeMargin, line[3], 7);

  pdf_.TextAlign = 1;
  pdf_.ReorderHebrew = true;
  pdf_.HorzScaling = 80;
}

// Each labelled block writes its label in the colour then current and its
// time in black; a Musaf line is black.
//
// A Friday fast has two labelled blocks, the Sabbath's candles and the fast's
// end. The cell has room for one between the Omer line above and the daf
// below, so the second goes lower and further right, clear of the daf and of
// the holiday's column.
void CalendarDocument::DrawBlocks(double rowY, const std::vector<CalendarDayLine>& lines) {
  int labelled = 0;
  for (const CalendarDayLine& b : lines) {
    if (b.Musaf) {
      pdf_.SetFillColor(kBlack);
      pdf_.TextAlign = 1;
      pdf_.DrawText(SwapClockForRtl(b.Label + " " + FormatHHMM(b.Time)), slot_[1], kMiddleRightMargin,
                    rowY + kMusafDy, 6);
      continue;
    }
    const double dx = labelled * kSecondBlockDx;
    const double dy = labelled * kSecondBlockDy;
    ++labelled;
    pdf_.DrawTextInCell(b.Label, slot_[2], rowY + kBlockLabelDy + dy, kCellLeft, kCellWidth + dx, 8);
    pdf_.SetFillColor(kBlack);
    pdf_.DrawTextInCell(Clock(b.Time), slot_[2], rowY + kBlockTimeDy + dy, kCellLeft, kCellWidth + dx, 8);
  }
}

}  // namespace

std::vector<CalendarDayLine> CalendarDayLines(const THDateRec& day, const TDayInfo& info, const TPlaceRec& place) {
  // The calendar ends a fast with no safety margin, the Ninth of Av to the
  // whole minute.
  TEveningStyle style;
  style.NinthOfAvEnd.Round = true;
  const TEveningTimes evening = EveningTimesOf(day, info, place, style);
  const CalendarDayLine musaf{"סו\"ז מוסף לכתחילה:", info.MusafGra, true};
  std::vector<CalendarDayLine> out;
  switch (evening.Lines.Lighting) {
    case EveningLighting::None: break;
    case EveningLighting::Sabbath: out.push_back({"הדלקת נרות שבת", evening.Lighting}); break;
    case EveningLighting::Festival: out.push_back({"הדלקת נרות יו\"ט", evening.Lighting}); break;
    case EveningLighting::AfterNightfall: out.push_back({"הדלקת נרות אחרי", evening.Lighting}); break;
  }
  if (evening.Lines.End == EveningEnd::Sabbath) out.push_back({"צאת השבת", evening.End});
  // The Sabbath, and a festival from Sunday to Friday but Rosh Hashana, has its Musaf line.
  const bool roshHashana = day.HMonth == kTishrei && day.HDay <= 2;
  if (day.DayOfWeek == kSaturday || (day.Kinds.Has(DayKind::Festival) && !roshHashana)) out.push_back(musaf);
  if (evening.Lines.End == EveningEnd::Festival) out.push_back({"צאת יו\"ט", evening.End});
  if (evening.Lines.End == EveningEnd::Fast) out.push_back({"צאת הצום", evening.End});
  return out;
}

std::string SwapClockForRtl(std::string_view text) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (size_t i = text.size() >= 3 ? text.size() - 3 : 0; i >= 2 && i + 2 < text.size(); --i) {
    if (text[i] == ':' && digit(text[i - 2]) && digit(text[i - 1]) && digit(text[i + 1]) &&
        digit(text[i + 2])) {
      std::string out(text);
      out.replace(i - 2, 5,
                  std::string(text.substr(i + 1, 2)) + ":" + std::string(text.substr(i - 2, 2)));
      return out;
    }
  }
  return std::string(text);
}

bool WritePdfCalendar(const TYearModel& model, const TPlaceRec& place, uint8_t margin,
                      const TCalendarPictures& pictures, const DocumentTarget& target) {
  if (!model.IsBuilt()) throw PdfError("The calendar has no weeks to print.");
  CalendarDocument doc(model, place, margin, pictures);
  return doc.Write(target);
}

}  // namespace tov
