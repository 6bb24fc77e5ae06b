#include "documents/jpeg_picture.h"

#include <gtest/gtest.h>

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "documents/pdf_canvas.h"
#include "documents/pdf_error.h"
#include "pdf_probe.h"
#include "platform/text.h"
#include "support/temp_folder.h"

namespace tov {
namespace {

using namespace probe;

const std::string kWeekPicture = TOV_ART_DIR "/Tovanor.JPG";

// The picture with its frame header saying another size; the pixel data is left as it was.
std::string WithSize(std::string jpeg, int width, int height) {
  for (size_t at = 2; at + 9 < jpeg.size(); ++at)
    if (jpeg[at] == '\xFF' && (jpeg[at + 1] == '\xC0' || jpeg[at + 1] == '\xC2')) {
      jpeg[at + 5] = static_cast<char>(height >> 8), jpeg[at + 6] = static_cast<char>(height);
      jpeg[at + 7] = static_cast<char>(width >> 8), jpeg[at + 8] = static_cast<char>(width);
      return jpeg;
    }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// A small picture encoded here, in `space` with `components` per pixel, each pixel set by
// `paint` (mid grey when none).
std::string Encode(int width, int height, J_COLOR_SPACE space, int components,
                   const std::function<void(int x, unsigned char* pixel)>& paint = {}) {
  jpeg_compress_struct c;
  jpeg_error_mgr e;
  c.err = jpeg_std_error(&e);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = width;
  c.image_height = height;
  c.input_components = components;
  c.in_color_space = space;
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width) * components, 0x80);
  if (paint)
    for (int x = 0; x < width; ++x) paint(x, &row[static_cast<size_t>(x) * components]);
  while (c.next_scanline < c.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string bytes(reinterpret_cast<char*>(out), size);
  std::free(out);
  return bytes;
}

// The first page rendered at `dpi`: width, height and RGB bytes.
struct Rendered {
  int width = 0, height = 0;
  std::string rgb;
  // The colour at a point given as a fraction of the page.
  std::array<int, 3> At(double fx, double fy) const {
    const size_t at = (static_cast<size_t>(fy * height) * width + static_cast<size_t>(fx * width)) * 3;
    return {static_cast<unsigned char>(rgb[at]), static_cast<unsigned char>(rgb[at + 1]),
            static_cast<unsigned char>(rgb[at + 2])};
  }
};
Rendered RenderFirstPage(const fs::path& pdf, int dpi) {
  const fs::path prefix = pdf.parent_path() / "page";
  Run("pdftoppm -r " + std::to_string(dpi) + " -singlefile -f 1 -l 1 " + Quote(pdf) + " " + Quote(prefix));
  std::ifstream in(prefix.string() + ".ppm", std::ios::binary);
  std::string magic;
  Rendered r;
  int depth = 0;
  in >> magic >> r.width >> r.height >> depth;
  in.get();
  r.rgb.assign(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(magic, "P6");
  EXPECT_EQ(r.rgb.size(), static_cast<size_t>(r.width) * r.height * 3);
  return r;
}

// The message of the PdfError the picture gives; "" when it is taken.
std::string Refusal(const fs::path& file, JpegPicture* taken = nullptr) {
  try {
    JpegPicture picture = LoadJpegPicture(file.string());
    if (taken) *taken = picture;
    else cairo_surface_destroy(picture.Surface);
    return "";
  } catch (const PdfError& e) {
    return e.what();
  }
}

// Only the header is read: a frame header saying too many pixels is refused, naming the file
// and the limit, whatever the data after it.
TEST(JpegPicture, ASizeBeyondTheLimitIsRefusedFromItsHeader) {
  TempFolder folder;
  const std::string week = ReadFile(kWeekPicture);
  struct Case {
    int width, height;
    bool taken;
  } cases[] = {
      {1024, 724, true},     {10000, 5000, true},   {5000, 10000, true},
      {10000, 5001, false},  {16000, 16000, false}, {65500, 65500, false},
  };
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "×" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const fs::path file = folder / "Tovanor.JPG";
    std::ofstream(file, std::ios::binary) << WithSize(week, c.width, c.height);
    JpegPicture picture;
    const std::string refusal = Refusal(file, &picture);
    if (c.taken) {
      EXPECT_EQ(refusal, "");
      EXPECT_EQ(picture.Width, c.width);
      EXPECT_EQ(picture.Height, c.height);
      cairo_surface_destroy(picture.Surface);
    } else {
      EXPECT_NE(refusal.find(Isolated(file.string())), std::string::npos) << refusal;
      EXPECT_NE(refusal.find(Isolated(size)), std::string::npos) << refusal;
      EXPECT_NE(refusal.find("50,000,000"), std::string::npos) << refusal;
    }
  }
}

// Grey and colour pictures are taken; printers' colours, what is no JPEG picture and what is
// no file are refused, naming the file.
TEST(JpegPicture, WhatIsTakenAndWhatIsRefused) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;  // none: no file
    bool taken;
  } cases[] = {
      {"grey", Encode(8, 4, JCS_GRAYSCALE, 1), true},
      {"colour", Encode(8, 4, JCS_RGB, 3), true},
      {"printers' colours", Encode(8, 4, JCS_CMYK, 4), false},
      {"not a picture", "GIF89a not really a picture", false},
      {"cut in its header", Encode(8, 4, JCS_RGB, 3).substr(0, 40), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder / (std::string(c.name) + ".jpg");
    std::ofstream(file, std::ios::binary) << c.bytes;
    const std::string refusal = Refusal(file);
    if (c.taken)
      EXPECT_EQ(refusal, "");
    else
      EXPECT_NE(refusal.find(Isolated(file.string())), std::string::npos) << refusal;
  }
  EXPECT_NE(Refusal(folder / "missing.jpg").find(Isolated((folder / "missing.jpg").string())),
            std::string::npos);
}

// The picture shows in the PDF as drawn, from its own bytes, stored once however often it is
// drawn: red on the left and blue on the right of the picture, stretched to half the page.
TEST(JpegPicture, APdfShowsThePictureFromItsOwnBytes) {
  TempFolder folder;
  const fs::path picture = folder / "halves.jpg";
  std::ofstream(picture, std::ios::binary) << Encode(64, 32, JCS_RGB, 3, [](int x, unsigned char* p) {
    p[0] = x < 32 ? 230 : 20;
    p[1] = 20;
    p[2] = x < 32 ? 20 : 230;
  });
  PdfCanvas pdf;
  pdf.OutputFileName = (folder / "out.pdf").string();
  pdf.SetPageSize(6, true);
  pdf.BeginDocument();
  pdf.FirstPage();
  pdf.DrawImage(picture.string(), 0, 0, pdf.PageWidth / 2, pdf.PageHeight);
  pdf.NewPage();
  pdf.DrawImage(picture.string(), 0, 0, pdf.PageWidth, pdf.PageHeight);
  pdf.FinishDocument();

  const auto images = Images(folder / "out.pdf");
  ASSERT_EQ(images.size(), 2u);
  for (const Image& im : images) {
    EXPECT_EQ(im.encoding, "jpeg");
    EXPECT_EQ(im.width, 64);
    EXPECT_EQ(im.height, 32);
    EXPECT_EQ(im.object, images[0].object);
  }
  EXPECT_LT(fs::file_size(folder / "out.pdf"), fs::file_size(picture) + 3000);

  const Rendered page = RenderFirstPage(folder / "out.pdf", 30);
  struct Probe {
    const char* name;
    double fx, fy;
    std::array<int, 3> near;
  } probes[] = {
      {"left quarter", 0.1, 0.5, {230, 20, 20}},
      {"second quarter", 0.4, 0.5, {20, 20, 230}},
      {"right half, no picture", 0.75, 0.5, {255, 255, 255}},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    const auto got = page.At(p.fx, p.fy);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], p.near[i], 40) << "channel " << i;
  }
}

}  // namespace
}  // namespace tov
