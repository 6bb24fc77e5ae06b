#pragma once
// The day-times service as the tests stand it in: its two pages of a Hebrew
// year, written from the program's own calendar. Each value is worked out from
// its day's place in the year, so a value shown beside the wrong day gives
// itself away.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/hebrew_year.h"

namespace tov {

class StandInYear {
public:
  explicit StandInYear(uint16_t hebrewYear);

  const THDateArray& Days() const { return days_; }
  int DayCount() const { return static_cast<int>(days_.size()); }

  // "dd/mm/yyyy" of day i (0 is 1 Tishrei; -1 the day before the year).
  std::string DateText(int i) const;
  // The first time of day i's annual row: "04:MM", MM = i mod 60.
  static std::string DawnOf(int i);
  // Candle lighting and the end of the Sabbath of day i's Sabbath row, and two
  // more times a Sabbath page may give: a stricter end half an hour later, and
  // a time twelve minutes before the end.
  static std::string CandleOf(int i);
  static std::string EndOf(int i);
  static std::string StricterEndOf(int i);
  static std::string BeforeEndOf(int i);

  // How the annual page is written.
  struct AnnualStyle {
    bool Captions = false;  // a caption row over the rows, naming each cell
    // The cells of a row in this order: 0 the first (the weekday), 1 the civil
    // date, 2..17 the times, 18..20 the study texts, 21 a fourth study text;
    // empty for the usual 0..20.
    std::vector<int> Cells = {};
    bool HebrewDates = false;  // the first cell gives the day's Hebrew date
    int CivilShift = 0;        // the civil dates written this many days off
  };
  // One day as the service writes it: the date, 16 times (from Minchah Gedolah
  // on in 12-hour form), and the three study texts.
  std::string AnnualRow(int i, std::string_view bavli = "ברכות ב") const;
  std::string AnnualRow(int i, const AnnualStyle& style) const;
  // The first `days` days of the year (-1: all), after `leadingRows` and a row of
  // the day before the year (which no day of the year takes).
  std::string AnnualPage(std::string_view leadingRows = {}, int days = -1) const;
  std::string AnnualPage(const AnnualStyle& style) const;
  // The captions of the annual page's cells, in AnnualStyle::Cells' numbering.
  static std::string AnnualCaption(int cell);
  // Day i's times as the list shows them (in the 24-hour form), time 0..15;
  // `oddDay`: the day of the month is odd.
  static std::string ListTimeOf(int i, int time, bool oddDay);
  // The usual cells of an annual row, 0..20.
  static std::vector<int> AnnualOrder();

  enum class Layout {
    RowPerLine,  // each row on a line of its own
    Minified,    // no line breaks at all
    CellPerLine, // ordinary indented markup: every cell on a line of its own
  };
  enum class Months {
    AsFormatted,  // FormatHebrewDate's own: חשוון, סיוון, אדר א׳, אדר ב׳
    OneVav,       // חשון, סיון
    AdarInWords,  // אדר ראשון, אדר שני
  };
  struct ShabbatStyle {
    Layout Lines = Layout::RowPerLine;
    Months Spelling = Months::AsFormatted;
    bool CivilDates = true;  // a cell with the civil date after the Hebrew one
    bool HebrewDates = true;  // false: the first cell names the weekday instead
    // Markup of another hand: tags in capitals, no cell closed, the last row left
    // open, the portion's cell first, and the texts' quotes, geresh, gershayim and
    // spaces written as character references.
    bool LooseMarkup = false;
    // The cells in this order, a letter each: h the Hebrew date, c the civil
    // date (only where CivilDates), p the portion, s candle lighting, e the end
    // of the Sabbath, x a stricter end (StricterEndOf), b a time before the end
    // (BeforeEndOf). "" for the usual order: "hcpse", or "phcse" in LooseMarkup.
    std::string Columns = {};
    bool Captions = true;  // a caption row over the rows, naming each cell
    // How the portion's cell is marked, as written inside its tag.
    std::string Untranslated = "translate=\"no\"";
  };
  // Whether the Sabbath page has a row for day i: every Saturday, and the
  // festivals on other days.
  bool HasShabbatRow(int i) const;
  // The portion's name in day i's row: the Saturday's portion, else the festival.
  std::string PortionOf(int i) const;
  std::string ShabbatPage(const ShabbatStyle& style) const;
  std::string ShabbatPage() const { return ShabbatPage(ShabbatStyle{}); }
  // A Sabbath page without the row of day i.
  static std::string WithoutRowOf(std::string shabbatPage, int i);

private:
  THDateArray days_;
};

// The text with every `from`, or the first, replaced by `to`.
std::string ReplacedAll(std::string text, std::string_view from, std::string_view to);
std::string ReplacedFirst(std::string text, std::string_view from, std::string_view to);

// A page as a server may send it in UTF-16: the byte-order mark, then each
// character in two bytes (four beyond the first 65536), in the given order.
std::string InUtf16(std::string_view utf8, bool bigEndian);

}  // namespace tov
