#include "documents/pdf_canvas.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "documents/jpeg_picture.h"
#include "documents/pdf_fonts.h"
#include "documents/visual_order.h"
#include "platform/file_io.h"
#include "platform/text.h"

namespace tov {
namespace {

// The usual defaults of the 31 system colours, as 0xRRGGBB.
constexpr uint32_t kSystemColors[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0xB5B5B5, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

// Cairo draws nothing for a line width of 0; the thinnest line it shows.
constexpr double kHairline = 0.25;

double Clamp01(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

// Malformed UTF-8 would put the cairo context in an error state for good.
std::string CleanUtf8(std::string_view text) { return U32ToUtf8(Utf8ToU32(text)); }

bool IsLanguageTag(std::string_view tag) {
  return !tag.empty() && tag.size() <= 35 &&
         std::all_of(tag.begin(), tag.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-';
         });
}

// The number after `key` in `text` (from `from` on), or -1.
long long NumberAfter(const std::string& text, std::string_view key, size_t from = 0) {
  const size_t at = text.find(key, from);
  if (at == std::string::npos) return -1;
  size_t i = text.find_first_not_of(" \r\n", at + key.size());
  if (i == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  long long v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (v > (1LL << 40)) return -1;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

// `length` bytes of the file from `offset` (fewer at its end).
std::string ReadAt(std::ifstream& in, long long offset, size_t length) {
  std::string out(length, '\0');
  in.clear();
  in.seekg(offset);
  in.read(out.data(), static_cast<std::streamsize>(length));
  out.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return out;
}

// Cairo writes no document language, which belongs in the catalog: the
// catalog is written again with /Lang as an update appended to the file (a
// new version of the object, its own cross-reference section and a trailer
// that points back to the first). `file` is open for writing at its end;
// `path` names it for reading back. Write errors are left in `file`.
// The file is flushed.
void AppendCatalogLanguage(FILE* file, const std::string& path, std::string_view language) {
  auto fail = [](const char* what) {
    return PdfError(std::string("Cannot set the document language: ") + what + ".");
  };
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const long long size = in ? static_cast<long long>(in.tellg()) : -1;
  if (size <= 0) throw fail("the file cannot be read back");
  const long long tailAt = std::max(0LL, size - 1024);
  const std::string tail = ReadAt(in, tailAt, static_cast<size_t>(size - tailAt));
  const size_t startxref = tail.rfind("startxref");
  const size_t trailer = tail.rfind("trailer", startxref);
  if (startxref == std::string::npos || trailer == std::string::npos)
    throw fail("no trailer was written");
  const long long xref = NumberAfter(tail, "startxref", startxref);
  const long long root = NumberAfter(tail, "/Root", trailer);
  const size_t open = tail.find("<<", trailer), close = tail.rfind(">>", startxref);
  if (xref < 0 || xref >= size || root <= 0 || open == std::string::npos ||
      close == std::string::npos || close < open)
    throw fail("the trailer cannot be read");
  // The first section lists objects from 0 on, in entries of 20 bytes.
  const std::string section = ReadAt(in, xref, 64);
  const size_t firstLine = section.find('\n');
  const size_t entries =
      firstLine == std::string::npos ? firstLine : section.find('\n', firstLine + 1);
  if (section.rfind("xref", 0) != 0 || NumberAfter(section, "xref") != 0 ||
      entries == std::string::npos)
    throw fail("the cross-reference table cannot be read");
  const long long at = std::atoll(ReadAt(in, xref + entries + 1 + 20 * root, 10).c_str());
  const std::string head = std::to_string(root) + " 0 obj";
  std::string catalog = at > 0 && at < size ? ReadAt(in, at, 4096) : "";
  const size_t end = catalog.find("endobj");
  const size_t dict = catalog.find("<<");
  if (catalog.rfind(head, 0) != 0 || end == std::string::npos || dict > end ||
      catalog.find("/Type /Catalog") > end)
    throw fail("the catalog cannot be read");
  catalog.resize(end);
  catalog.insert(dict + 2, " /Lang (" + std::string(language) + ")");

  const long long objectAt = size + 1;
  std::string update = "\n" + catalog + "endobj\n";
  const long long sectionAt = size + static_cast<long long>(update.size());
  if (objectAt >= 10000000000LL) throw fail("the file is too large");
  char entry[40];
  std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", objectAt);
  update += "xref\n" + std::to_string(root) + " 1\n" + entry;
  update += "trailer\n<<" + tail.substr(open + 2, close - open - 2) + "   /Prev " +
            std::to_string(xref) + "\n>>\nstartxref\n" + std::to_string(sectionAt) + "\n%%EOF\n";
  std::fwrite(update.data(), 1, update.size(), file);
}
}  // namespace

const PdfCanvas::Paper PdfCanvas::kPapers[9] = {
    {"A0", 2383, 3370}, {"A1", 1683, 2383},   {"A2", 1190, 1683},
    {"A3", 842, 1190},  {"A4", 595, 842},     {"A5", 419, 595},
    {"A6", 297, 419},   {"Letter", 612, 792}, {"Legal", 612, 1008},
};

TPdfRGB ColorToRGBRec(TColor color) {
  uint32_t v = static_cast<uint32_t>(color);
  if (color < 0) {
    const uint32_t index = v & 0xFF;
    const uint32_t rgb = index < std::size(kSystemColors) ? kSystemColors[index] : 0;
    v = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);  // to 0xBBGGRR
  }
  return {(v & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0};
}

void ColorToRGBParts(TColor color, double& r, double& g, double& b) {
  const TPdfRGB c = ColorToRGBRec(color);
  r = c.R;
  g = c.G;
  b = c.B;
}

struct PdfCanvas::Document {
  std::string target;
  std::optional<TemporaryFile> temp;  // removed unless committed
  FILE* file = nullptr;
  int writeErrno = 0;
  bool discard = false;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int pages = 0;
  std::string language;  // written into the catalog when the file is finished
  std::vector<cairo_font_face_t*> fonts;
  std::vector<JpegPicture> images;
  std::map<std::string, int> imageIndex;

  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    auto* d = static_cast<Document*>(closure);
    if (d->discard) return CAIRO_STATUS_SUCCESS;
    if (d->writeErrno != 0) return CAIRO_STATUS_WRITE_ERROR;
    if (std::fwrite(data, 1, length, d->file) != length) {
      d->writeErrno = errno != 0 ? errno : EIO;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
  }

  ~Document() {
    discard = true;  // an unfinished surface writes its end while it is destroyed
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    for (cairo_font_face_t* f : fonts) cairo_font_face_destroy(f);
    for (const JpegPicture& p : images) cairo_surface_destroy(p.Surface);
    if (file) std::fclose(file);
  }
};

PdfCanvas::PdfCanvas() = default;
PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::SetPageSize(uint8_t paperIndex, bool landscape) {
  if (paperIndex < std::size(kPapers)) {
    PageWidth = kPapers[paperIndex].Width;
    PageHeight = kPapers[paperIndex].Height;
  }
  if (landscape && PageWidth < PageHeight) std::swap(PageWidth, PageHeight);
}

PdfCanvas::Document& PdfCanvas::Open(const char* operation) {
  if (!doc_) throw PdfError(std::string(operation) + ": no document has been begun.");
  return *doc_;
}

cairo_t* PdfCanvas::PageContext(const char* operation) {
  Document& d = Open(operation);
  if (d.pages == 0) throw PdfError(std::string(operation) + ": the document has no page yet.");
  return d.cr;
}

void PdfCanvas::BeginDocument() {
  if (doc_) throw PdfError("A document is already open; finish it first.");
  if (OutputFileName.empty()) throw PdfError("No file name was given for the document.");
  auto d = std::make_unique<Document>();
  d->target = OutputFileName;
  try {
    d->temp.emplace(d->target);
  } catch (const FileCreateError& e) {
    throw PdfError(e.what());
  }
  const int fd = d->temp->TakeDescriptor();
  d->file = ::fdopen(fd, "wb");
  if (!d->file) {
    const int err = errno;
    ::close(fd);
    throw PdfError(CannotSaveText(d->target, err));
  }
  d->surface =
      cairo_pdf_surface_create_for_stream(&Document::Write, d.get(), PageWidth, PageHeight);
  d->cr = cairo_create(d->surface);
  if (cairo_status(d->cr) != CAIRO_STATUS_SUCCESS)
    throw PdfError(std::string("Cannot start the PDF surface: ") +
                   cairo_status_to_string(cairo_status(d->cr)));
  // Metrics as designed, unhinted, so that a width measured is the width drawn.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(d->cr, options);
  cairo_font_options_destroy(options);
  doc_ = std::move(d);
}

void PdfCanvas::FirstPage() {
  Document& d = Open("FirstPage");
  if (d.pages != 0) throw PdfError("FirstPage: the document already has its first page.");
  cairo_pdf_surface_set_size(d.surface, PageWidth, PageHeight);
  d.pages = 1;
}

void PdfCanvas::NewPage() {
  Document& d = Open("NewPage");
  if (d.pages == 0) return FirstPage();
  cairo_show_page(d.cr);
  cairo_pdf_surface_set_size(d.surface, PageWidth, PageHeight);
  ++d.pages;
}

int PdfCanvas::PageCount() const { return doc_ ? doc_->pages : 0; }

void PdfCanvas::AbandonDocument() { doc_.reset(); }

void PdfCanvas::FinishDocument() {
  Open("FinishDocument");
  std::unique_ptr<Document> d = std::move(doc_);  // removed on every failure below
  // Ends the last page here: finishing alone would drop it when it is blank.
  cairo_show_page(d->cr);
  const cairo_status_t drawn = cairo_status(d->cr);
  cairo_destroy(d->cr);
  d->cr = nullptr;
  cairo_surface_finish(d->surface);
  const cairo_status_t written = cairo_surface_status(d->surface);
  cairo_surface_destroy(d->surface);
  d->surface = nullptr;
  if (d->writeErrno != 0) throw PdfError(CannotSaveText(d->target, d->writeErrno));
  if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS)
    throw PdfError(
        CannotSaveText(d->target, cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : written)));
  // The reason of the first flush that fails: a later one finds the buffer
  // dropped and tells nothing.
  int err = std::fflush(d->file) != 0 ? errno : 0;
  if (err == 0 && !d->language.empty()) {
    AppendCatalogLanguage(d->file, d->temp->Name(), d->language);
    if (std::fflush(d->file) != 0) err = errno;
  }
  if (err == 0 && std::ferror(d->file)) err = EIO;
  if (std::fclose(d->file) != 0 && err == 0) err = errno;
  d->file = nullptr;
  if (err != 0) throw PdfError(CannotSaveText(d->target, err));
  try {
    d->temp->Commit();  // flushes the file to disk before the rename
  } catch (const FileCreateError& e) {
    throw PdfError(e.what());
  }
  const std::string written_name = d->target;
  d.reset();
  if (OpenAfterSave && Opener) Opener(written_name);
}

void PdfCanvas::SetDocumentInfo(std::string_view title, std::string_view subject,
                                std::string_view language) {
  Document& d = Open("SetDocumentInfo");
  if (!language.empty() && !IsLanguageTag(language))
    throw PdfError("\"" + std::string(language) + "\" is not a language tag.");
  cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_TITLE, CleanUtf8(title).c_str());
  cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_SUBJECT,
                                 CleanUtf8(subject).c_str());
  d.language = language;
}

