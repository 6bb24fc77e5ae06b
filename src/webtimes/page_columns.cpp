/*
 * Reads the values of a service page's HTML tables by their captions. ReadPageRows walks the
 * marked tables in order and tests each row with CaptionsIn. CaptionsIn normalizes each cell with
 * CaptionKey and looks it up in a per-page map, so a row of captions is told apart from a row of
 * values. Stacked caption rows are merged with PutUnder. At the end of each run of value rows,
 * Captions::Fit settles the table column of each list column against the rows' most common width,
 * and its faults are gathered. Each PageRow points at its HtmlRow and at Captions held in
 * CaptionRows, so the HtmlPage must outlive the result. DatesIn finds a row's Hebrew and civil
 * dates on its own.
 */
#include "webtimes/page_columns.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/text.h"
#include "webtimes/page_text.h"
#include "webtimes/web_times_list.h"

namespace tov {
namespace {

// The captions the pages give their columns, each list column with the
// spellings known for it (as they are written; CaptionKey makes the marks and
// spaces alike).
constexpr size_t kDate = kDateCaption;
// Each spelling is paired with a list column index; several spellings go to one column. The map is
// keyed by CaptionKey, so two spellings with the same key keep the column of the first one listed.
constexpr std::pair<size_t, std::string_view> kAnnualCaptions[] = {
    {kDate, "תאריך"}, {kDate, "תאריך לועזי"}, {kDate, "לועזי"}, {kDate, "תאריך עברי"}, {kDate, "עברי"},
    {kDate, "יום"}, {kDate, "יום בשבוע"},
    {11, "עלות השחר"}, {11, "עלות"}, {11, "עלה״ש"}, {11, "עה״ש"},
    {12, "משיכיר"}, {12, "טלית ותפילין"}, {12, "משיכיר טלית ותפילין"},
    {13, "זריחה מישורית"}, {13, "זריחה"}, {13, "זריחה במישור"}, {13, "הנץ החמה"}, {13, "נץ החמה"}, {13, "הנץ"},
    {13, "הנץ החמה מישורי"}, {13, "הנץ מישורי"},
    {14, "זריחה נראית"}, {14, "זריחה הנראית"}, {14, "הנץ החמה הנראה"}, {14, "הנץ נראה"}, {14, "נץ נראה"},
    {15, "ק״ש מג״א"}, {15, "קריאת שמע מג״א"}, {15, "ק״ש לפי מג״א"}, {15, "ק״ש מגן אברהם"},
    {16, "ק״ש גר״א"}, {16, "ק״ש הגר״א"}, {16, "קריאת שמע גר״א"}, {16, "קריאת שמע הגר״א"}, {16, "ק״ש לפי הגר״א"},
    {17, "תפילה מג״א"}, {17, "תפלה מג״א"}, {17, "תפילה לפי מג״א"}, {17, "תפילה מגן אברהם"},
    {18, "תפילה גר״א"}, {18, "תפלה גר״א"}, {18, "תפילה הגר״א"}, {18, "תפלה הגר״א"}, {18, "תפילה לפי הגר״א"},
    {19, "חצות"}, {19, "חצות היום"}, {19, "חצות יום"},
    {20, "מנחה גדולה"},
    {21, "מנחה קטנה"},
    {22, "פלג המנחה"}, {22, "פלג מנחה"}, {22, "פלג"},
    {23, "שקיעה מישורית"}, {23, "שקיעה"}, {23, "שקיעת החמה"}, {23, "שקיעה במישור"}, {23, "שקיעת החמה מישורית"},
    {24, "שקיעה נראית"}, {24, "שקיעה הנראית"}, {24, "שקיעת החמה הנראית"},
    {25, "צאה״כ"}, {25, "צה״כ"}, {25, "צאת הכוכבים"}, {25, "צאת כוכבים"},
    {26, "צאה״כ ר״ת"}, {26, "צה״כ ר״ת"}, {26, "צאת הכוכבים ר״ת"}, {26, "ר״ת"}, {26, "רבנו תם"}, {26, "רבינו תם"},
    {26, "צאת הכוכבים רבנו תם"}, {26, "צאת הכוכבים רבינו תם"},
    {29, "יומי בבלי"}, {29, "בבלי יומי"}, {29, "בבלי"}, {29, "דף יומי"}, {29, "דף יומי בבלי"}, {29, "הדף היומי"},
    {30, "יומי ירושלמי"}, {30, "ירושלמי יומי"}, {30, "ירושלמי"}, {30, "דף יומי ירושלמי"},
    {31, "רמב״ם יומי"}, {31, "יומי רמב״ם"}, {31, "רמב״ם"},
};
// The same scheme as the annual captions, for the portion, candle-lighting and end columns of a
// Sabbath page.
constexpr std::pair<size_t, std::string_view> kSabbathCaptions[] = {
    {kDate, "תאריך"}, {kDate, "תאריך לועזי"}, {kDate, "לועזי"}, {kDate, "תאריך עברי"}, {kDate, "עברי"},
    {kDate, "יום"},
    {kPortionColumn, "פרשה"}, {kPortionColumn, "פרשת השבוע"}, {kPortionColumn, "פרשת שבוע"},
    {kPortionColumn, "שבת"}, {kPortionColumn, "פרשה/חג"}, {kPortionColumn, "פרשה או חג"},
    {kPortionColumn, "שבת/חג"}, {kPortionColumn, "שבת או חג"}, {kPortionColumn, "שם השבת"},
    {kCandleColumn, "הד״נ"}, {kCandleColumn, "הדלקת נרות"}, {kCandleColumn, "הדלקת הנרות"},
    {kCandleColumn, "כניסה"}, {kCandleColumn, "כניסת שבת"}, {kCandleColumn, "כניסת השבת"},
    {kCandleColumn, "כניסת שבת/חג"}, {kCandleColumn, "כניסת שבת וחג"},
    {kEndColumn, "מוצ״ש"}, {kEndColumn, "יציאה"}, {kEndColumn, "יציאת שבת"}, {kEndColumn, "יציאת השבת"},
    {kEndColumn, "צאת שבת"}, {kEndColumn, "צאת השבת"}, {kEndColumn, "מוצאי שבת"},
    {kEndColumn, "יציאת שבת/חג"}, {kEndColumn, "יציאת שבת וחג"}, {kEndColumn, "צאת שבת/חג"},
    {kEndColumn, "מוצאי שבת וחג"}, {kEndColumn, "הבדלה"},
};

// Bytes: a cell longer than this is no caption, nor a date (a Hebrew date in
// full is under 40 letters); such cells are not read for either.
constexpr size_t kLongestCaption = 120;
// DatesIn uses this bound for a cell's whole text and for each of its runs.
constexpr size_t kLongestDate = 120;

// These are in list order and are what ColumnsOfPage returns. Each must be below
// kWebTimesColumnCount, because ReadPageRows indexes its `missing` vector with them.
constexpr size_t kAnnualColumns[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 31};
constexpr size_t kSabbathColumns[] = {kPortionColumn, kCandleColumn, kEndColumn};

// Marks that CaptionKey drops outright: quotes of every kind, geresh and gershayim, colon, period,
// asterisk, and Hebrew points and cantillation except maqaf (U+05BE). So "ק״ש" and "ק\"ש" both
// give "קש".
bool IsDroppedMark(char32_t c) {
  return c == U'"' || c == U'\'' || c == U'`' || c == U'׳' || c == U'״' || (c >= 0x2018 && c <= 0x201F) ||
         c == U':' || c == U'.' || c == U'*' || (c >= 0x591 && c <= 0x5C7 && c != 0x5BE);  // points, not maqaf
}
// Maqaf, dashes, slashes, underscore and comma separate words just as spaces do, so "שבת/חג" and
// "שבת חג" share a key.
bool IsWordBreak(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'-' || c == 0x5BE || c == 0x2013 || c == 0x2014 ||
         c == U'/' || c == U'\\' || c == U'_' || c == U',';
}

// A caption as it is compared: marks and points gone, word breaks one space,
// and a time's "סוף זמן" or "סו״ז" before it left out.
std::string CaptionKey(std::string_view caption) {
  // The key is built per code point so that each Hebrew letter is tested as one character, not as
  // UTF-8 bytes.
  std::u32string key;
  for (char32_t c : Utf8ToU32(caption)) {
    if (IsDroppedMark(c)) continue;
    if (IsWordBreak(c)) {
      // A break adds a space only after some kept character and never after another space. Leading
      // breaks and runs of breaks therefore vanish, and the loop below trims a trailing one.
      if (!key.empty() && key.back() != U' ') key += U' ';
      continue;
    }
    key += c;
  }
  while (!key.empty() && key.back() == U' ') key.pop_back();
  // The marks are already gone, so "סו״ז" is tested as "סוז". "סוף זמן " is tried before "זמן ",
  // and only the first match is cut. Trace: "סו״ז ק״ש גר״א" → "סוז קש גרא" → "קש גרא", the key of
  // "ק״ש גר״א".
  for (std::u32string_view lead : {U"סוף זמן ", U"סוז ", U"זמן "})
    if (key.starts_with(lead) && key.size() > lead.size()) {
      key.erase(0, lead.size());
      break;
    }
  return U32ToUtf8(key);
}

using CaptionMap = std::map<std::string, size_t, std::less<>>;

// Both maps are built once, on the first call, as function-local statics. Any page other than
// Annual gets the Sabbath map.
const CaptionMap& CaptionsOf(ServicePage page) {
  auto build = [](std::span<const std::pair<size_t, std::string_view>> spellings) {
    CaptionMap map;
    for (const auto& [column, spelling] : spellings) map.emplace(CaptionKey(spelling), column);
    return map;
  };
  static const CaptionMap annual = build(kAnnualCaptions), sabbath = build(kSabbathCaptions);
  return page == ServicePage::Annual ? annual : sabbath;
}

// Whether a caption is written as the list column's own caption.
bool IsOwnCaption(size_t listColumn, std::string_view caption) {
  // The bound check keeps kDateCaption (SIZE_MAX) and other non-list values from indexing
  // WebTimesColumns; for those the result is false.
  return listColumn < kWebTimesColumnCount && CaptionKey(caption) == CaptionKey(WebTimesColumns[listColumn].Caption);
}

// The caption over several columns, of those above, that stands over the column.
const Caption* SpanningOver(const Captions& above, size_t column) {
  // Scans from the last caption back. After PutUnder has appended captions, the most recently
  // added caption over the column is the one found.
  const std::vector<Caption>& all = above.All();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->Span > 1 && it->Column <= column && column < it->Column + it->Span) return &*it;
  return nullptr;
}

// The captions a row gives, when it is a caption row: two cells or more that
// name columns of the page, and no time of day in any cell. Under caption rows
// (`above`), a cell under a caption over several columns is read with it
// first ("שקיעה" over "מישורית"), and one such cell is enough.
std::optional<Captions> CaptionsIn(ServicePage page, const HtmlRow& row, const Captions* above) {
  std::vector<Caption> captions;
  size_t named = 0, namedUnder = 0;
  for (const HtmlCell& cell : row.Cells) {
    // Overlong cells are dropped from the row's captions entirely; they are neither named nor
    // checked for a time.
    if (cell.Text.size() > kLongestCaption) continue;
    // One clock time anywhere makes the row a value row, even when other cells read as captions.
    if (FindClockTime(cell.Text)) return std::nullopt;
    Caption caption{std::nullopt, cell.Column, std::max<size_t>(cell.Span, 1), false, cell.Text};
    // The combined text is tried first. Trace: "שקיעה" at column 5, span 2, above "מישורית" at
    // column 5 gives "שקיעה מישורית" → 23, and that becomes the caption's Text.
    if (const Caption* over = above != nullptr ? SpanningOver(*above, cell.Column) : nullptr) {
      const std::string both = over->Text + " " + cell.Text;
      if ((caption.Names = CaptionedColumn(page, both))) {
        caption.Text = both;
        ++namedUnder;
      }
    }
    // Falls back to the cell's own text when there is no spanning caption above it or the combined
    // text names nothing.
    if (!caption.Names) caption.Names = CaptionedColumn(page, cell.Text);
    if (caption.Names) {
      ++named;
      caption.Exact = IsOwnCaption(*caption.Names, caption.Text);
    }
    captions.push_back(std::move(caption));
  }
  // Without captions above, namedUnder stays 0, so at least two named cells are needed. Cells that
  // name nothing are still kept, with their columns and spans.
  if (named < 2 && namedUnder == 0) return std::nullopt;
  return Captions(std::move(captions));
}

bool Names(const Captions& captions, size_t listColumn) {
  return std::any_of(captions.All().begin(), captions.All().end(),
                     [&](const Caption& c) { return c.Names == listColumn; });
}

// std::map visits widths in ascending order and only a strictly larger count replaces the best, so
// ties go to the narrower width. Widths 5,5,7,7,6 give 5. An empty range gives 0.
size_t MostCommonWidth(const std::vector<PageRow>& rows, size_t from) {
  std::map<size_t, size_t> counts;
  for (size_t i = from; i < rows.size(); ++i) ++counts[rows[i].Row->Width];
  size_t best = 0, bestCount = 0;
  for (const auto& [width, count] : counts)
    if (count > bestCount) best = width, bestCount = count;
  return best;
}

}  // namespace

