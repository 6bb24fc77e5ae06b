#include "webtimes/html_table.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

#include "platform/ascii.h"
#include "platform/text.h"
#include "platform/xml_library.h"

namespace tov {
namespace {

constexpr size_t kMaxCellText = 512;      // bytes; no cell of a time page comes near
constexpr size_t kMaxCellRuns = 16;       // a date stands in one of the first
constexpr size_t kMaxColumns = 1024;      // a wider table is no time table: cells past it are dropped
constexpr size_t kMaxTableRows = 4000;    // a year has at most 385 days; a longer table is refused
// Tables, rows and cells a page may hold, those past the last column counted:
// a year's page has some ten thousand. Each costs the parser and us time and
// memory, so a page of more is refused as soon as it has them.
constexpr size_t kMaxPieces = 200'000;
constexpr size_t kMaxTableDepth = 32;     // tables in cells deeper than this are read as text
constexpr size_t kMaxColumnSpan = 1000;   // as browsers cap colspan
constexpr size_t kMaxRowSpan = 65534;     // and rowspan
// What markup errors may cost before the page is given up: each costs the
// parser a message and, for an end tag it cannot place, a look through every
// element open.
constexpr size_t kMaxErrorCost = 8'000'000;
constexpr size_t kErrorCost = 16;

// ----- The guard against tags of very many attributes -----------------------

// libxml2's HTML parser reads a start tag's attributes in a loop of its own,
// whatever stands around the tag. Its rules, from the first character after
// the element's name: blanks are skipped; NUL, the end, ">" or "/>" end the
// tag; a name (a letter, "_", ":" or "." first, then letters, digits, ":",
// "-", "_", "." - at most 100 of them, the rest being read as a name of its
// own) is an attribute, then after blanks "=" and after blanks a value: up to
// the matching quote (or NUL), or unquoted up to a blank, ">" or NUL. Anything
// else is skipped up to a blank, ">" or "/>".
//
// Counted from the end of the page back, each position's count of the names
// the loop reads from there on needs only counts already known, so every
// possible tag start is counted in one pass: tags inside comments and
// scripts too, which only counts more.
constexpr size_t kParserNameMax = 100;

bool IsParserBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameStart(char c) { return IsAsciiLetter(c) || c == '_' || c == ':' || c == '.'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsAsciiDigit(c) || c == '-'; }

}  // namespace

const std::string* FindAttribute(const HtmlAttributes& attributes, std::string_view name) {
  for (const auto& [key, value] : attributes)
    if (key == name) return &value;
  return nullptr;
}

namespace {

// ----- Cell texts --------------------------------------------------------------

// Characters a browser draws as nothing: direction marks, embeddings and
// isolates, zero-width spaces and joiners, the soft hyphen, the byte-order mark.
bool IsInvisible(char32_t c) {
  return c == 0xAD || c == 0x61C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

bool IsWhiteSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0xA0; }

// The text of one cell (or element) as a browser shows it, and its runs.
class ShownText {
public:
  // Text as the parser gives it: any number of pieces, UTF-8.
  void Add(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
      const size_t start = i;
      const char32_t c = NextUtf8(utf8, i);
      const std::string_view bytes = utf8.substr(start, i - start);
      if (IsWhiteSpace(c)) {
        space_ = true;
        runSpace_ = true;
      } else if (IsInvisible(c)) {
        continue;
      } else if (!HasCp1255Form(c)) {
        Put("?");  // as the rest of the page has it (Utf8ToAnsi); a malformed sequence too
      } else {
        Put(bytes);
      }
    }
  }
  // A break between words: a line break, a block's edge, a cell's edge.
  void Break() {
    space_ = true;
    EndRun();
  }
  // The edge of any element: the text runs are told apart there.
  void EndRun() {
    if (!run_.empty() && runs_.size() < kMaxCellRuns) runs_.push_back(std::move(run_));
    run_.clear();
    runSpace_ = false;
  }
  // The text of a cell inside this one (a table in a cell), as words of its
  // own; its runs ended.
  void AddCell(const ShownText& inner) {
    Break();
    PutText(inner.Text());
    space_ = true;
    for (const std::string& run : inner.runs_) {
      if (run.size() > runRoom_ || runs_.size() >= kMaxCellRuns) break;
      runRoom_ -= run.size();
      runs_.push_back(run);
    }
  }