int PdfCanvas::AddFont(std::string_view faceName) {
  Document& d = Open("AddFont");
  const TPdfFace* face = FindPdfFace(faceName);
  if (!face) throw PdfError("The font \"" + std::string(faceName) + "\" is not known.");
  const TFontFile file = LocateFontFile(face->Family, face->Style);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.Path.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, file.Index);
  cairo_font_face_t* font = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  if (cairo_font_face_status(font) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(font);
    throw PdfError("Cannot load the font \"" + std::string(faceName) + "\" from " + file.Path);
  }
  d.fonts.push_back(font);
  return static_cast<int>(d.fonts.size()) - 1;
}

void PdfCanvas::SetFillRGB(double r, double g, double b) { fill_ = {r, g, b}; }

void PdfCanvas::SetFillColor(TColor color) {
  const TPdfRGB c = ColorToRGBRec(color);
  SetFillRGB(c.R, c.G, c.B);
}

void PdfCanvas::SelectFont(int font, double size) {
  Document& d = Open("text");
  if (font < 0 || font >= static_cast<int>(d.fonts.size()))
    throw PdfError("Font index " + std::to_string(font) + " has not been added.");
  if (!(size > 0) || !std::isfinite(size))
    throw PdfError("Font size " + std::to_string(size) + " is not above 0.");
  if (!(HorzScaling > 0) || !std::isfinite(HorzScaling))
    throw PdfError("Horizontal scaling " + std::to_string(HorzScaling) + " is not above 0.");
  cairo_set_font_face(d.cr, d.fonts[font]);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, size * HorzScaling / 100, size);
  cairo_set_font_matrix(d.cr, &m);
}