// The length bound is checked in bytes, before CaptionKey is computed.
std::optional<size_t> CaptionedColumn(ServicePage page, std::string_view caption) {
  if (caption.size() > kLongestCaption) return std::nullopt;
  const CaptionMap& map = CaptionsOf(page);
  const auto it = map.find(CaptionKey(caption));
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::span<const size_t> ColumnsOfPage(ServicePage page) {
  if (page == ServicePage::Annual) return kAnnualColumns;
  return kSabbathColumns;
}

// True when the column is doubled with no caption chosen, named by a spanning caption, or
// withheld.
bool CaptionFaults::LeavesEmpty(size_t listColumn) const {
  for (const Doubled& d : DoubledColumns)
    if (d.ListColumn == listColumn && d.Chosen.empty()) return true;
  for (const Spanning& s : SpanningColumns)
    if (s.ListColumn == listColumn) return true;
  return std::find(WithheldColumns.begin(), WithheldColumns.end(), listColumn) != WithheldColumns.end();
}

// Merges by list column: a Doubled or Spanning entry is added only if none for that column exists
// yet, so the first run's entry stays.
void CaptionFaults::Add(const CaptionFaults& other) {
  for (const Doubled& d : other.DoubledColumns)
    if (std::none_of(DoubledColumns.begin(), DoubledColumns.end(),
                     [&](const Doubled& mine) { return mine.ListColumn == d.ListColumn; }))
      DoubledColumns.push_back(d);
  for (const Spanning& s : other.SpanningColumns)
    if (std::none_of(SpanningColumns.begin(), SpanningColumns.end(),
                     [&](const Spanning& mine) { return mine.ListColumn == s.ListColumn; }))
      SpanningColumns.push_back(s);
  Unfitting |= other.Unfitting;
  for (size_t column : other.WithheldColumns) Withhold(column);
}

void CaptionFaults::Withhold(size_t listColumn) {
  if (std::find(WithheldColumns.begin(), WithheldColumns.end(), listColumn) == WithheldColumns.end())
    WithheldColumns.push_back(listColumn);
}

// Captions that name only dates do not count as naming list columns.
bool Captions::NamesListColumns() const {
  return std::any_of(all_.begin(), all_.end(), [](const Caption& c) { return c.Names && *c.Names != kDateCaption; });
}

// Each named caption below replaces every caption here whose columns overlap it. Trace: "שקיעה"
// over columns 5–6, then "מישורית" at 5 and "נראית" at 6: the first removes the spanning caption,
// and the second overlaps nothing left. Unnamed captions below are skipped, so what stands over
// them stays.
void Captions::PutUnder(const Captions& below) {
  for (const Caption& caption : below.all_) {
    if (!caption.Names) continue;
    std::erase_if(all_, [&](const Caption& c) {
      return c.Column < caption.Column + caption.Span && caption.Column < c.Column + c.Span;
    });
    all_.push_back(caption);
  }
}

// columns_ is cleared so that each call settles afresh. The captions fit only if some caption
// names a list column and no such caption starts at or past `width`. Unfitting is set only when
// list columns were named.
CaptionFaults Captions::Fit(size_t width, std::span<const size_t> listColumns) {
  CaptionFaults faults;
  columns_.clear();
  const bool names = NamesListColumns();
  fits_ = names && std::none_of(all_.begin(), all_.end(), [&](const Caption& c) {
            return c.Names && *c.Names != kDateCaption && c.Column >= width;
          });
  if (!fits_) {
    faults.Unfitting = names;
    return faults;
  }
  // The columns of the rows under a caption.
  auto reach = [&](const Caption& c) { return std::min(c.Column + c.Span, width) - c.Column; };
  for (size_t list : listColumns) {
    std::vector<const Caption*> naming;
    for (const Caption& c : all_)
      if (c.Names == list) naming.push_back(&c);
    if (naming.empty()) continue;
    if (naming.size() == 1) {
      if (reach(*naming[0]) == 1) columns_.emplace_back(list, naming[0]->Column);
      else faults.SpanningColumns.push_back({list, naming[0]->Text});
      continue;
    }
    // Sorted so that Texts run from left to right.
    std::sort(naming.begin(), naming.end(), [](const Caption* a, const Caption* b) { return a->Column < b->Column; });
    CaptionFaults::Doubled doubled{list, {}, {}};
    const Caption* own = nullptr;
    size_t owns = 0;
    for (const Caption* c : naming) {
      doubled.Texts.push_back(c->Text);
      // A caption can be chosen only when it is exact and reaches a single column. With two such
      // captions, or none, no column is set, but the Doubled entry is still recorded.
      if (c->Exact && reach(*c) == 1) own = c, ++owns;
    }
    if (owns == 1) {
      columns_.emplace_back(list, own->Column);
      doubled.Chosen = own->Text;
    }
    faults.DoubledColumns.push_back(std::move(doubled));
  }
  return faults;
}

// Empty until Fit has run; a linear search over the settled pairs.
std::optional<size_t> Captions::ColumnOf(size_t listColumn) const {
  for (const auto& [list, column] : columns_)
    if (list == listColumn) return column;
  return std::nullopt;
}

// True when a named caption over the column names something else, such as a date. Otherwise it is
// true when the list column is named only over other columns. A column with no named caption over
// it, in a list column named nowhere, gives false.
bool Captions::Contradicts(size_t listColumn, size_t column) const {
  bool here = false, elsewhere = false;
  for (const Caption& c : all_) {
    if (!c.Names) continue;
    const bool over = c.Column <= column && column < c.Column + c.Span;
    if (over && *c.Names != listColumn) return true;  // another value's column, or a date's
    if (*c.Names == listColumn) (over ? here : elsewhere) = true;
  }
  return elsewhere && !here;
}

// Cells spanning into the row from above are not among its own Cells, so such a column gives
// nullptr.
const HtmlCell* CellAt(const HtmlRow& row, size_t column) {
  for (const HtmlCell& cell : row.Cells)
    if (cell.Column <= column && column < cell.Column + std::max<size_t>(cell.Span, 1)) return &cell;
  return nullptr;
}

PageRows ReadPageRows(ServicePage page, const HtmlPage& html) {
  PageRows out;
  std::vector<bool> missing(kWebTimesColumnCount, false);
  // Captions of a table with no marked rows, handed on to the next table.
  std::unique_ptr<Captions> carried;  // captions that end a table of no rows
  for (const HtmlTable& table : html.Tables) {
    // A table starts under captions carried from the table before it, if there are any.
    std::unique_ptr<Captions> captions = std::move(carried);
    bool captionsAbove = false;  // the row before was a caption row
    size_t runStart = out.Rows.size();
    // The rows under one set of captions (or none) take them where they fit
    // the width of most of the rows.
    auto endRun = [&] {
      const size_t usual = MostCommonWidth(out.Rows, runStart);
      const bool rows = runStart < out.Rows.size();
      if (captions && rows) {
        out.Faults.Add(captions->Fit(usual, ColumnsOfPage(page)));
        if (captions->Fits())
          for (size_t column : ColumnsOfPage(page))
            if (!Names(*captions, column)) missing[column] = true;
      }
      const bool fits = captions && captions->Fits();
      const bool unfitting = captions && !fits && captions->NamesListColumns();
      for (size_t i = runStart; i < out.Rows.size(); ++i) {
        out.Rows[i].UsualWidth = usual;
        // The pointers target Captions held by unique_ptr in CaptionRows, so they stay valid as
        // that vector grows.
        out.Rows[i].Captioned = fits ? captions.get() : nullptr;
        out.Rows[i].Unfitting = unfitting ? captions.get() : nullptr;
      }
      if (captions) out.CaptionRows.push_back(std::move(captions));
      runStart = out.Rows.size();
    };
    for (const HtmlRow& row : table.Rows) {
      if (std::optional<Captions> found = CaptionsIn(page, row, captionsAbove ? captions.get() : nullptr)) {
        // A caption row directly under another merges into it. Otherwise the rows read so far are
        // closed under the old captions before the new ones take over.
        if (captionsAbove) {
          captions->PutUnder(*found);
        } else {
          endRun();
          captions = std::make_unique<Captions>(std::move(*found));
        }
        captionsAbove = true;
        continue;
      }
      captionsAbove = false;
      // Unmarked rows are not kept, but they still break a stack of caption rows. The row pointer
      // refers into `html`.
      if (row.Marked) out.Rows.push_back({&row, nullptr, nullptr, row.Width});
    }
    // A table that ends in captions and has no rows of its own is the header
    // of the table after it.
    if (!table.Marked && captionsAbove) carried = std::move(captions);
    endRun();
  }
  // Reported in the page's list order.
  for (size_t column : ColumnsOfPage(page))
    if (missing[column]) out.MissingColumns.push_back(column);
  return out;
}

// The first cell that reads as a Hebrew date, by its whole text or by any run, is not tried as a
// civil date. After that, cells are tried only for a civil date. Runs are held to the same length
// bound.
RowDates DatesIn(std::span<const HtmlCell* const> cells) {
  RowDates dates;
  auto hebrewDate = [](const std::string& text) {
    return text.size() <= kLongestDate ? ReadHebrewDate(text) : std::nullopt;
  };
  for (const HtmlCell* cell : cells) {
    if (!dates.Hebrew) {
      dates.Hebrew = hebrewDate(cell->Text);
      for (size_t i = 0; !dates.Hebrew && i < cell->Runs.size(); ++i) dates.Hebrew = hebrewDate(cell->Runs[i]);
      if (dates.Hebrew) {
        dates.HebrewCell = cell;
        continue;
      }
    }
    if (!dates.Civil && cell->Text.size() <= kLongestDate && (dates.Civil = CivilDateIn(cell->Text)))
      dates.CivilCell = cell;
  }
  return dates;
}

}  // namespace tov
