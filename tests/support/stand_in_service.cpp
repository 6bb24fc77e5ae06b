#include "support/stand_in_service.h"

#include <cstdio>

#include "calendar/hebrew_numerals.h"
#include "platform/date.h"
#include "platform/text.h"

namespace tov {
namespace {

std::string Clock(int hour, int minute) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
  return buf;
}

int Mod60(int i) { return ((i % 60) + 60) % 60; }

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A cell's text with its marks and spaces as character references, named and numeric.
std::string AsReferences(std::string text) {
  text = ReplacedAll(text, "&", "&amp;");
  text = ReplacedAll(text, "\"", "&quot;");
  text = ReplacedAll(text, "׳", "&#1523;");
  text = ReplacedAll(text, "״", "&#x5F4;");
  return ReplacedAll(text, " ", "&nbsp;");
}

}  // namespace

StandInYear::StandInYear(uint16_t hebrewYear) { BuildHebrewYear(hebrewYear, days_); }

std::string StandInYear::DateText(int i) const { return FormatDDMMYYYY(days_.front().Date + i); }

std::string StandInYear::DawnOf(int i) { return Clock(4, Mod60(i)); }
std::string StandInYear::CandleOf(int i) { return Clock(17, Mod60(i)); }
std::string StandInYear::EndOf(int i) { return Clock(18, Mod60(i)); }

std::string StandInYear::AnnualRow(int i, std::string_view bavli) const {
  const bool odd = (DateText(i)[1] - '0') % 2 == 1;  // the day of the month, by its last digit
  std::string row = "<tr class=\"parashaTime\">\r\n  <td class=\"dow\">x</td><td class=\"date\"><span>" +
                    DateText(i) + "</span></td>\r\n ";
  for (const char* t : {"", "05:20", "06:30", "06:31", "08:40", "09:15", "09:50", "10:20", "11:40",
                        odd ? "01:05" : "12:40", "03:40", "04:55", "05:50", "05:52", "06:12", "06:42"})
    row += " <td>" + (*t ? std::string(t) : DawnOf(i)) + "</td>";
  return row + "\r\n  <td><a href=\"/daf\">" + std::string(bavli) +
         "</a></td><td>שקלים ג</td><td>הלכות דעות פרק 4</td>\r\n</tr>\r\n";
}

std::string StandInYear::AnnualPage(std::string_view leadingRows, int days) const {
  std::string page =
      "<html><body><h1><span id=\"screenPrefDialogPlace\">בית שמש</span></h1>\r\n<table>\r\n"
      "<tr class=\"head\"><th>יום</th><th>תאריך</th></tr>\r\n" + std::string(leadingRows);
  page += AnnualRow(-1);
  for (int i = 0; i < (days < 0 ? DayCount() : days); ++i) page += AnnualRow(i);
  return page + "</table></body></html>\r\n";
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
  const std::string nl = style.Lines == Layout::Minified ? "" : "\n";
  const std::string cellBreak = cellLines ? "\n      " : "";
  std::string page = "<!DOCTYPE html>" + nl + "<html lang=\"he\" dir=\"rtl\">" + nl +
                     "<head><meta charset=\"utf-8\"><title>זמני שבתות וחגים</title></head>" + nl +
                     "<body>" + nl + "<table>" + nl +
                     "<tr class=\"parashaTimeHead\"><th>תאריך</th><th>לועזי</th><th>פרשה</th>"
                     "<th>כניסה</th><th>יציאה</th></tr>" + nl;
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
      date = Replaced(Replaced(date, "בחשוון", "בחשון"), "בסיוון", "בסיון");
    } else if (style.Spelling == Months::AdarInWords) {
      date = Replaced(Replaced(date, "באדר א׳", "באדר ראשון"), "באדר ב׳", "באדר שני");
    }
    if (style.LooseMarkup) {
      page += "<TR class=\"parashaTime\"><TD translate=\"no\">" + AsReferences(PortionOf(i)) + nl +
              "<TD><A href=\"#d" + std::to_string(i) + "\">" + AsReferences(date) + "</A>" +
              (style.CivilDates ? "<TD>" + DateText(i) : "") + "<TD>" + CandleOf(i) + "<TD>" + EndOf(i) + nl;
      if (i != lastRow) page += "</TR>" + nl;
      continue;
    }
    std::string cells = "<td>" + cellBreak + "  <a href=\"#d" + std::to_string(i) + "\">" + date + "</a>" +
                        cellBreak + "</td>";
    if (style.CivilDates) cells += cellBreak + "<td>" + DateText(i) + "</td>";
    cells += cellBreak + "<td translate=\"no\">" + PortionOf(i) + "</td>" + cellBreak + "<td>" + CandleOf(i) +
             "</td>" + cellBreak + "<td>" + EndOf(i) + "</td>";
    if (cellLines)
      page += "    <tr class=\"parashaTime\">\n      " + cells + "\n    </tr>\n";
    else
      page += "<tr class=\"parashaTime\">" + cells + nl + "</tr>" + nl;
  }
  return page + (style.LooseMarkup ? "</TABLE>" : "</table>") + nl + "</body>" + nl + "</html>" + nl;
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
  auto unit = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  for (char32_t c : Utf8ToU32(utf8)) {
    if (c < 0x10000) {
      unit(c);
    } else {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace tov
