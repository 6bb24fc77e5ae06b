#include "app/ui/week_lines.h"

namespace tov {
namespace {

using K = WeekLineKind;
// A right-to-left label draws "left" at its right edge and "right" at its left edge.
constexpr Qt::Alignment kLeading = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kTrailing = Qt::AlignRight | Qt::AlignVCenter;
constexpr uint32_t kCaptionBrown = 0x2A6194;
constexpr uint32_t kHolidayBrown = 0x225184;
constexpr uint32_t kWhite = 0xFFFFFF;
// The Shema and prayer captions end a few pixels short of the dark day panel.
constexpr int kCaptionLeft = 771;
constexpr uint8_t kRow(int row) { return static_cast<uint8_t>(1 << row); }

constexpr WeekLine kLines[] = {
    // The day lines, Sunday .. Saturday.
    {.RowNames = {"Sunday", "Monday", "Tuesday", "Wendsday", "Thursday", "FriDay", "Shabat"},
     .WeekdayCaption = true, .Left = 851, .Width = 69, .Height = 56, .Tops = {228, 294, 362, 428, 493, 560, 626},
     .PixelSize = 24, .Color = 0xD3E6F2},
    {.Name = "HDay", .Left = 921, .Width = 69, .Height = 56, .Tops = {228, 294, 361, 428, 492, 558, 628},
     .PixelSize = 48, .Color = kDayColor, .DayText = &TDayRow::HDay, .HebrewDay = true},
    {.Name = "GDay", .Left = 30, .Width = 69, .Height = 56, .Tops = {228, 292, 360, 426, 492, 560, 626},
     .PixelSize = 48, .Color = kWhite, .DayText = &TDayRow::GDay, .StillRows = kRow(6)},
    {.Name = "RH", .Left = 350, .Width = 337, .Tops = {218, 285, 351, 417, 484, 551, 617}, .Align = kLeading,
     .Color = 0x0000FF, .DayText = &TDayRow::RoshChodesh},
    {.Name = "Hol", .Left = 349, .Width = 337, .Tops = {233, 300, 366, 432, 499, 566, 651}, .Align = kLeading,
     .Color = kHolidayBrown, .DayText = &TDayRow::Holiday},
    // At the top of its box: the candle-lighting caption begins just under it.
    {.Name = "Omer", .Left = 263, .Width = 114, .Tops = {221, 287, 353, 420, 486, 553, 619},
     .Other = {.Rows = kRow(0), .Left = 262}, .PixelSize = 13, .Bold = false, .Align = Qt::AlignRight | Qt::AlignTop,
     .DayText = &TDayRow::Omer},
    {.Name = "DY", .Left = 263, .Width = 234, .Tops = {268, 334, 401, 467, 534, 600, 666}, .Align = kTrailing,
     .Color = 0x427BB9, .DayText = &TDayRow::Daf},
    {.Name = "KSMGA", .Caption = ":מג\"א", .Kind = K::Time, .Left = 693, .Width = 90, .Height = 23,
     .Tops = {218, 285, 351, 417, 484, 551, 617}, .DayText = &TDayRow::ShemaMga, .StillRows = kRow(3)},
    {.Name = "KSGRA", .Caption = ":גר\"א", .Kind = K::Time, .Left = 693, .Width = 90, .Height = 23,
     .Tops = {233, 300, 366, 432, 499, 566, 632}, .DayText = &TDayRow::ShemaGra},
    {.Name = "STMGA", .Caption = ":מג\"א", .Kind = K::Time, .Left = 693, .Width = 90, .Height = 23,
     .Tops = {252, 319, 385, 451, 518, 585, 651}, .DayText = &TDayRow::TefilaMga},
    {.Name = "STGRA", .Caption = ":גר\"א", .Kind = K::Time, .Left = 693, .Width = 90, .Height = 23,
     .Tops = {267, 334, 400, 466, 533, 600, 666}, .DayText = &TDayRow::TefilaGra},
    {.RowNames = {"Label17", "Label15", "Label19", "Label21", "Label23", "Label25", "Label27"},
     .Caption = "סו\"ז ק\"ש", .Left = kCaptionLeft, .Width = 72, .Tops = {227, 294, 360, 426, 493, 560, 626},
     .Align = kLeading},
    {.RowNames = {"Label16", "Label18", "Label20", "Label22", "Label24", "Label26", "Label28"},
     .Caption = "סו\"ז תפילה", .Left = kCaptionLeft, .Width = 72, .Tops = {261, 328, 394, 460, 527, 594, 660},
     .Align = kLeading},
    // Sunday's and Monday's sun times are a little wider.
    {.Name = "Netz", .Caption = "הנץ החמה", .Kind = K::Time, .Left = 104, .Width = 108,
     .Tops = {218, 286, 353, 419, 484, 552, 618}, .Other = {.Rows = kRow(0) | kRow(1), .Width = 113}, .Color = kWhite,
     .TimeColor = kWhite, .DayText = &TDayRow::Netz},
    {.Name = "MG", .Caption = "מנחה גדולה", .Kind = K::Time, .Left = 104, .Width = 137,
     .Tops = {233, 301, 368, 434, 499, 567, 633}, .Other = {.Rows = kRow(0) | kRow(1), .Width = 142}, .Color = kWhite,
     .TimeColor = kWhite, .DayText = &TDayRow::MinchaGedola},
    {.Name = "Plag", .Caption = "פלג המנחה", .Kind = K::Time, .Left = 104, .Width = 137,
     .Tops = {248, 316, 383, 449, 514, 582, 648}, .Other = {.Rows = kRow(0) | kRow(1), .Width = 142}, .Color = kWhite,
     .TimeColor = kWhite, .DayText = &TDayRow::Plag},
    {.Name = "Sunset", .Caption = "שקיעת החמה", .Kind = K::Time, .Left = 104, .Width = 137,
     .Tops = {264, 332, 399, 465, 530, 598, 664}, .Other = {.Rows = kRow(0) | kRow(1), .Width = 142}, .Color = kWhite,
     .TimeColor = kWhite, .DayText = &TDayRow::Sunset},
    // Sunday .. Friday: the candle-lighting or end line under the holiday.
    {.Name = "Tl", .Left = 269, .Width = 116, .Tops = {235, 302, 369, 436, 503, 567, 0},
     .Other = {.Rows = kRow(3), .Height = 29}, .Color = kCaptionBrown, .DayText = &TDayRow::CandlesOrEndCaption,
     .DayShown = &TDayRow::CandlesOrEndVisible, .StillRows = kRow(5)},
    {.Name = "YTime", .Left = 269, .Width = 116, .Tops = {250, 317, 384, 451, 518, 582, 0},
     .DayText = &TDayRow::CandlesOrEndTime, .DayShown = &TDayRow::CandlesOrEndVisible},

    // The week lines.
    {.Name = "Label3", .Caption = kSabbathEndCaption, .Left = 266, .Width = 116, .Top = 633, .Color = kCaptionBrown,
     .WeekText = &TWeekContent::SabbathEndCaption, .WeekShown = &TWeekContent::SabbathEndVisible},
    {.Name = "TS7", .Left = 266, .Width = 116, .Top = 648, .WeekText = &TWeekContent::SabbathEnd,
     .WeekShown = &TWeekContent::SabbathEndVisible},
    {.Name = "FastFri", .Caption = kFastEndCaption, .Kind = K::Time, .Left = 575, .Width = 117, .Height = 23,
     .Top = 585, .Color = kHolidayBrown, .TimePixels = 16, .WeekText = &TWeekContent::FridayFastEnd,
     .WeekShown = &TWeekContent::FridayFastEndVisible},
    {.Name = "Parashat", .Left = 28, .Width = 961, .Height = 29, .Top = 620, .PixelSize = 21, .Color = kCaptionBrown,
     .WeekText = &TWeekContent::Parasha},
    {.Name = "HMon", .Left = 577, .Width = 414, .Height = 56, .Top = 121, .TextFace = Face::DisplayBlack,
     .PixelSize = 48, .Align = kLeading, .Color = kCaptionBrown, .WeekText = &TWeekContent::HebrewMonths},
    {.Name = "EMON", .Left = 27, .Width = 414, .Height = 56, .Top = 121, .TextFace = Face::DisplayBlack,
     .PixelSize = 48, .Align = kTrailing, .Color = kCaptionBrown, .WeekText = &TWeekContent::GregorianMonths},
    {.Name = "RR", .Caption = "© טובנור – לוח שנה עברי. כל הזכויות שמורות.", .Left = 0, .Width = 1024, .Height = 24,
     .Top = 786, .PixelSize = 13, .Bold = false, .Color = 0x403A45},
};

}  // namespace

QRect WeekLine::Box(int row) const {
  const bool other = (Other.Rows >> row & 1) != 0;
  const auto pick = [other](int own, int differing) { return other && differing != 0 ? differing : own; };
  return QRect(pick(Left, Other.Left), IsDayLine() ? Tops[row] : Top, pick(Width, Other.Width),
               pick(Height, Other.Height));
}

std::span<const WeekLine> WeekLines() { return kLines; }

}  // namespace tov