double PdfCanvas::TextWidth(std::string_view text, int font, double size) {
  SelectFont(font, size);
  const std::string clean = CleanUtf8(text);
  cairo_text_extents_t ext;
  cairo_text_extents(doc_->cr, clean.c_str(), &ext);
  return ext.x_advance;
}

TPdfPos PdfCanvas::DrawAt(const std::string& line, int font, double x, double y, double size) {
  cairo_t* cr = PageContext("text");
  SelectFont(font, size);
  if (!line.empty()) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_set_source_rgb(cr, Clamp01(fill_.R), Clamp01(fill_.G), Clamp01(fill_.B));
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, line.c_str());
    cairo_new_path(cr);
  }
  return {PageWidth - x, y + size * LineFactor};
}

TPdfPos PdfCanvas::DrawText(std::string_view text, int font, double margin, double y, double size) {
  const std::string line = ReorderHebrew ? ToVisualOrder(text) : CleanUtf8(text);
  const double w = TextWidth(line, font, size);
  const double x = TextAlign == 1 ? PageWidth - w - margin : PageWidth - margin;
  return DrawAt(line, font, x, y, size);
}

TPdfPos PdfCanvas::DrawTextInColor(std::string_view text, int font, TColor color, double margin,
                                   double y, double size) {
  SetFillColor(color);
  return DrawText(text, font, margin, y, size);
}