  const std::string& Text() const { return text_; }
  std::string TakeText() { return std::move(text_); }
  std::vector<std::string> TakeRuns() {
    EndRun();
    return std::move(runs_);
  }

private:
  void Put(std::string_view bytes) {
    PutText(bytes);
    // Runs share a room of their own, spent once.
    if (runSpace_ && !run_.empty() && runRoom_ > 0) run_ += ' ', --runRoom_;
    runSpace_ = false;
    if (bytes.size() <= runRoom_) {
      run_ += bytes;
      runRoom_ -= bytes.size();
    } else {
      runRoom_ = 0;
    }
  }
  // Once the text is full, nothing more is added: no words with holes between.
  void PutText(std::string_view bytes) {
    if (bytes.empty()) return;
    const bool spaced = space_ && !text_.empty();
    space_ = false;
    if (textFull_) return;
    if (text_.size() + spaced + bytes.size() > kMaxCellText) {
      textFull_ = true;
      return;
    }
    if (spaced) text_ += ' ';
    text_ += bytes;
  }

  std::string text_;
  std::vector<std::string> runs_;
  std::string run_;
  bool space_ = false, runSpace_ = false, textFull_ = false;
  size_t runRoom_ = kMaxCellText;
};

// Elements whose edges part words, as a browser lays them out (in order, for
// a binary search).
bool BreaksWords(std::string_view name) {
  static constexpr std::string_view kBlocks[] = {
      "address", "article", "aside", "blockquote", "br", "caption", "center", "dd", "div", "dl", "dt",
      "fieldset", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header", "hr", "li",
      "main", "nav", "ol", "p", "pre", "section", "table", "tbody", "td", "tfoot", "th", "thead", "tr", "ul"};
  static_assert(std::is_sorted(std::begin(kBlocks), std::end(kBlocks)));
  return std::binary_search(std::begin(kBlocks), std::end(kBlocks), name);
}

// The value of an attribute the parser gives (name, value pairs, names in
// lower case); nullptr when it is not there, "" when it has no value.
const char* ParsedAttribute(const xmlChar** atts, std::string_view name) {
  for (size_t i = 0; atts != nullptr && atts[i] != nullptr; i += 2)
    if (name == reinterpret_cast<const char*>(atts[i]))
      return atts[i + 1] != nullptr ? reinterpret_cast<const char*>(atts[i + 1]) : "";
  return nullptr;
}

HtmlAttributes AttributesOf(const xmlChar** atts) {
  HtmlAttributes attributes;
  for (size_t i = 0; atts != nullptr && atts[i] != nullptr; i += 2)
    attributes.emplace_back(reinterpret_cast<const char*>(atts[i]),
                            atts[i + 1] != nullptr ? reinterpret_cast<const char*>(atts[i + 1]) : "");
  return attributes;
}

// Elements whose content a browser reads as text up to the first end tag of
// their name, whatever markup it holds, and does not show as the page's
// rows: noscript as a browser with scripts reads it. libxml2 reads their
// markup as elements, and may even end them early (an xmp before a table), so
// they are skipped by where their end tag stands.
bool IsRawText(std::string_view name) {
  return name == "xmp" || name == "textarea" || name == "title" || name == "iframe" || name == "noembed" ||
         name == "noframes" || name == "noscript";
}

// Where the raw text of an element `name` (lower case) that begins at `from`
// ends: at its end tag ("</name" in any case, then a blank, "/", ">" or the
// end of the page), or at the end of the page.
size_t RawTextEnd(std::string_view page, size_t from, std::string_view name) {
  for (size_t at = page.find("</", from); at != std::string_view::npos; at = page.find("</", at + 2)) {
    const size_t after = at + 2 + name.size();
    if (after > page.size()) break;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) same = AsciiLower(page[at + 2 + i]) == name[i];
    if (!same) continue;
    if (after == page.size() || IsParserBlank(page[after]) || page[after] == '\f' || page[after] == '/' ||
        page[after] == '>')
      return at;
  }
  return page.size();
}

// Elements a browser does not show, with all they hold.
bool IsHidden(std::string_view name, const xmlChar** atts) {
  if (name == "script" || name == "style" || name == "template") return true;
  if (atts == nullptr) return false;
  if (ParsedAttribute(atts, "hidden") != nullptr) return true;
  if (const char* style = ParsedAttribute(atts, "style")) {
    std::string compact;
    for (const char* c = style; *c != '\0'; ++c)
      if (!IsParserBlank(*c)) compact += AsciiLower(*c);
    if (compact.find("display:none") != std::string::npos) return true;
  }
  return false;
}

size_t SpanOf(const HtmlAttributes& attributes, std::string_view name, size_t max) {
  const std::string* value = FindAttribute(attributes, name);
  if (value == nullptr) return 1;
  size_t n = 0, digits = 0;
  for (char c : *value) {
    if (IsParserBlank(c) && digits == 0) continue;
    if (!IsAsciiDigit(c)) break;
    n = std::min<size_t>(n * 10 + static_cast<size_t>(c - '0'), max);
    ++digits;
  }
  return digits == 0 || n == 0 ? 1 : n;
}

