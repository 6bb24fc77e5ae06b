#include "documents/jpeg_picture.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "documents/pdf_error.h"
#include "platform/file_io.h"

namespace tov {
namespace {

struct ErrorJump {
  jpeg_error_mgr pub;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* e = reinterpret_cast<ErrorJump*>(info->err);
  (*info->err->format_message)(info, e->message);
  std::longjmp(e->jump, 1);
}

void Quiet(j_common_ptr, int) {}

void FreeBytes(void* bytes) { delete static_cast<std::string*>(bytes); }

// Decodes into `surface`; returns the libjpeg message on failure, "" on success.
// No C++ object with a destructor lives in this frame across the longjmp.
std::string Decode(const std::string& bytes, cairo_surface_t** surface) {
  jpeg_decompress_struct info;
  ErrorJump err;
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = Quiet;
  err.message[0] = '\0';
  unsigned char* volatile row = nullptr;  // read again after a longjmp
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(row);
    if (*surface) cairo_surface_destroy(*surface);
    *surface = nullptr;
    return err.message[0] ? err.message : "not a JPEG picture";
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  if (cairo_surface_status(*surface) != CAIRO_STATUS_SUCCESS) {
    jpeg_destroy_decompress(&info);
    cairo_surface_destroy(*surface);
    *surface = nullptr;
    return "the picture is too large";
  }
  unsigned char* data = cairo_image_surface_get_data(*surface);
  const int stride = cairo_image_surface_get_stride(*surface);
  row = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * 3));
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {const_cast<unsigned char*>(row)};
    jpeg_read_scanlines(&info, rows, 1);
    auto* px = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      px[x] = (uint32_t{row[3 * x]} << 16) | (uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::free(row);
  cairo_surface_mark_dirty(*surface);
  return "";
}

}  // namespace

cairo_surface_t* LoadJpegSurface(const std::string& fileName) {
  // A picture larger than this is no picture of ours (or the user's camera's).
  constexpr size_t kPictureCap = 64 * 1024 * 1024;
  std::unique_ptr<std::string> bytes;
  try {
    bytes = std::make_unique<std::string>(ReadWholeFile(fileName, kPictureCap));
  } catch (const FileReadError& e) {
    throw PdfError(e.what());
  }

  cairo_surface_t* surface = nullptr;
  const std::string problem = Decode(*bytes, &surface);
  if (!surface) throw PdfError("Cannot load the picture \"" + fileName + "\": " + problem + ".");

  auto* id = new std::string("tovanor:" + fileName);
  cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_UNIQUE_ID,
                              reinterpret_cast<const unsigned char*>(id->data()), id->size(),
                              FreeBytes, id);
  std::string* held = bytes.release();
  if (cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_JPEG,
                                  reinterpret_cast<const unsigned char*>(held->data()),
                                  held->size(), FreeBytes, held) != CAIRO_STATUS_SUCCESS) {
    FreeBytes(held);
    cairo_surface_destroy(surface);
    throw PdfError("Cannot attach the picture \"" + fileName + "\".");
  }
  return surface;
}

}  // namespace tov
