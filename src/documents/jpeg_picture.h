#pragma once
// JPEG pictures for the PDF documents: decoded for cairo, with the file's
// own bytes attached so that the PDF stores them as they are.
#include <cairo.h>

#include <string>

namespace tov {

// A new image surface of the picture (the caller destroys it) carrying the
// JPEG bytes and a unique id, so that a document that shows it many times
// stores it once. Throws PdfError for a file that cannot be read or is not a
// JPEG picture cairo can show.
cairo_surface_t* LoadJpegSurface(const std::string& fileName);

}  // namespace tov
