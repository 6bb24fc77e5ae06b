#include "webtimes/html_table.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/ascii.h"
#include "webtimes/page_text.h"

namespace tov {
namespace {

constexpr size_t kMaxCellText = 1024;     // bytes; no cell of a time page comes near
constexpr size_t kMaxColumns = 1024;      // a wider table is no time table
constexpr size_t kMaxColumnSpan = 1000;   // as browsers cap colspan
constexpr size_t kMaxRowSpan = 65534;     // and rowspan
// What markup errors may cost before the page is given up: each costs the
// parser a message and, for an end tag it cannot place, a look through every
// element open.
constexpr size_t kMaxErrorCost = 4'000'000;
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
    size_t i = 0;
    while (i < utf8.size()) {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      const std::string_view bytes = utf8.substr(i, len);
      i += len;
      char32_t c = lead < 0x80 ? lead : lead < 0xE0 ? lead & 0x1F : lead < 0xF0 ? lead & 0x0F : lead & 0x07;
      for (size_t k = 1; k < bytes.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
      if (IsWhiteSpace(c)) {
        space_ = true;
        runSpace_ = true;
      } else if (!IsInvisible(c)) {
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
    if (!run_.empty()) runs_.push_back(std::move(run_));
    run_.clear();
    runSpace_ = false;
  }
  // The text of a cell inside this one (a table in a cell), as words of its own.
  void AddCell(const ShownText& inner) {
    Break();
    PutText(inner.Text());
    space_ = true;
    for (std::string run : inner.Runs()) {
      if (run.size() > runRoom_) break;
      runRoom_ -= run.size();
      runs_.push_back(std::move(run));
    }
  }

  const std::string& Text() const { return text_; }
  std::vector<std::string> Runs() const {
    std::vector<std::string> runs = runs_;
    if (!run_.empty()) runs.push_back(run_);
    return runs;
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

// Elements whose edges part words, as a browser lays them out.
bool BreaksWords(std::string_view name) {
  static constexpr std::string_view kBlocks[] = {
      "address", "article", "aside", "blockquote", "br", "caption", "center", "dd", "div", "dl", "dt",
      "fieldset", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header", "hr", "li",
      "main", "nav", "ol", "p", "pre", "section", "table", "tbody", "td", "tfoot", "th", "thead", "tr", "ul"};
  return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// Elements a browser does not show, with all they hold.
bool IsHidden(std::string_view name, const HtmlAttributes& attributes) {
  if (name == "script" || name == "style" || name == "template") return true;
  if (FindAttribute(attributes, "hidden") != nullptr) return true;
  if (const std::string* style = FindAttribute(attributes, "style")) {
    std::string compact;
    for (char c : *style)
      if (!IsParserBlank(c)) compact += AsciiLower(c);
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

class TableReader {
public:
  TableReader(htmlParserCtxtPtr parser, std::string_view marker, std::string_view id)
      : parser_(parser), marker_(marker), id_(id) {
    OpenContext(kNoFrame);  // rows outside any table
  }

  void Start(std::string_view name, const xmlChar** atts) {
    const size_t frame = frames_.size();
    if (hiddenFrom_ != kNoFrame) {
      frames_.push_back(Frame::Other);
      return;
    }
    HtmlAttributes attributes;
    for (size_t i = 0; atts != nullptr && atts[i] != nullptr; i += 2)
      attributes.emplace_back(reinterpret_cast<const char*>(atts[i]),
                              atts[i + 1] != nullptr ? reinterpret_cast<const char*>(atts[i + 1]) : "");
    if (IsHidden(name, attributes)) {
      hiddenFrom_ = frame;
      frames_.push_back(Frame::Other);
      return;
    }
    Edge(name);
    if (!id_.empty() && !idFound_) {
      const std::string* id = FindAttribute(attributes, "id");
      if (id != nullptr && *id == id_) {
        idFound_ = true;
        idFrame_ = frame;
      }
    }
    Frame kind = Frame::Other;
    if (name == "table") {
      kind = Frame::Table;
      OpenContext(frame);
    } else if (name == "tr") {
      kind = Frame::Row;
      OpenRow(std::move(attributes), frame);
    } else if (name == "td" || name == "th") {
      kind = Frame::Cell;
      OpenCell(std::move(attributes), name == "th", frame);
    }
    frames_.push_back(kind);
  }

  void End(std::string_view name) {
    if (frames_.empty()) return;
    const size_t frame = frames_.size() - 1;
    const Frame kind = frames_.back();
    frames_.pop_back();
    if (hiddenFrom_ != kNoFrame) {
      if (frame == hiddenFrom_) hiddenFrom_ = kNoFrame;
      return;
    }
    Context& context = contexts_.back();
    if (kind == Frame::Cell && context.Cell && context.Cell->Frame == frame) CloseCell();
    if (kind == Frame::Row && context.RowFrame == frame) CloseRow();
    if (kind == Frame::Table && context.Frame == frame) CloseContext();
    if (frame == idFrame_) idFrame_ = kNoFrame;
    Edge(name);
  }

  void Characters(std::string_view text) {
    if (hiddenFrom_ != kNoFrame) return;
    if (!openCells_.empty()) contexts_[openCells_.back()].Cell->Text.Add(text);
    if (idFrame_ != kNoFrame) idText_.Add(text);
  }

  // A markup error: the page is given up once they have cost too much.
  void Error() {
    errorCost_ += kErrorCost + frames_.size();
    if (errorCost_ > kMaxErrorCost && refused_.empty()) {
      refused_ = "השגיאות בתגים שלו רבות מדי";
      // Stops the parser where it stands, without freeing what it reads.
      parser_->instate = XML_PARSER_EOF;
      parser_->disableSAX = 1;
    }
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
    for (size_t i = 0; i < tables_.size(); ++i)
      if (marked_[i]) page.Tables.push_back(std::move(tables_[i]));
    page.IdText = idText_.Text();
    return page;
  }

private:
  static constexpr size_t kNoFrame = SIZE_MAX;
  enum class Frame : uint8_t { Other, Table, Row, Cell };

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

  // The start or end of an element in the text it stands in.
  void Edge(std::string_view name) {
    const bool parts = BreaksWords(name);
    if (!openCells_.empty()) {
      ShownText& text = contexts_[openCells_.back()].Cell->Text;
      parts ? text.Break() : text.EndRun();
    }
    if (idFrame_ != kNoFrame) parts ? idText_.Break() : idText_.EndRun();
  }

  void OpenContext(size_t frame) {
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

  void OpenCell(HtmlAttributes attributes, bool header, size_t frame) {
    Context& context = contexts_.back();
    if (!context.HasRow) OpenRow({}, kNoFrame);  // a cell outside a row begins one
    CloseCell();
    size_t column = context.NextColumn;
    while (column < context.Covered.size() && context.Covered[column] > 0) ++column;
    column = std::min(column, kMaxColumns);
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
  }

  void CloseCell() {
    Context& context = contexts_.back();
    if (!context.Cell) return;
    OpenCellState& open = *context.Cell;
    open.Cell.Text = open.Text.Text();
    open.Cell.Runs = open.Text.Runs();
    HtmlRow& row = tables_[context.Table].Rows.back();
    if (HoldsMarker(open.Cell.Attributes, marker_)) row.Marked = true;
    openCells_.pop_back();
    // A table inside a cell is part of the cell's text.
    if (!openCells_.empty()) contexts_[openCells_.back()].Cell->Text.AddCell(open.Text);
    context.RowSpans.push_back(open.RowSpan);
    row.Cells.push_back(std::move(open.Cell));
    context.Cell.reset();
  }

  htmlParserCtxtPtr parser_;
  std::string marker_, id_;
  std::vector<Frame> frames_;         // one per element open, as the parser opened them
  std::vector<Context> contexts_;     // the open tables, innermost last
  std::vector<size_t> openCells_;     // contexts with a cell open, innermost last
  std::vector<HtmlTable> tables_;
  std::vector<bool> marked_;          // per table: a row of it is marked
  size_t hiddenFrom_ = kNoFrame;      // the frame of the hidden element being skipped
  bool idFound_ = false;
  size_t idFrame_ = kNoFrame;
  ShownText idText_;
  size_t errorCost_ = 0;
  std::string refused_;
};

TableReader& ReaderOf(void* user) { return *static_cast<TableReader*>(user); }

void OnStart(void* user, const xmlChar* name, const xmlChar** atts) {
  ReaderOf(user).Start(reinterpret_cast<const char*>(name), atts);
}
void OnEnd(void* user, const xmlChar* name) { ReaderOf(user).End(reinterpret_cast<const char*>(name)); }
void OnCharacters(void* user, const xmlChar* text, int len) {
  ReaderOf(user).Characters({reinterpret_cast<const char*>(text), static_cast<size_t>(len)});
}
void OnScriptText(void*, const xmlChar*, int) {}  // a script's or style's text is not shown
void OnError(void* user, xmlErrorPtr) { ReaderOf(user).Error(); }

// Texts limited to what code page 1255 can write, as the rest of the page.
void ToCodePage(std::string& text) { text = Utf8ToAnsi(text); }

}  // namespace

HtmlPage ReadHtmlPage(std::string_view utf8, std::string_view rowMarker, std::string_view id) {
  static const bool initialized = [] {
    xmlInitParser();  // once, before any thread parses
    return true;
  }();
  (void)initialized;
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
  TableReader reader(parser, rowMarker, id);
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
  page = reader.Finish();
  for (HtmlTable& table : page.Tables)
    for (HtmlRow& row : table.Rows)
      for (HtmlCell& cell : row.Cells) {
        ToCodePage(cell.Text);
        for (std::string& run : cell.Runs) ToCodePage(run);
      }
  ToCodePage(page.IdText);
  return page;
}

bool HasTagOfManyAttributes(std::string_view s, size_t limit) {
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
  for (size_t q = n + 1; q-- > 0;) {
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

}  // namespace tov
