#pragma once
// One PDF document drawn through cairo: pages of a chosen paper size, Hebrew
// text lines placed from the right edge of the page, filled rectangles and
// stretched pictures. Positions are points from the top-left corner, y down;
// a text drawn at y has its ascent line at y.
//
// Calling order: set OutputFileName, SetPageSize, BeginDocument, FirstPage,
// AddFont per face, drawing, NewPage before each further page,
// FinishDocument. The text settings may change between any two calls.
//
// The document is written to a temporary file beside OutputFileName and
// renamed over it only by FinishDocument (through a symbolic link, over the
// file it leads to); a document that is abandoned, or whose drawing fails,
// leaves any file of that name as it was.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/pdf_error.h"

namespace tov {

// A colour as 0x00BBGGRR; a negative value (high bit set) names a system
// colour by its low byte.
using TColor = int32_t;

// Components 0..1; values outside are limited when they reach the page.
struct TPdfRGB {
  double R = 0, G = 0, B = 0;
};

// What a text call reports: X, the distance from the right page edge to the
// left end of the text just drawn; Y, the top of the next line.
struct TPdfPos {
  double X = 0, Y = 0;
};

struct TPdfRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// System colours resolved by their usual defaults, then R = low byte / 255,
// G = second byte / 255, B = third byte / 255.
TPdfRGB ColorToRGBRec(TColor color);
void ColorToRGBParts(TColor color, double& r, double& g, double& b);
inline TPdfRGB SetRGB(double r, double g, double b) { return {r, g, b}; }

inline double IncDouble(double& d, double v) { return d += v; }
inline double DecDouble(double& d, double v) { return d -= v; }

// Opens a written file for the user (the window gives one).
using PdfFileOpener = std::function<void(const std::string& path)>;

class PdfCanvas {
public:
  // The paper sizes of SetPageSize, portrait, in whole points.
  struct Paper {
    const char* Name;
    double Width, Height;
  };
  static const Paper kPapers[9];

  // Settings, kept from one document to the next.
  double PageWidth = 595;
  double PageHeight = 842;
  bool OpenAfterSave = true;   // FinishDocument hands the file to Opener
  double LineFactor = 1.0;     // next line at Y + Size * LineFactor
  bool ReorderHebrew = true;   // DrawText turns its text into drawing order
  double HorzScaling = 100;    // percent, every text line
  uint8_t TextAlign = 1;       // 1: Margin from the right edge to the text's right end;
                               // 2: from the right edge to its left end
  std::string OutputFileName;  // read by BeginDocument
  PdfFileOpener Opener;

  PdfCanvas();
  ~PdfCanvas();  // abandons a document not finished
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  // Index 0 A0 .. 6 A6, 7 Letter, 8 Legal; another index keeps the size.
  // Landscape then turns a portrait size sideways.
  void SetPageSize(uint8_t paperIndex, bool landscape);

  // Starts an empty document for OutputFileName: its temporary file is made
  // in the target folder now. Throws PdfError when a document is open, the
  // name is empty or the folder cannot take the file.
  void BeginDocument();
  // Appends a page of PageWidth x PageHeight and draws on it from now on.
  void FirstPage();
  void NewPage();
  // Writes the file and renames it into place; then opens it when
  // OpenAfterSave is set and an Opener is given. On failure nothing is
  // renamed and PdfError is thrown.
  void FinishDocument();
  // Drops an open document; its temporary file is removed.
  void AbandonDocument();
  bool HasDocument() const { return doc_ != nullptr; }
  int PageCount() const;

  // What the document says of itself: its title and subject (shown by
  // viewers) and its language (a tag such as "he", for readers aloud).
  // Between BeginDocument and FinishDocument. Throws PdfError for a language
  // that is not a plain tag of letters, digits and hyphens.
  void SetDocumentInfo(std::string_view title, std::string_view subject,
                       std::string_view language);

  // Adds the face of that name; the result is the index the text calls take.
  // Throws PdfError for a name not known or a face not installed.
  int AddFont(std::string_view faceName);

  // The colour of text and fills, and of outlines until a rectangle sets
  // its own.
  void SetFillRGB(double r, double g, double b);
  void SetFillColor(TColor color);

  double PermilleOfWidth(double v) const { return PageWidth * v / 1000; }
  double PermilleOfHeight(double v) const { return PageHeight * v / 1000; }

  TPdfPos DrawText(std::string_view text, int font, double margin, double y, double size);
  TPdfPos DrawTextInColor(std::string_view text, int font, TColor color, double margin, double y,
                          double size);
  // Centred on the page (with TextAlign 1).
  TPdfPos DrawTextCentered(std::string_view text, int font, double y, double size);
  // Centred on x = cellLeft + cellWidth / 2, always reordered.
  TPdfPos DrawTextInCell(std::string_view text, int font, double y, double cellWidth,
                         double cellLeft, double size);

  // The largest size on the 0.01 grid from 0.5 at which the text, as it
  // stands (not reordered), is not wider than maxWidth. Sizes run from 0.01
  // up: a width too small for any size gives 0.01, an empty text 0.5.
  double FitFontSize(std::string_view text, int font, double maxWidth);
  // The width of the text at that size and HorzScaling.
  double TextWidth(std::string_view text, int font, double size);

  // Filled with `fill` and outlined with `stroke`; line width 0 is a hairline.
  void DrawRectRGB(TPdfRect rect, TPdfRGB fill, TPdfRGB stroke, double lineWidth);
  void DrawRectColor(TColor fill, TColor stroke, double left, double top, double right,
                     double bottom, double lineWidth);

  // Shows a JPEG file stretched to the rectangle: the file's bytes go into the
  // document as they are, undecoded. A file shown again (on this page or
  // another) is stored in the document once. The result is the picture's index
  // in the document. A picture LoadJpegPicture refuses is a PdfError.
  int DrawImage(const std::string& fileName, double x, double y, double width, double height);

private:
  struct Document;
  std::unique_ptr<Document> doc_;
  TPdfRGB fill_{0, 0, 0};

  Document& Open(const char* operation);
  cairo_t* PageContext(const char* operation);
  void SelectFont(int font, double size);
  TPdfPos DrawAt(const std::string& line, int font, double x, double y, double size);
  // The rectangle filled, then outlined; the fill becomes the current colour.
  void FillAndStroke(const char* operation, double left, double top, double right, double bottom,
                     TPdfRGB fill, TPdfRGB stroke, double lineWidth);
};

}  // namespace tov
