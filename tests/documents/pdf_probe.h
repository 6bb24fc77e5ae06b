#pragma once
// Reading written PDF files back with the poppler tools: pages, fonts,
// pictures and the words on the page with where they stand.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace tov::probe {

namespace fs = std::filesystem;

// Paths come from TempFolder, so single quotes are safe around them.
inline std::string Run(const std::string& command) {
  FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (!p) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  if (::pclose(p) != 0) throw std::runtime_error("failed: " + command);
  return out;
}

inline std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tov-documents-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  // Every entry of the folder, hidden temporary files included.
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    return out;
  }

private:
  fs::path path_;
};

inline std::string InfoField(const fs::path& pdf, const std::string& field) {
  std::istringstream in(Run("pdfinfo " + Quote(pdf)));
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) {
      std::string v = line.substr(field.size() + 1);
      return v.substr(v.find_first_not_of(' '));
    }
  return "";
}
inline int PageCount(const fs::path& pdf) { return std::stoi(InfoField(pdf, "Pages")); }
// "419 x 297 pts"
inline std::string PageSize(const fs::path& pdf) {
  std::string s = InfoField(pdf, "Page size");
  return s.substr(0, s.find(" pts"));
}

struct Font {
  std::string name, type;
  bool embedded = false;
};
inline std::vector<Font> Fonts(const fs::path& pdf) {
  std::istringstream in(Run("pdffonts " + Quote(pdf)));
  std::vector<Font> out;
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  // name, type (may hold spaces), encoding, emb, sub, uni, object, generation
  static const std::regex row(
      R"(^(\S+)\s+(.+?)\s+(\S+)\s+(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_match(line, m, row)) out.push_back({m[1], m[2], m[4] == "yes"});
  }
  return out;
}

struct Image {
  int page = 0, width = 0, height = 0, object = 0;
  std::string encoding;
};
inline std::vector<Image> Images(const fs::path& pdf) {
  std::istringstream in(Run("pdfimages -list " + Quote(pdf)));
  std::vector<Image> out;
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream f(line);
    Image im;
    std::string num, type, color, comp, bpc, interp;
    f >> im.page >> num >> type >> im.width >> im.height >> color >> comp >> bpc >> im.encoding >>
        interp >> im.object;
    if (f) out.push_back(im);
  }
  return out;
}

struct Word {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;  // as drawn, left to right
};

inline std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + 1))
      s.replace(i, std::char_traits<char>::length(from), to);
  return s;
}

inline std::vector<Word> Words(const fs::path& pdf) {
  std::istringstream in(Run("pdftotext -bbox " + Quote(pdf) + " -"));
  static const std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
  std::vector<Word> out;
  int page = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch m;
    if (std::regex_search(line, m, word))
      out.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                     Unescape(m[5])});
  }
  return out;
}

// The words of one page whose top is at y and which lie within [x0, x1],
// left to right, joined by single spaces.
inline std::string LineAt(const std::vector<Word>& words, int page, double y, double x0 = 0,
                          double x1 = 1e9) {
  std::vector<const Word*> hits;
  for (const Word& w : words)
    if (w.page == page && std::abs(w.yMin - y) < 0.5 && w.xMin >= x0 - 0.5 && w.xMax <= x1 + 0.5)
      hits.push_back(&w);
  std::sort(hits.begin(), hits.end(), [](auto a, auto b) { return a->xMin < b->xMin; });
  std::string out;
  for (const Word* w : hits) out += (out.empty() ? "" : " ") + w->text;
  return out;
}

// The words of a line at y as one box: the left end of the first and the
// right end of the last.
inline std::pair<double, double> SpanAt(const std::vector<Word>& words, int page, double y,
                                        double x0 = 0, double x1 = 1e9) {
  double lo = 1e9, hi = -1e9;
  for (const Word& w : words)
    if (w.page == page && std::abs(w.yMin - y) < 0.5 && w.xMin >= x0 - 0.5 && w.xMax <= x1 + 0.5) {
      lo = std::min(lo, w.xMin);
      hi = std::max(hi, w.xMax);
    }
  return {lo, hi};
}

// Two words whose letters would touch. A word's box runs from its font's
// ascent to its descent, more than its letters fill, and lines set closer
// than their size share that margin: the middle half of each box is compared.
inline bool Collide(const Word& a, const Word& b) {
  auto body = [](const Word& w) {
    const double h = w.yMax - w.yMin;
    return std::pair{w.yMin + 0.25 * h, w.yMax - 0.25 * h};
  };
  const auto [a0, a1] = body(a);
  const auto [b0, b1] = body(b);
  return a.page == b.page && a.xMin < b.xMax && b.xMin < a.xMax && a0 < b1 && b0 < a1;
}

// Every pair of colliding words of the page, as text for a failure message.
inline std::vector<std::string> Collisions(const std::vector<Word>& words, int page) {
  std::vector<const Word*> on;
  for (const Word& w : words)
    if (w.page == page) on.push_back(&w);
  std::vector<std::string> out;
  for (size_t i = 0; i < on.size(); ++i)
    for (size_t j = i + 1; j < on.size(); ++j)
      if (Collide(*on[i], *on[j]))
        out.push_back(on[i]->text + " @" + std::to_string(on[i]->yMin) + " / " + on[j]->text +
                      " @" + std::to_string(on[j]->yMin));
  return out;
}