TPdfPos PdfCanvas::DrawTextCentered(std::string_view text, int font, double y, double size) {
  const double w = TextWidth(ToVisualOrder(text), font, size);
  const double x = PageWidth / 2 - w / 2;
  DrawText(text, font, x, y, size);
  return {PageWidth - x, y + size * LineFactor};
}

TPdfPos PdfCanvas::DrawTextInCell(std::string_view text, int font, double y, double cellWidth,
                                  double cellLeft, double size) {
  const std::string line = ToVisualOrder(text);
  const double x = cellLeft + cellWidth / 2 - TextWidth(line, font, size) / 2;
  return DrawAt(line, font, x, y, size);
}

double PdfCanvas::FitFontSize(std::string_view text, int font, double maxWidth) {
  // Sizes are 0.5 + 0.01 k; the widths grow with the size, in proportion.
  constexpr int kMin = -49;     // 0.01
  constexpr int kMax = 999950;  // 10000
  auto size = [](int k) { return std::round(50.0 + k) / 100.0; };
  const double perPoint = TextWidth(text, font, 1.0);
  if (!(perPoint > 0)) return 0.5;  // nothing to fit: any size will do
  auto fits = [&](int k) { return TextWidth(text, font, size(k)) <= maxWidth; };
  if (!fits(kMin)) return size(kMin);
  const double guess = std::floor((maxWidth / perPoint - 0.5) * 100.0);
  int k = static_cast<int>(std::clamp(guess, double(kMin), double(kMax)));
  while (k > kMin && !fits(k)) --k;
  while (k < kMax && fits(k + 1)) ++k;
  return size(k);
}

void PdfCanvas::DrawRectRGB(TPdfRect rect, TPdfRGB fill, TPdfRGB stroke, double lineWidth) {
  FillAndStroke("DrawRectRGB", rect.Left, rect.Top, rect.Right, rect.Bottom, fill, stroke,
                lineWidth);
}

void PdfCanvas::DrawRectColor(TColor fill, TColor stroke, double left, double top, double right,
                              double bottom, double lineWidth) {
  FillAndStroke("DrawRectColor", left, top, right, bottom, ColorToRGBRec(fill),
                ColorToRGBRec(stroke), lineWidth);
}

void PdfCanvas::FillAndStroke(const char* operation, double left, double top, double right,
                              double bottom, TPdfRGB fill, TPdfRGB stroke, double lineWidth) {
  cairo_t* cr = PageContext(operation);
  fill_ = fill;
  cairo_new_path(cr);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_set_source_rgb(cr, Clamp01(fill.R), Clamp01(fill.G), Clamp01(fill.B));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, lineWidth > 0 ? lineWidth : kHairline);
  cairo_set_source_rgb(cr, Clamp01(stroke.R), Clamp01(stroke.G), Clamp01(stroke.B));
  cairo_stroke(cr);
}

int PdfCanvas::DrawImage(const std::string& fileName, double x, double y, double width,
                         double height) {
  cairo_t* cr = PageContext("DrawImage");
  Document& d = *doc_;
  int index;
  if (auto it = d.imageIndex.find(fileName); it != d.imageIndex.end()) {
    index = it->second;
  } else {
    d.images.push_back(LoadJpegPicture(fileName));
    index = static_cast<int>(d.images.size()) - 1;
    d.imageIndex.emplace(fileName, index);
  }
  const JpegPicture& picture = d.images[index];
  if (width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / picture.Width, height / picture.Height);
    cairo_set_source_surface(cr, picture.Surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  return index;
}

}  // namespace tov
