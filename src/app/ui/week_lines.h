#pragma once
// The lines of the week page, a row each: a label in each day's row (Sunday
// .. Saturday) or one label for the whole week, with its name, caption, box,
// face, colours, what of the week's content it shows and whether a press on
// it moves the window. The week page makes, paints and drags its labels from
// this table alone.
#include <QRect>
#include <Qt>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "app/core/week_content.h"
#include "app/ui/fonts.h"

namespace tov {

// A plain label, or a caption with its time drawn on its left (TLabelEx).
enum class WeekLineKind : uint8_t { Text, Time };

// The Hebrew days' colour (0x00BBGGRR), white but while the mouse or the keyboard rests on them.
inline constexpr uint32_t kDayColor = 0xFFFFFF;

struct WeekLine {
  // The object name. A day line's labels are numbered by row (HDay1 ..
  // HDay7) unless the row names its own.
  const char* Name = "";
  std::array<const char*, 7> RowNames{};
  const char* Caption = "";     // the text as built, UTF-8; a time line's caption
  bool WeekdayCaption = false;  // each row's weekday name instead
  WeekLineKind Kind = WeekLineKind::Text;
  // The box in pixels of the 100 % page: a day line's top in each row (0: no
  // label that day), or a week line's one top.
  int Left = 0, Width = 0, Height = 21;
  std::array<int, 7> Tops{};
  int Top = 0;
  // The rows (bit k: row k) whose box differs in what is not 0 here.
  struct OtherBox {
    uint8_t Rows = 0;
    int Left = 0, Width = 0, Height = 0;
  } Other{};
  Face TextFace = Face::Display;
  int PixelSize = 16;
  bool Bold = true;
  Qt::Alignment Align = Qt::AlignHCenter | Qt::AlignVCenter;
  uint32_t Color = 0x000000;      // 0x00BBGGRR: the text, or a time line's caption
  uint32_t TimeColor = 0x000000;  // a time line's time
  int TimePixels = 0;             // a time line's time size; 0: the zoom's time size
  // What the line shows of the week's content, and whether it is shown: a
  // field of the day's row, or of the week. None: the caption, always shown.
  std::string TDayRow::*DayText = nullptr;
  bool TDayRow::*DayShown = nullptr;
  std::string TWeekContent::*WeekText = nullptr;
  bool TWeekContent::*WeekShown = nullptr;
  bool HebrewDay = false;   // takes the keyboard, and shows the day's hint
  uint8_t StillRows = 0;    // the rows (bit k: row k) whose label moves no window

  bool IsDayLine() const { return Top == 0; }
  // The box of row 0..6 (a week line's in row 0).
  QRect Box(int row) const;
  bool Drags(int row) const { return (StillRows >> row & 1) == 0; }
};

// Every line, in the order its labels are made and stacked: the day lines
// row by row, then the week lines.
std::span<const WeekLine> WeekLines();

}  // namespace tov