// A line drawn left to right on a right-to-left page as a reader takes it in,
// and as a viewer that applies the bidirectional rules to the glyphs gives it
// when a line is copied: from the right, except that a number or a Latin word
// reads from its left (with a single . , : / - between two of its characters).
inline std::string ReadRtl(std::string_view drawn) {
  auto ltr = [](char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  };
  auto joins = [](char32_t c) {
    return c == U'.' || c == U',' || c == U':' || c == U'/' || c == U'-';
  };
  const std::u32string line = Utf8ToU32(drawn);
  std::u32string out;
  for (size_t end = line.size(); end > 0;) {
    size_t start = end - 1;
    while (ltr(line[start]) && start > 0 &&
           (ltr(line[start - 1]) || (start > 1 && joins(line[start - 1]) && ltr(line[start - 2]))))
      start -= ltr(line[start - 1]) ? 1 : 2;
    out.append(line, start, end - start);
    end = start;
  }
  return U32ToUtf8(out);
}

// The line at y as it reads (ReadRtl of LineAt).
inline std::string ReadLineAt(const std::vector<Word>& words, int page, double y, double x0 = 0,
                              double x1 = 1e9) {
  return ReadRtl(LineAt(words, page, y, x0, x1));
}

// The lines of a page as poppler puts them in reading order itself (what a
// viewer built on it copies and searches), without its direction marks.
inline std::vector<std::string> PageLines(const fs::path& pdf, int page) {
  const std::string p = std::to_string(page);
  std::istringstream in(Run("pdftotext -f " + p + " -l " + p + " " + Quote(pdf) + " -"));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    std::u32string kept;
    for (char32_t c : Utf8ToU32(line))
      if (c < U'\u202A' || c > U'\u202C') kept += c;
    if (kept.find_first_not_of(U" \f") != std::u32string::npos) out.push_back(U32ToUtf8(kept));
  }
  return out;
}

// What poppler says on its error stream while it reads the whole file: empty
// for a sound file, whose cross-references it need not rebuild.
inline std::string PopplerComplaints(const fs::path& pdf) {
  return Run("(pdftotext " + Quote(pdf) + " /dev/null 2>&1)");
}

// The document catalog as a reader finds it: the cross-reference section
// that startxref names, the /Root of the trailer after it, and that object.
inline std::string Catalog(const fs::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), {});
  const size_t xref = std::stoul(s.substr(s.rfind("startxref") + 9));
  const size_t trailer = s.find("trailer", xref);
  const int root = std::stoi(s.substr(s.find("/Root", trailer) + 5));
  for (size_t at = s.find('\n', xref) + 1; at < trailer;) {
    std::istringstream head(s.substr(at, s.find('\n', at) - at));
    int first = 0, count = 0;
    head >> first >> count;
    at = s.find('\n', at) + 1;
    if (root >= first && root < first + count) {
      const size_t offset = std::stoul(s.substr(at + 20 * (root - first), 10));
      return s.substr(offset, s.find("endobj", offset) - offset);
    }
    at += 20 * static_cast<size_t>(count);
  }
  return "";
}

// A page rendered by poppler: RGB pixels, `scale` of them to a point.
struct Raster {
  int width = 0, height = 0;
  double scale = 1;
  std::vector<uint8_t> rgb;
  // The pixel under the point (x, y), in points from the top-left corner.
  const uint8_t* At(double x, double y) const {
    const int px = std::clamp(static_cast<int>(x * scale), 0, width - 1);
    const int py = std::clamp(static_cast<int>(y * scale), 0, height - 1);
    return &rgb[(static_cast<size_t>(py) * width + px) * 3];
  }
};
inline Raster Render(const fs::path& pdf, int page, int dpi) {
  const std::string p = std::to_string(page);
  const std::string ppm = Run("pdftoppm -r " + std::to_string(dpi) + " -f " + p + " -l " + p +
                              " " + Quote(pdf));
  std::istringstream in(ppm);
  std::string magic;
  int maxValue = 0;
  Raster r;
  in >> magic >> r.width >> r.height >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255) throw std::runtime_error("not a PPM picture");
  r.scale = dpi / 72.0;
  r.rgb.resize(static_cast<size_t>(r.width) * r.height * 3);
  in.read(reinterpret_cast<char*>(r.rgb.data()), static_cast<std::streamsize>(r.rgb.size()));
  if (!in) throw std::runtime_error("short PPM picture");
  return r;
}

// A line of Hebrew words, spaces and slashes only, as it is drawn: wholly
// reversed.
inline std::string Mirrored(std::string_view text) {
  std::u32string s = Utf8ToU32(text);
  std::reverse(s.begin(), s.end());
  return U32ToUtf8(s);
}

}  // namespace tov::probe
