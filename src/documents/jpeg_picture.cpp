#include "documents/jpeg_picture.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <memory>

#include "documents/pdf_error.h"
#include "platform/file_io.h"
#include "platform/text.h"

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

struct JpegHeader {
  int Width = 0, Height = 0;
  J_COLOR_SPACE ColorSpace = JCS_UNKNOWN;
  std::string Problem;  // libjpeg's words when the header cannot be read
};

// The frame header only: no pixel is decoded. No C++ object with a destructor
// lives in this frame across the longjmp.
void ReadHeader(const std::string& bytes, JpegHeader& header) {
  jpeg_decompress_struct info;
  ErrorJump err;
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = Quiet;
  err.message[0] = '\0';
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    header.Problem = err.message[0] ? err.message : "not a JPEG file";
    return;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  header.Width = static_cast<int>(info.image_width);
  header.Height = static_cast<int>(info.image_height);
  header.ColorSpace = info.jpeg_color_space;
  jpeg_destroy_decompress(&info);
}

std::string Pixels(int64_t n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

}  // namespace

JpegPicture LoadJpegPicture(const std::string& fileName) {
  const std::string named = "התמונה " + Isolated(fileName);
  // A file larger than this is no picture of ours (or the user's camera's).
  constexpr size_t kPictureCap = 64 * 1024 * 1024;
  std::unique_ptr<std::string> bytes;
  try {
    bytes = std::make_unique<std::string>(ReadWholeFile(fileName, kPictureCap));
  } catch (const FileReadError& e) {
    throw PdfError("לא ניתן לקרוא את " + named + " (" + e.what() + ")");
  }

  JpegHeader header;
  ReadHeader(*bytes, header);
  if (!header.Problem.empty())
    throw PdfError(named + " אינה תמונת " + Isolated("JPEG") + " תקינה; יש להחליף אותה בתמונה אחרת (" +
                   header.Problem + ")");
  const int64_t pixels = int64_t{header.Width} * header.Height;
  if (pixels > kMaxPicturePixels)
    throw PdfError(named + " גדולה מדי: " + Isolated(std::to_string(header.Width) + "×" + std::to_string(header.Height)) +
                   " פיקסלים, יותר מ־" + Pixels(kMaxPicturePixels) +
                   " פיקסלים. יש להקטין אותה או להחליף אותה בתמונה קטנה יותר.");
  // Printers' colours (CMYK, YCCK) are stored inverted by many programs and
  // would show so in the PDF.
  if (header.ColorSpace != JCS_GRAYSCALE && header.ColorSpace != JCS_YCbCr && header.ColorSpace != JCS_RGB)
    throw PdfError(named + " אינה בצבעי מסך או בגווני אפור; יש לשמור אותה מחדש כתמונת " + Isolated("JPEG") +
                   " בצבעי " + Isolated("RGB") + ".");

  // The PDF surface embeds the JPEG bytes a surface carries and never looks at
  // its pixels: a recording of the picture's size holds none.
  const cairo_rectangle_t extents{0, 0, static_cast<double>(header.Width), static_cast<double>(header.Height)};
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw PdfError("לא ניתן לצרף את " + named + " למסמך.");
  }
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
    throw PdfError("לא ניתן לצרף את " + named + " למסמך.");
  }
  return {surface, header.Width, header.Height};
}

}  // namespace tov
