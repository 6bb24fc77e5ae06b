#include "support/stand_in_service.h"

#include <cstdio>
#include <string>

#include "calendar/hebrew_numerals.h"
#include "platform/date.h"
#include "platform/text.h"
#include "support/utf16.h"

namespace tov {
namespace {

std::string Clock(int hour, int minute) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
  return buf;
}

int Mod60(int i) { return ((i % 60) + 60) % 60; }


// A cell's text with its marks and spaces as character references, named and numeric.
std::string AsReferences(std::string text) {
  text = ReplacedAll(text, "&", "&amp;");
  text = ReplacedAll(text, "\"", "&quot;");
  text = ReplacedAll(text, "׳", "&#1523;");
  text = ReplacedAll(text, "״", "&#x5F4;");
  return ReplacedAll(text, " ", "&nbsp;");
}

}  // namespace

std::string ReplacedFirst(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

StandInYear::StandInYear(uint16_t hebrewYear) { BuildHebrewYear(hebrewYear, days_); }

std::string StandInYear::DateText(int i) const { return FormatDDMMYYYY(days_.front().Date + i); }

std::string StandInYear::DawnOf(int i) { return Clock(4, Mod60(i)); }
std::string StandInYear::CandleOf(int i) { return Clock(17, Mod60(i)); }
std::string StandInYear::EndOf(int i) { return Clock(18, Mod60(i)); }

std::string StandInYear::StricterEndOf(int i) { return Clock(18 + (Mod60(i) + 30) / 60, (Mod60(i) + 30) % 60); }
std::string StandInYear::BeforeEndOf(int i) {
  return Mod60(i) >= 12 ? Clock(18, Mod60(i) - 12) : Clock(17, Mod60(i) + 48);
}

namespace {

// The 16 times of a row after the first, as the service writes them (from
// Minchah Gedolah on in 12-hour form); time 8 (Minchah Gedolah) on odd days of
// the month is "01:05".
constexpr const char* kTimes[] = {"05:20", "06:30", "06:31", "08:40", "09:15", "09:50", "10:20", "11:40",
                                  "12:40", "03:40", "04:55", "05:50", "05:52", "06:12", "06:42"};

// Time `time` (0..15) of day i as the annual page writes it.
std::string PageTimeOf(int i, int time, bool oddDay) {
  if (time == 0) return StandInYear::DawnOf(i);
  return time == 9 && oddDay ? "01:05" : kTimes[time - 1];
}

// Whether a civil date ("dd/mm/yyyy") is of an odd day of the month, by its last digit.
bool OddDay(const std::string& dateText) { return (dateText[1] - '0') % 2 == 1; }

constexpr const char* kAnnualCaptions[] = {
    "יום", "תאריך", "עלות השחר", "משיכיר", "הנץ החמה", "הנץ החמה הנראה", "סוף זמן ק״ש מג״א", "סו״ז ק״ש גר״א",
    "סוף זמן תפילה מג״א", "תפלה גר״א", "חצות היום", "מנחה גדולה", "מנחה קטנה", "פלג המנחה", "שקיעה",
    "שקיעה נראית", "צאת הכוכבים", "ר״ת", "דף יומי", "ירושלמי", "רמב״ם", "הלכה יומית"};

}  // namespace

std::string StandInYear::AnnualCaption(int cell) { return kAnnualCaptions[cell]; }

std::string StandInYear::ListTimeOf(int i, int time, bool oddDay) {
  const std::string t = PageTimeOf(i, time, oddDay);
  if (time < 9) return t;
  const int hour = std::stoi(t.substr(0, 2));
  return std::to_string(time == 9 ? (hour == 1 ? 13 : hour) : hour + 12) + t.substr(2);
}

std::string StandInYear::AnnualRow(int i, std::string_view bavli) const {
  const bool odd = OddDay(DateText(i));
  std::string row = "<tr class=\"parashaTime\">\r\n  <td class=\"dow\">x</td><td class=\"date\"><span>" +
                    DateText(i) + "</span></td>\r\n ";
  for (int t = 0; t < 16; ++t)
    row += " <td>" + PageTimeOf(i, t, odd) + "</td>";
  return row + "\r\n  <td><a href=\"/daf\">" + std::string(bavli) +
         "</a></td><td>שקלים ג</td><td>הלכות דעות פרק 4</td>\r\n</tr>\r\n";
}

std::string StandInYear::AnnualRow(int i, const AnnualStyle& style) const {
  const bool odd = OddDay(DateText(i));
  std::vector<std::string> cells;
  if (style.HebrewDates && i >= 0 && i < DayCount()) {
    const THDateRec& day = days_[static_cast<size_t>(i)];
    cells.push_back("<td class=\"dow\">" +
                    FormatHebrewDate(static_cast<uint8_t>(day.HDay), static_cast<uint8_t>(day.HMonth),
                                     static_cast<uint16_t>(day.HYear)) +
                    "</td>");
  } else {
    cells.push_back("<td class=\"dow\">x</td>");
  }
  cells.push_back("<td class=\"date\"><span>" + DateText(i + style.CivilShift) + "</span></td>");
  for (int t = 0; t < 16; ++t)
    cells.push_back("<td>" + PageTimeOf(i, t, odd) + "</td>");
  for (const char* study : {"<td><a href=\"/daf\">ברכות ב</a></td>", "<td>שקלים ג</td>", "<td>הלכות דעות פרק 4</td>",
                            "<td>משנה ברורה א</td>"})
    cells.push_back(study);
  std::string row = "<tr class=\"parashaTime\">\r\n ";
  for (int cell : style.Cells.empty() ? AnnualOrder() : style.Cells) row += " " + cells[static_cast<size_t>(cell)];
  return row + "\r\n</tr>\r\n";
}

std::string StandInYear::AnnualPage(std::string_view leadingRows, int days) const {
  std::string page =
      "<html><body><h1><span id=\"screenPrefDialogPlace\">בית שמש</span></h1>\r\n<table>\r\n"
      "<tr class=\"head\"><th>יום</th><th>תאריך</th></tr>\r\n" + std::string(leadingRows);
  page += AnnualRow(-1);
  for (int i = 0; i < (days < 0 ? DayCount() : days); ++i) page += AnnualRow(i);
  return page + "</table></body></html>\r\n";
}

std::string StandInYear::AnnualPage(const AnnualStyle& style) const {
  std::string page = "<html><body><h1><span id=\"screenPrefDialogPlace\">בית שמש</span></h1>\r\n<table>\r\n";
  if (style.Captions) {
    page += "<tr class=\"head\">";
    for (int cell : style.Cells.empty() ? AnnualOrder() : style.Cells)
      page += "<th>" + (cell == 0 && style.HebrewDates ? std::string("תאריך עברי") : AnnualCaption(cell)) + "</th>";
    page += "</tr>\r\n";
  }
  page += AnnualRow(-1, style);
  for (int i = 0; i < DayCount(); ++i) page += AnnualRow(i, style);
  return page + "</table></body></html>\r\n";
}

std::vector<int> StandInYear::AnnualOrder() {
  std::vector<int> order;
  for (int i = 0; i <= 20; ++i) order.push_back(i);
  return order;
}

bool StandInYear::HasShabbatRow(int i) const {
  const THDateRec& day = days_[static_cast<size_t>(i)];
  return day.DayOfWeek == kSaturday || day.Kinds.Has(DayKind::Festival);
}

std::string StandInYear::PortionOf(int i) const {
  const THDateRec& day = days_[static_cast<size_t>(i)];
  return day.Parasha.empty() ? day.Holiday : day.Parasha;
}

std::string StandInYear::ShabbatPage(const ShabbatStyle& style) const {
  const bool cellLines = style.Lines == Layout::CellPerLine;
  const bool loose = style.LooseMarkup;
  const std::string nl = style.Lines == Layout::Minified ? "" : "\n";
  const std::string cellBreak = cellLines ? "\n      " : "";
  std::string columns = style.Columns.empty() ? (loose ? "phcse" : "hcpse") : style.Columns;
  if (!style.CivilDates) std::erase(columns, 'c');
  // A cell as the page's hand writes it: closed, or in loose markup left open.
  auto cell = [&](const std::string& attributes, const std::string& text) {
    const std::string tag = loose ? "TD" : "td";
    return "<" + tag + (attributes.empty() ? "" : " " + attributes) + ">" + text + (loose ? "" : "</td>");
  };
  std::string page = "<!DOCTYPE html>" + nl + "<html lang=\"he\" dir=\"rtl\">" + nl +
                     "<head><meta charset=\"utf-8\"><title>זמני שבתות וחגים</title></head>" + nl +
                     "<body>" + nl + "<table>" + nl;
  if (style.Captions) {
    page += "<tr class=\"parashaTimeHead\">";
    for (char c : columns) {
      const char* caption = c == 'h' ? "תאריך" : c == 'c' ? "לועזי" : c == 'p' ? "פרשה" : c == 's' ? "כניסה"
                          : c == 'e' ? "יציאה" : c == 'x' ? "ר״ת" : "צאת הכוכבים";
      page += std::string("<th>") + caption + "</th>";
    }
    page += "</tr>" + nl;
  }
  int lastRow = DayCount() - 1;
  while (lastRow > 0 && !HasShabbatRow(lastRow)) --lastRow;
  for (int i = 0; i < DayCount(); ++i) {
    if (!HasShabbatRow(i)) continue;
    const THDateRec& day = days_[static_cast<size_t>(i)];
    std::string date = FormatHebrewDate(static_cast<uint8_t>(day.HDay), static_cast<uint8_t>(day.HMonth),
                                        static_cast<uint16_t>(day.HYear));
    if (!style.HebrewDates) {
      date = "יום " + day.DayName;
    } else if (style.Spelling == Months::OneVav) {
      date = ReplacedFirst(ReplacedFirst(date, "בחשוון", "בחשון"), "בסיוון", "בסיון");
    } else if (style.Spelling == Months::AdarInWords) {
      date = ReplacedFirst(ReplacedFirst(date, "באדר א׳", "באדר ראשון"), "באדר ב׳", "באדר שני");
    }
    const std::string link = loose ? "<A href=\"#d" + std::to_string(i) + "\">" + AsReferences(date) + "</A>"
                                   : cellBreak + "  <a href=\"#d" + std::to_string(i) + "\">" + date + "</a>" + cellBreak;
    std::string cells;
    for (char c : columns) {
      if (!cells.empty() && !loose) cells += cellBreak;
      if (c == 'h') cells += cell("", link);
      else if (c == 'c') cells += cell("", DateText(i));
      else if (c == 'p') cells += cell(style.Untranslated, loose ? AsReferences(PortionOf(i)) : PortionOf(i));
      else if (c == 's') cells += cell("", CandleOf(i));
      else if (c == 'e') cells += cell("", EndOf(i));
      else if (c == 'x') cells += cell("", StricterEndOf(i));
      else cells += cell("", BeforeEndOf(i));
      if (loose && c == 'p') cells += nl;
    }
    if (loose) {
      page += "<TR class=\"parashaTime\">" + cells + nl;
      if (i != lastRow) page += "</TR>" + nl;
    } else if (cellLines) {
      page += "    <tr class=\"parashaTime\">\n      " + cells + "\n    </tr>\n";
    } else {
      page += "<tr class=\"parashaTime\">" + cells + nl + "</tr>" + nl;
    }
  }
  return page + (loose ? "</TABLE>" : "</table>") + nl + "</body>" + nl + "</html>" + nl;
}

std::string StandInYear::WithoutRowOf(std::string shabbatPage, int i) {
  const size_t link = shabbatPage.find("<a href=\"#d" + std::to_string(i) + "\">");
  if (link == std::string::npos) return shabbatPage;
  const size_t start = shabbatPage.rfind("<tr", link);
  shabbatPage.erase(start, shabbatPage.find("</tr>", link) + 5 - start);
  return shabbatPage;
}

std::string InUtf16(std::string_view utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  auto unit = [&](char16_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  for (char16_t u : Utf16Of(utf8)) unit(u);
  return out;
}

}  // namespace tov
