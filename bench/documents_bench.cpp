// Writing the PDF documents: first the calendar of 5786 for Jerusalem beside
// its floor, cairo drawing the same glyphs (the words the calendar's pages
// hold, at their places and sizes, as pdftotext finds them) over the same
// pictures embedded as they are; then the calendar, the Omer diary of 5786
// and the family-purity log of one and of ten years, each with its time per
// document, the file's size and the peak memory. The files go to a fresh
// temporary folder, or to $TOV_BENCH_OUT when it is set (to look at).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "bench_timing.h"

#include "calendar/hebrew_year.h"
#include "documents/calendar_pages.h"
#include "documents/diaries.h"
#include "zmanim/places.h"

namespace tov {
namespace {

namespace fs = std::filesystem;

const fs::path& OutFolder() {
  static const fs::path folder = [] {
    if (const char* out = std::getenv("TOV_BENCH_OUT")) {
      fs::create_directories(out);
      return fs::path(out);
    }
    fs::path p = fs::temp_directory_path() / ("tov-documents-bench-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return folder;
}

DocumentTarget To(const fs::path& file) {
  DocumentTarget t;
  t.FileName = file.string();
  return t;
}

void Report(benchmark::State& state, const fs::path& file) {
  state.counters["file_kB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
  state.counters["peak_MiB"] = static_cast<double>(PeakKiB()) / 1024.0;
}

const TCalendarPictures kPictures{TOV_ART_DIR "/TovanorA.JPG", TOV_ART_DIR "/Tovanor.JPG"};

void WriteCalendar(const TYearModel& model, const fs::path& file) {
  WritePdfCalendar(model, DefaultPlaces()[0], 0, kPictures, To(file));  // Jerusalem
}

void BM_PdfCalendar5786(benchmark::State& state) {
  TYearModel model;
  BuildYearModel(5786, model);
  const fs::path file = OutFolder() / "calendar-5786.pdf";
  for (auto _ : state) WriteCalendar(model, file);
  Report(state, file);
}

// A page's words as pdftotext finds them: the box of each (points, y down).
struct Word {
  double X0, Y0, X1, Y1;
  std::string Text;
};
struct Page {
  double Width = 0, Height = 0;
  std::vector<Word> Words;
};

std::vector<Page> WordsOf(const fs::path& pdf) {
  const fs::path html = OutFolder() / "words.html";
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(html);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const std::regex item(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Page> pages;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].matched)
      pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    else if (!pages.empty())
      pages.back().Words.push_back({std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), std::stod(m[6]), m[7]});
  }
  fs::remove(html);
  return pages;
}

// A JPEG's own bytes and its size in pixels (from its frame header), for
// cairo to embed as they are.
struct Jpeg {
  std::string Bytes;
  int Width = 0, Height = 0;
};
Jpeg ReadJpeg(const char* path) {
  std::ifstream in(path, std::ios::binary);
  Jpeg j{std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
  const auto byte = [&j](size_t at) { return static_cast<unsigned char>(j.Bytes.at(at)); };
  for (size_t at = 2; at + 9 < j.Bytes.size();) {
    const unsigned marker = byte(at + 1);
    const size_t length = byte(at + 2) << 8 | byte(at + 3);
    if (marker >= 0xC0 && marker <= 0xC2) {
      j.Height = byte(at + 5) << 8 | byte(at + 6);
      j.Width = byte(at + 7) << 8 | byte(at + 8);
      break;
    }
    at += 2 + length;
  }
  return j;
}

cairo_surface_t* Picture(const Jpeg& jpeg, const char* id) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, jpeg.Width, jpeg.Height);
  cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(jpeg.Bytes.data()),
                              jpeg.Bytes.size(), nullptr, nullptr);
  cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_UNIQUE_ID, reinterpret_cast<const unsigned char*>(id),
                              std::char_traits<char>::length(id), nullptr, nullptr);
  return s;
}

void PaintPicture(cairo_t* cr, cairo_surface_t* picture, const Page& page) {
  cairo_save(cr);
  cairo_scale(cr, page.Width / cairo_image_surface_get_width(picture),
              page.Height / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The pages' words drawn by cairo alone over the pictures, the cover's on the first page.
void DrawTheSameGlyphs(const std::vector<Page>& pages, const Jpeg& cover, const Jpeg& week, const fs::path& file) {
  cairo_surface_t* pdf = cairo_pdf_surface_create(file.c_str(), pages[0].Width, pages[0].Height);
  cairo_t* cr = cairo_create(pdf);
  cairo_surface_t* coverPicture = Picture(cover, "cover");
  cairo_surface_t* weekPicture = Picture(week, "week");
  cairo_select_font_face(cr, "Frank Ruehl CLM", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (size_t p = 0; p < pages.size(); ++p) {
    PaintPicture(cr, p == 0 ? coverPicture : weekPicture, pages[p]);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const Word& w : pages[p].Words) {
      cairo_set_font_size(cr, w.Y1 - w.Y0);
      cairo_move_to(cr, w.X0, w.Y1);
      cairo_show_text(cr, w.Text.c_str());
    }
    cairo_show_page(cr);
  }
  cairo_surface_destroy(coverPicture);
  cairo_surface_destroy(weekPicture);
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  cairo_surface_destroy(pdf);
}

void CompareTheCalendarWithCairo() {
  TYearModel model;
  BuildYearModel(5786, model);
  const fs::path file = OutFolder() / "calendar-5786.pdf";
  WriteCalendar(model, file);
  const std::vector<Page> pages = WordsOf(file);
  if (pages.empty()) {
    std::printf("pdftotext could not read the calendar: no floor\n");
    return;
  }
  size_t words = 0;
  for (const Page& p : pages) words += p.Words.size();
  const Jpeg cover = ReadJpeg(kPictures.Cover.c_str()), week = ReadJpeg(kPictures.Week.c_str());
  std::printf("the calendar of 5786 (%zu pages, %zu words), medians of 5:\n", pages.size(), words);
  CompareWithFloor(
      "the calendar", [&] { WriteCalendar(model, file); }, "cairo drawing the same glyphs",
      [&] { DrawTheSameGlyphs(pages, cover, week, OutFolder() / "floor.pdf"); }, 5);
}
BENCHMARK(BM_PdfCalendar5786)->Unit(benchmark::kMillisecond);

void BM_OmerDiary5786(benchmark::State& state) {
  THDateArray days;
  BuildHebrewYear(5786, days);
  const fs::path file = OutFolder() / "omer-5786.pdf";
  for (auto _ : state) WriteOmerDiary(days, To(file));
  Report(state, file);
}
BENCHMARK(BM_OmerDiary5786)->Unit(benchmark::kMillisecond);

void BM_FamilyPurityDiary(benchmark::State& state) {
  const int years = static_cast<int>(state.range(0));
  const fs::path file = OutFolder() / ("family-5786-" + std::to_string(years) + ".pdf");
  for (auto _ : state) WriteFamilyPurityDiary(5786, years, To(file));
  Report(state, file);
}
BENCHMARK(BM_FamilyPurityDiary)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tov

int main(int argc, char** argv) {
  tov::CompareTheCalendarWithCairo();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!std::getenv("TOV_BENCH_OUT")) std::filesystem::remove_all(tov::OutFolder());
  return 0;
}
