#pragma once
// JPEG pictures for the PDF documents: the file's own bytes, which the PDF
// stores as they are, on a surface of the picture's size. Only the header is
// decoded; the pixels are left to the reader of the PDF.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace tov {

// A picture of more pixels than this is refused before anything else is done
// with it: some 50 megapixels, the largest photographs of today's cameras.
inline constexpr int64_t kMaxPicturePixels = 50'000'000;

struct JpegPicture {
  cairo_surface_t* Surface = nullptr;  // the caller destroys it
  int Width = 0;                       // in pixels
  int Height = 0;
};

// A surface of the picture that only a PDF surface can draw (it shows the JPEG
// bytes it carries), with a unique id, so that a document that shows it many
// times stores it once. Throws PdfError, in Hebrew naming the file, for a file
// that cannot be read, is not a JPEG picture of grey or colour pixels, or
// holds more than kMaxPicturePixels pixels.
JpegPicture LoadJpegPicture(const std::string& fileName);

}  // namespace tov
