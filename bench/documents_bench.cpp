// Writing the PDF documents: the calendar of 5786 for Jerusalem, the Omer
// diary of 5786 and the family-purity log of one and of ten years. Each
// prints its time per document and the file's size. The files go to a
// fresh temporary folder, or to $TOV_BENCH_OUT when it is set (to look at).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
}

void BM_PdfCalendar5786(benchmark::State& state) {
  Places = DefaultPlaces();
  TYearModel model;
  BuildYearModel(5786, model);
  const fs::path file = OutFolder() / "calendar-5786.pdf";
  const TCalendarPictures pictures{TOV_ART_DIR "/TovanorA.JPG", TOV_ART_DIR "/Tovanor.JPG"};
  for (auto _ : state) WritePdfCalendar(model, ResolvePlace("ירושלים"), 0, pictures, To(file));
  Report(state, file);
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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!std::getenv("TOV_BENCH_OUT")) std::filesystem::remove_all(tov::OutFolder());
  return 0;
}