bool HoldsMarker(const HtmlAttributes& attributes, std::string_view marker) {
  for (const auto& attribute : attributes)
    if (attribute.second.find(marker) != std::string::npos) return true;
  return false;
}

// ----- The reader: the parser's events into tables ----------------------------

// "200,000".
std::string Thousands(size_t n) {
  std::string digits = std::to_string(n);
  for (size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

class TableReader {
public:
  TableReader(htmlParserCtxtPtr parser, std::string_view page, std::string_view marker, std::string_view id)
      : parser_(parser), page_(page), marker_(marker), id_(id) {
    OpenContext(kNoFrame);  // rows outside any table
  }

  void Start(std::string_view name, const xmlChar** atts) {
    StopWhenRefused();
    const size_t frame = frames_.size();
    if (hiddenFrom_ != kNoFrame || InRawText(false)) {
      frames_.push_back({});
      return;
    }
    if (IsRawText(name) || name == "plaintext") {
      // The parser stands at the end of the start tag. Plain text runs to the
      // end of the page.
      rawTextEnd_ = name == "plaintext" ? page_.size() : RawTextEnd(page_, ParserOffset(), name);
      frames_.push_back({});
      return;
    }
    // A browser reads no table's markup inside a select outside tables; in a
    // table, the table's markup ends the select.
    if (IsHidden(name, atts) || (name == "select" && contexts_.size() == 1)) {
      hiddenFrom_ = frame;
      frames_.push_back({});
      return;
    }
    const bool breaks = BreaksWords(name);
    Edge(breaks);
    if (!id_.empty() && !idFound_) {
      const char* id = ParsedAttribute(atts, "id");
      if (id != nullptr && id == id_) {
        idFound_ = true;
        idFrame_ = frame;
      }
    }
    Kind kind = Kind::Other;
    if (name == "table" && (deepTables_ > 0 || contexts_.size() > kMaxTableDepth)) {
      kind = Kind::DeepTable;  // its rows and cells are words of the cell it stands in
      ++deepTables_;
    } else if (deepTables_ > 0) {
      // Inside a table too deep: its rows and cells are no rows and cells.
    } else if (name == "table") {
      kind = Kind::Table;
      OpenContext(frame);
    } else if (name == "tr") {
      kind = Kind::Row;
      OpenRow(AttributesOf(atts), frame);
    } else if (name == "td" || name == "th") {
      kind = Kind::Cell;
      if (!OpenCell(AttributesOf(atts), name == "th", frame)) {
        hiddenFrom_ = frame;  // past the last column: not read
        frames_.push_back({});
        return;
      }
    }
    frames_.push_back({kind, breaks});
  }

  void End() {
    StopWhenRefused();
    if (frames_.empty()) return;
    const size_t frame = frames_.size() - 1;
    const auto [kind, breaks] = frames_.back();
    frames_.pop_back();
    if (hiddenFrom_ != kNoFrame) {
      if (frame == hiddenFrom_) hiddenFrom_ = kNoFrame;
      return;
    }
    if (InRawText(false)) return;
    if (kind == Kind::DeepTable) --deepTables_;
    Context& context = contexts_.back();
    if (kind == Kind::Cell && context.Cell && context.Cell->Frame == frame) CloseCell();
    if (kind == Kind::Row && context.RowFrame == frame) CloseRow();
    if (kind == Kind::Table && context.Frame == frame) CloseContext();
    if (frame == idFrame_) idFrame_ = kNoFrame;
    Edge(breaks);
  }

  void Characters(std::string_view text) {
    StopWhenRefused();
    // The parser stands after the text: text just before the raw text's end is in it.
    if (hiddenFrom_ != kNoFrame || stopped_ || InRawText(true)) return;
    if (!openCells_.empty()) contexts_[openCells_.back()].Cell->Text.Add(text);
    if (idFrame_ != kNoFrame) idText_.Add(text);
  }

  // A markup error: the page is given up once they have cost too much. The
  // parser is stopped only where it can stop: in an event, or at an error of
  // an end tag or an attribute's name (stopped elsewhere, at a character it
  // cannot read, it would wait for the character for ever).
  void Error(int code) {
    errorCost_ += kErrorCost + frames_.size();
    if (errorCost_ > kMaxErrorCost && refused_.empty()) refused_ = "השגיאות בתגים שלו רבות מדי";
    if (code == XML_ERR_TAG_NAME_MISMATCH || code == XML_ERR_NAME_REQUIRED) StopWhenRefused();
  }
  void StopWhenRefused() {
    if (refused_.empty() || stopped_) return;
    stopped_ = true;
    xmlStopParser(parser_);
  }

  HtmlPage Finish() {
    while (contexts_.size() > 1) CloseContext();
    CloseCell();
    CloseRow();
    HtmlPage page;
    if (!refused_.empty()) {
      page.Refused = std::move(refused_);
      return page;
    }
    // A table of captions may stand apart, right before the table of rows.
    for (size_t i = 0; i < tables_.size(); ++i) {
      const bool before = i + 1 < tables_.size() && marked_[i + 1] && !tables_[i].Rows.empty();
      if (!marked_[i] && !before) continue;
      tables_[i].Marked = marked_[i];
      page.Tables.push_back(std::move(tables_[i]));
    }
    page.IdText = idText_.Text();
    return page;
  }

private:
  static constexpr size_t kNoFrame = SIZE_MAX;
  enum class Kind : uint8_t { Other, Table, DeepTable, Row, Cell };
  struct Frame {
    Kind Of = Kind::Other;
    bool Breaks = false;  // the element parts words
  };

  struct OpenCellState {
    HtmlCell Cell;
    ShownText Text;
    size_t Frame = kNoFrame;
    size_t RowSpan = 1;
  };
  // An open table, or the page outside every table.
  struct Context {
    size_t Table = 0;
    size_t Frame = kNoFrame;
    bool HasRow = false;
    size_t RowFrame = kNoFrame;
    std::optional<OpenCellState> Cell;
    size_t NextColumn = 0;
    std::vector<size_t> Covered;       // per column: rows still to come under a cell from above
    std::vector<size_t> RowSpans;      // of the row's own cells, in order
  };

  // Where the parser stands in the page.
  size_t ParserOffset() const {
    const xmlParserInputPtr input = parser_->input;
    return static_cast<size_t>(input->consumed) + static_cast<size_t>(input->cur - input->base);
  }

  // Whether the parser is inside the raw text of an element; `atEnd`: its
  // end counts as inside.
  bool InRawText(bool atEnd) {
    if (rawTextEnd_ == kNoFrame) return false;
    const size_t at = ParserOffset();
    if (at < rawTextEnd_ || (atEnd && at == rawTextEnd_)) return true;
    if (at > rawTextEnd_) rawTextEnd_ = kNoFrame;
    return false;
  }

  // The start or end of an element in the text it stands in; `parts`: the
  // element parts words (BreaksWords).
  void Edge(bool parts) {
    if (!openCells_.empty()) {
      ShownText& text = contexts_[openCells_.back()].Cell->Text;
      parts ? text.Break() : text.EndRun();
    }
    if (idFrame_ != kNoFrame) parts ? idText_.Break() : idText_.EndRun();
  }

  // Counts a table, row or cell; false once the page has too many.
  bool Count() {
    if (++pieces_ > kMaxPieces && refused_.empty()) {
      refused_ = "יש בו יותר מ-" + Thousands(kMaxPieces) + " טבלאות, שורות ותאים";
      StopWhenRefused();
    }
    return refused_.empty();
  }

  void OpenContext(size_t frame) {
    Count();
    Context context;
    context.Table = tables_.size();
    context.Frame = frame;
    tables_.emplace_back();
    marked_.push_back(false);
    contexts_.push_back(std::move(context));
  }

  void CloseContext() {
    CloseCell();
    CloseRow();
    contexts_.pop_back();
  }

  void OpenRow(HtmlAttributes attributes, size_t frame) {
    CloseCell();
    CloseRow();
    Context& context = contexts_.back();
    if (tables_[context.Table].Rows.size() >= kMaxTableRows && refused_.empty()) {
      refused_ = "יש בו טבלה של יותר מ-" + Thousands(kMaxTableRows) + " שורות";
      StopWhenRefused();
    }
    if (!Count()) return;
    // Rows outside every table after a table make a table of their own, so
    // that the tables keep the rows' page order.
    if (contexts_.size() == 1 && context.Table + 1 != tables_.size()) {
      context.Table = tables_.size();
      context.Covered.clear();
      tables_.emplace_back();
      marked_.push_back(false);
    }
    HtmlRow row;
    row.Marked = HoldsMarker(attributes, marker_);
    row.Attributes = std::move(attributes);
    tables_[context.Table].Rows.push_back(std::move(row));
    context.HasRow = true;
    context.RowFrame = frame;
    context.NextColumn = 0;
    context.RowSpans.clear();
  }

  void CloseRow() {
    Context& context = contexts_.back();
    if (!context.HasRow) return;
    CloseCell();
    HtmlRow& row = tables_[context.Table].Rows.back();
    size_t width = 0;
    for (const HtmlCell& cell : row.Cells) width = std::max(width, cell.Column + cell.Span);
    for (size_t c = 0; c < context.Covered.size(); ++c)
      if (context.Covered[c] > 0) {
        width = std::max(width, c + 1);
        --context.Covered[c];
      }
    // The row's own cells that reach into the rows below.
    for (size_t i = 0; i < row.Cells.size(); ++i) {
      const HtmlCell& cell = row.Cells[i];
      if (context.RowSpans[i] <= 1) continue;
      if (context.Covered.size() < cell.Column + cell.Span) context.Covered.resize(cell.Column + cell.Span, 0);
      for (size_t c = cell.Column; c < cell.Column + cell.Span; ++c) context.Covered[c] = context.RowSpans[i] - 1;
    }
    row.Width = width;
    if (row.Marked) marked_[context.Table] = true;
    context.HasRow = false;
    context.RowFrame = kNoFrame;
  }

  // False for a cell past the last column, which is not read.
  bool OpenCell(HtmlAttributes attributes, bool header, size_t frame) {
    Context& context = contexts_.back();
    if (!context.HasRow) OpenRow({}, kNoFrame);  // a cell outside a row begins one
    if (!context.HasRow || !Count()) return false;  // the page is refused
    CloseCell();
    size_t column = context.NextColumn;
    while (column < context.Covered.size() && context.Covered[column] > 0) ++column;
    if (column >= kMaxColumns) return false;
    OpenCellState open;
    open.Cell.Header = header;
    open.Cell.Column = column;
    open.Cell.Span = std::min(SpanOf(attributes, "colspan", kMaxColumnSpan), kMaxColumns - column);
    open.RowSpan = SpanOf(attributes, "rowspan", kMaxRowSpan);
    open.Cell.Attributes = std::move(attributes);
    open.Frame = frame;
    context.NextColumn = column + open.Cell.Span;
    context.Cell = std::move(open);
    openCells_.push_back(contexts_.size() - 1);
    return true;
  }

  void CloseCell() {
    Context& context = contexts_.back();
    if (!context.Cell) return;
    OpenCellState& open = *context.Cell;
    HtmlRow& row = tables_[context.Table].Rows.back();
    if (HoldsMarker(open.Cell.Attributes, marker_)) row.Marked = true;
    openCells_.pop_back();
    // A table inside a cell is part of the cell's text.
    open.Text.EndRun();
    if (!openCells_.empty()) contexts_[openCells_.back()].Cell->Text.AddCell(open.Text);
    open.Cell.Text = open.Text.TakeText();
    open.Cell.Runs = open.Text.TakeRuns();
    context.RowSpans.push_back(open.RowSpan);
    row.Cells.push_back(std::move(open.Cell));
    context.Cell.reset();
  }

  htmlParserCtxtPtr parser_;
  std::string_view page_;
  std::string marker_, id_;
  std::vector<Frame> frames_;         // one per element open, as the parser opened them
  std::vector<Context> contexts_;     // the open tables, innermost last
  std::vector<size_t> openCells_;     // contexts with a cell open, innermost last
  std::vector<HtmlTable> tables_;
  std::vector<bool> marked_;          // per table: a row of it is marked
  size_t hiddenFrom_ = kNoFrame;      // the frame of the hidden element being skipped
  size_t rawTextEnd_ = kNoFrame;      // where the raw text being skipped ends in the page
  size_t deepTables_ = 0;             // tables open too deep to be read as tables
  bool idFound_ = false;
  size_t idFrame_ = kNoFrame;
  ShownText idText_;
  size_t errorCost_ = 0;
  size_t pieces_ = 0;  // tables, rows and cells read
  std::string refused_;
  bool stopped_ = false;
};

TableReader& ReaderOf(void* user) { return *static_cast<TableReader*>(user); }

void OnStart(void* user, const xmlChar* name, const xmlChar** atts) {
  ReaderOf(user).Start(reinterpret_cast<const char*>(name), atts);
}
void OnEnd(void* user, const xmlChar*) { ReaderOf(user).End(); }
void OnCharacters(void* user, const xmlChar* text, int len) {
  ReaderOf(user).Characters({reinterpret_cast<const char*>(text), static_cast<size_t>(len)});
}
void OnScriptText(void*, const xmlChar*, int) {}  // a script's or style's text is not shown
void OnError(void* user, xmlErrorPtr error) { ReaderOf(user).Error(error != nullptr ? error->code : 0); }
// What the library tells outside a parser's own errors (a text in an encoding
// it cannot convert) goes nowhere while a page is read: the page's damage is
// told by its reader. The thread's handler before is put back after.
void Silent(void*, const char*, ...) {}
class SilentXmlErrors {
public:
  SilentXmlErrors() : handler_(xmlGenericError), context_(xmlGenericErrorContext) {
    xmlSetGenericErrorFunc(nullptr, Silent);
  }
  ~SilentXmlErrors() { xmlSetGenericErrorFunc(context_, handler_); }
  SilentXmlErrors(const SilentXmlErrors&) = delete;
  SilentXmlErrors& operator=(const SilentXmlErrors&) = delete;

private:
  xmlGenericErrorFunc handler_;
  void* context_;
};

}  // namespace

HtmlPage ReadHtmlPage(std::string_view utf8, std::string_view rowMarker, std::string_view id) {
  InitXmlParser();
  HtmlPage page;
  if (utf8.size() > static_cast<size_t>(INT_MAX)) {
    page.Refused = "הוא גדול מדי";
    return page;
  }
  if (HasTagOfManyAttributes(utf8, kMaxTagAttributes)) {
    page.Refused = "יש בו תג של יותר מ-" + std::to_string(kMaxTagAttributes) + " תכונות";
    return page;
  }
  // An empty buffer makes no parser.
  const std::string_view text = utf8.empty() ? std::string_view(" ") : utf8;
  htmlParserCtxtPtr parser = htmlCreateMemoryParserCtxt(text.data(), static_cast<int>(text.size()));
  if (parser == nullptr) {
    page.Refused = "אין די זיכרון לקרוא אותו";
    return page;
  }
  const SilentXmlErrors silent;
  TableReader reader(parser, text, rowMarker, id);
  htmlCtxtUseOptions(parser, HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                                 HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC);
  // Our handlers only: no tree is built, so a page of any depth costs its size.
  std::memset(parser->sax, 0, sizeof(*parser->sax));
  parser->sax->startElement = OnStart;
  parser->sax->endElement = OnEnd;
  parser->sax->characters = OnCharacters;
  parser->sax->ignorableWhitespace = OnCharacters;
  parser->sax->cdataBlock = OnScriptText;
  parser->sax->serror = OnError;
  parser->sax->initialized = XML_SAX2_MAGIC;  // what makes the parser call serror
  parser->userData = &reader;
  xmlSwitchEncoding(parser, XML_CHAR_ENCODING_UTF8);  // the text is UTF-8, whatever it declares
  htmlParseDocument(parser);
  htmlFreeParserCtxt(parser);
  return reader.Finish();
}

namespace {

// ----- The guard, read forward -------------------------------------------------

// The page read as the parser reads it outside tags, so that what it skips is
// skipped here too: text, start and end tags, comments, document types,
// processing instructions, and the text of a script or a style up to its end
// tag. At a form where the parser's reading is not known for certain here (a
// NUL byte, a markup declaration of another kind, an end tag with no name, a
// script that begins with markup), the reading stops: from there on every "<"
// is counted as a tag's start.
struct TopLevelScan {
  bool Many = false;        // a start tag before `CountFrom` holds too many attributes
  size_t CountFrom = SIZE_MAX;  // where the reading stopped; the page's size when it did not
};

class TopLevelReader {
public:
  TopLevelReader(std::string_view page, size_t limit) : s_(page), limit_(limit) {}

  TopLevelScan Read() {
    size_t i = 0;
    while (true) {
      // Text, references among it, runs up to the next "<".
      const size_t lt = s_.find_first_of(std::string_view("<\0", 2), i);
      if (lt == std::string_view::npos) return Done();
      if (s_[lt] == '\0') return Unsure(lt);
      i = lt;
      const char next = At(i + 1);
      std::optional<size_t> after;
      if (IsAsciiLetter(next)) after = StartTag(i);
      else if (next == '/') after = EndTag(i);
      else if (next == '!' && At(i + 2) == '-' && At(i + 3) == '-') after = Comment(i);
      else if (next == '!') after = DocumentType(i);
      else if (next == '?') after = UpToClosingBracket(i + 2);
      else if (IsNameStart(next)) after = std::nullopt;  // "<_", "<:", "<.": versions differ
      else after = i + 1;                                // a "<" of the text
      if (many_) return {true, s_.size()};
      if (!after) return Unsure(i);
      if (*after >= s_.size()) return Done();
      i = *after;
    }
  }

private:
  char At(size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
  TopLevelScan Done() const { return {false, s_.size()}; }
  static TopLevelScan Unsure(size_t at) { return {false, at}; }

  // Where a name the parser reads from `i` ends: at most 100 characters.
  size_t NameEnd(size_t i) const {
    const size_t begin = i;
    while (i - begin < kParserNameMax && IsNameChar(At(i))) ++i;
    return i;
  }
  size_t SkipBlanks(size_t i) const {
    while (IsParserBlank(At(i))) ++i;
    return i;
  }

  // The attribute loop from `i` (see above): where it ends, at ">", "/>", NUL
  // or the end; its names counted into `many_`.
  size_t Attributes(size_t i) {
    size_t names = 0;
    while (true) {
      i = SkipBlanks(i);
      const char c = At(i);
      if (c == '\0' || c == '>' || (c == '/' && At(i + 1) == '>')) return i;
      if (!IsNameStart(c)) {
        while (At(i) != '\0' && !IsParserBlank(At(i)) && At(i) != '>' && !(At(i) == '/' && At(i + 1) == '>')) ++i;
        continue;
      }
      i = NameEnd(i);
      if (++names > limit_) {
        many_ = true;
        return i;
      }
      const size_t equals = SkipBlanks(i);
      if (At(equals) != '=') continue;
      i = SkipBlanks(equals + 1);
      const char quote = At(i);
      if (quote == '"' || quote == '\'') {
        ++i;
        while (At(i) != '\0' && At(i) != quote) ++i;
        if (At(i) == quote) ++i;
      } else {
        while (At(i) != '\0' && !IsParserBlank(At(i)) && At(i) != '>') ++i;
      }
    }
  }

  // A start tag at `i`; where the parser goes on after it, past a script's or
  // a style's text.
  std::optional<size_t> StartTag(size_t i) {
    const size_t nameEnd = NameEnd(i + 1);
    const std::string_view name = s_.substr(i + 1, nameEnd - i - 1);
    const size_t end = Attributes(nameEnd);
    if (many_) return std::nullopt;
    if (At(end) == '\0') return end >= s_.size() ? std::optional<size_t>(end) : std::nullopt;
    if (At(end) == '/') return end + 2;  // closed at once: no text
    if (SameIgnoringAsciiCase(name, "script") || SameIgnoringAsciiCase(name, "style"))
      return ScriptText(end + 1, name);
    return end + 1;
  }

  // A script's or a style's text from `i`: up to "</" and its name in any
  // case, then the end tag.
  std::optional<size_t> ScriptText(size_t i, std::string_view name) const {
    auto endsHere = [&](size_t k) {
      if (At(k) != '<' || At(k + 1) != '/' || k + 2 + name.size() > s_.size()) return false;
      return SameIgnoringAsciiCase(s_.substr(k + 2, name.size()), name);
    };
    // Markup right at the start is read as the text's end, or as a tag that may end it.
    if (At(i) == '<' && !endsHere(i)) return std::nullopt;
    size_t k = i;
    for (; k < s_.size() && !endsHere(k); ++k)
      if (s_[k] == '\0') return std::nullopt;
    if (k >= s_.size()) return k;
    // An end tag of a longer name ("</scripts>") ends the text here only if it ends an element around it.
    if (!SameIgnoringAsciiCase(s_.substr(k + 2, NameEnd(k + 2) - k - 2), name)) return std::nullopt;
    return EndTag(k);
  }

  // An end tag at `i`: its name, then anything up to ">".
  std::optional<size_t> EndTag(size_t i) const {
    if (!IsNameStart(At(i + 2))) return std::nullopt;
    return UpToClosingBracket(NameEnd(i + 2));
  }

  // Past the first ">" from `i`; unsure when markup or a NUL comes first, or
  // nothing does.
  std::optional<size_t> UpToClosingBracket(size_t i) const {
    for (; i < s_.size(); ++i) {
      if (s_[i] == '>') return i + 1;
      if (s_[i] == '<' || s_[i] == '\0') return std::nullopt;
    }
    return std::nullopt;
  }

  // A comment at `i`: "<!--", two characters, then up to "-->" or "--!>".
  // Comments ended at once ("<!-->", "<!--->") are read otherwise by other
  // versions of the parser.
  std::optional<size_t> Comment(size_t i) const {
    if (At(i + 4) == '>' || (At(i + 4) == '-' && At(i + 5) == '>')) return std::nullopt;
    if (At(i + 4) == '\0' || At(i + 5) == '\0') return std::nullopt;
    for (size_t k = i + 6; k < s_.size(); ++k) {
      if (s_[k] == '\0') return std::nullopt;
      if (s_[k - 1] != '-' || s_[k - 2] != '-') continue;
      if (s_[k] == '>') return k + 1;
      if (s_[k] == '!' && At(k + 1) == '>') return k + 2;
    }
    return std::nullopt;  // never ended
  }

  // A document type at `i` in its usual forms: "<!DOCTYPE", a name, then
  // PUBLIC with a public and maybe a system literal, or SYSTEM with a system
  // literal, or neither, then ">". Any other "<!": unsure.
  std::optional<size_t> DocumentType(size_t i) const {
    if (i + 9 > s_.size() || !SameIgnoringAsciiCase(s_.substr(i + 2, 7), "DOCTYPE")) return std::nullopt;
    size_t k = SkipBlanks(i + 9);
    const size_t nameStart = k;
    while (IsAsciiLetter(At(k)) || At(k) == '_' || At(k) == ':' || (k > nameStart && IsNameChar(At(k)))) ++k;
    if (k == nameStart) return std::nullopt;
    k = SkipBlanks(k);
    auto keyword = [&](std::string_view word) {
      return k + word.size() < s_.size() && SameIgnoringAsciiCase(s_.substr(k, word.size()), word) &&
             IsParserBlank(s_[k + word.size()]);
    };
    // A literal at k in its quotes, of characters `fits` allows.
    auto literal = [&](auto fits) -> bool {
      const char quote = At(k);
      if (quote != '"' && quote != '\'') return false;
      for (++k; k < s_.size() && s_[k] != quote; ++k)
        if (!fits(s_[k])) return false;
      if (k >= s_.size()) return false;
      k = SkipBlanks(k + 1);
      return true;
    };
    auto systemChar = [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 0x20 || c == '\t' || c == '\n' || c == '\r';
    };
    auto publicChar = [](char c) {
      return IsAsciiLetter(c) || IsAsciiDigit(c) || std::string_view(" \r\n-'()+,./:=?;!*#@$_%").find(c) !=
                                                       std::string_view::npos;
    };
    if (keyword("PUBLIC")) {
      k = SkipBlanks(k + 6);
      if (!literal(publicChar)) return std::nullopt;
      if ((At(k) == '"' || At(k) == '\'') && !literal(systemChar)) return std::nullopt;
    } else if (keyword("SYSTEM")) {
      k = SkipBlanks(k + 6);
      if (!literal(systemChar)) return std::nullopt;
    }
    if (At(k) != '>') return std::nullopt;
    return k + 1;
  }

  std::string_view s_;
  size_t limit_;
  bool many_ = false;
};

// Whether a tag that begins at `from` or after could hold more than `limit`
// attributes: every "<" there counted as the start of a tag.
bool AnyTagFromHasMany(std::string_view s, size_t limit, size_t from) {
  const size_t n = s.size();
  const uint32_t cap = static_cast<uint32_t>(std::min<size_t>(limit, UINT32_MAX - 2) + 1);
  auto at = [&](size_t i) { return i < n ? s[i] : '\0'; };
  // Counts (up to `cap`) of the names the loop reads from position q on, in
  // each of its states:
  //   top:     at the top of the loop, before its blanks are skipped;
  //   named:   just after a name, before "=";
  //   valued:  just after "=", before the value;
  //   dq, sq:  inside a value quoted with " or ';
  //   bare:    inside an unquoted value;
  //   skipped: inside something skipped as no name.
  // `top` and `named` are kept for as many positions ahead as a tag's or an
  // attribute's name can reach; the others are needed only one ahead.
  constexpr size_t kRing = kParserNameMax + 2;
  std::array<uint32_t, kRing> top{}, named{};
  uint32_t valued = 0, dq = 0, sq = 0, bare = 0, skipped = 0;
  size_t nameRun = 0;  // name characters from the position after on
  auto slot = [](size_t q) { return q % kRing; };
  for (size_t q = n + 1; q-- > from;) {
    const char c = at(q);
    const bool end = c == '\0';
    const bool blank = IsParserBlank(c);
    const bool stop = end || c == '>' || (c == '/' && at(q + 1) == '>');
    const uint32_t topAfter = q < n ? top[slot(q + 1)] : 0;
    const uint32_t namedAfter = q < n ? named[slot(q + 1)] : 0;
    const size_t runAfter = nameRun;
    nameRun = !end && IsNameChar(c) ? runAfter + 1 : 0;

    uint32_t t;
    if (stop) t = 0;
    else if (blank) t = topAfter;
    else if (IsNameStart(c)) t = std::min(named[slot(q + std::min(nameRun, kParserNameMax))] + 1, cap);
    else t = skipped;  // no name: skipped from here on
    const uint32_t skippedHere = stop || blank ? t : skipped;
    const uint32_t bareHere = end || c == '>' || blank ? t : bare;
    const uint32_t dqHere = end ? 0 : c == '"' ? topAfter : dq;
    const uint32_t sqHere = end ? 0 : c == '\'' ? topAfter : sq;
    const uint32_t valuedHere = blank ? valued : c == '"' ? dq : c == '\'' ? sq : bareHere;
    const uint32_t namedHere = blank ? namedAfter : c == '=' ? valued : t;

    top[slot(q)] = t;
    named[slot(q)] = namedHere;
    skipped = skippedHere;
    bare = bareHere;
    dq = dqHere;
    sq = sqHere;
    valued = valuedHere;
    // A tag's attributes begin after "<" and the element's name.
    if (c == '<' && IsNameStart(at(q + 1)) && top[slot(q + 1 + std::min(runAfter, kParserNameMax))] >= cap)
      return true;
  }
  return false;
}

}  // namespace

bool HasTagOfManyAttributes(std::string_view s, size_t limit) {
  const TopLevelScan scan = TopLevelReader(s, limit).Read();
  if (scan.Many) return true;
  return scan.CountFrom < s.size() && AnyTagFromHasMany(s, limit, scan.CountFrom);
}

}  // namespace tov
