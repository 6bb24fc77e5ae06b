// Draws the program's own pictures and terms-of-use document at build time:
//   tov_artgen OUTPUT_FOLDER
// writes Tovanor.JPG (1024 x 724, the week's background), TovanorA.JPG
// (1697 x 1200, the cover of the PDF calendar) and TOU.PDF (the terms of use,
// in Hebrew). Everything is drawn here; no outside artwork is used.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgb {
  double r, g, b;
};

Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void WriteJpeg(cairo_surface_t* s, const std::string& path) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const auto* px = reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
    for (int x = 0; x < w; ++x) {
      row[x * 3] = (px[x] >> 16) & 255;
      row[x * 3 + 1] = (px[x] >> 8) & 255;
      row[x * 3 + 2] = px[x] & 255;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path);
}

// Warm paper with a soft light in the middle.
void Parchment(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(g, 0, Hex(0xF6EFDF));
  AddStop(g, 1, Hex(0xE8D9BC));
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_pattern_t* light = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.6);
  AddStop(light, 0, Hex(0xFFFBF0), 0.55);
  AddStop(light, 1, Hex(0xFFFBF0), 0);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
}

// A faint lattice of diamonds over an area.
void Lattice(cairo_t* cr, double x, double y, double w, double h, double step, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
  cairo_set_line_width(cr, 1);
  for (double d = -h; d < w + h; d += step) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
    cairo_move_to(cr, x + d, y + h);
    cairo_line_to(cr, x + d + h, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A deep blue-green panel that carries the light texts of the week.
void DarkPanel(cairo_t* cr, double x, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
  AddStop(g, 0, Hex(0x1E3D4C));
  AddStop(g, 1, Hex(0x2B5363));
  RoundedRect(cr, x, y, w, h, 14);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Rgb gold = Hex(0xB48C4E);
  cairo_set_source_rgb(cr, gold.r, gold.g, gold.b);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Frame(cairo_t* cr, double w, double h, double inset) {
  Rgb gold = Hex(0xA8834A);
  cairo_set_source_rgb(cr, gold.r, gold.g, gold.b);
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, inset + 7, inset + 7, w - 2 * inset - 14, h - 2 * inset - 14);
  cairo_stroke(cr);
}

// The week: light paper for the dark texts in the middle and at the top,
// dark panels on the left (civil day, sun times) and on the right (weekday
// name, Hebrew day), where the texts are white.
void DrawWeekBackground(const std::string& path) {
  const double w = 1024, h = 724;
  constexpr double kLeftPanelRight = 252;
  constexpr double kMiddleLeft = kLeftPanelRight + 8;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)w, (int)h);
  cairo_t* cr = cairo_create(s);
  Parchment(cr, w, h);
  Lattice(cr, kMiddleLeft, 170, 842 - kMiddleLeft, 470, 36, Hex(0xB89A6A), 0.10);
  Frame(cr, w, h, 8);
  // The picture lies 55 pixels below the window's top. The left panel holds
  // the civil day and the sun times; the right one the weekday and the Hebrew
  // day, from x 850: the heads of the Shema and prayer times left of it are
  // dark texts and stay on the paper. The left panel reaches x 252 so that
  // the longest sun time, "שקיעת החמה: hh:mm", ends on it with room to spare,
  // both in the window (its label ends at x 246) and on the PDF calendar's
  // page (at about 100.5 of its 419 points, here 246 pixels); the dark texts
  // of the middle begin at x 262.
  DarkPanel(cr, 20, 160, kLeftPanelRight - 20, 486);
  DarkPanel(cr, 850, 160, 144, 486);
  // a thin rule under the month captions
  Rgb gold = Hex(0xA8834A);
  cairo_set_source_rgb(cr, gold.r, gold.g, gold.b);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, kMiddleLeft, 150);
  cairo_line_to(cr, 842, 150);
  cairo_stroke(cr);
  // faint lines between the seven day rows
  const double rowLines[6] = {230, 296, 363, 429, 495, 562};
  cairo_set_line_width(cr, 1);
  for (double y : rowLines) {
    cairo_set_source_rgba(cr, gold.r, gold.g, gold.b, 0.45);
    cairo_move_to(cr, kMiddleLeft, y + 0.5);
    cairo_line_to(cr, 842, y + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    for (double x0 : {28.0, 858.0}) {
      cairo_move_to(cr, x0, y + 0.5);
      cairo_line_to(cr, x0 < 100 ? kLeftPanelRight - 8 : x0 + 128, y + 0.5);
    }
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  WriteJpeg(s, path);
  cairo_surface_destroy(s);
}

// The cover: a quiet dawn over hills, with a light plate at the lower left
// where the title, the year and the place are printed.
void DrawCover(const std::string& path) {
  const double w = 1697, h = 1200;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)w, (int)h);
  cairo_t* cr = cairo_create(s);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(sky, 0, Hex(0x3E6A8A));
  AddStop(sky, 0.45, Hex(0xC9D8DF));
  AddStop(sky, 0.62, Hex(0xF3DDB8));
  AddStop(sky, 1, Hex(0xE9C89A));
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);

  cairo_pattern_t* sun = cairo_pattern_create_radial(w * 0.72, h * 0.60, 0, w * 0.72, h * 0.60, h * 0.45);
  AddStop(sun, 0, Hex(0xFFF4D6), 0.9);
  AddStop(sun, 0.12, Hex(0xFFE7B0), 0.6);
  AddStop(sun, 1, Hex(0xFFE7B0), 0);
  cairo_set_source(cr, sun);
  cairo_paint(cr);
  cairo_pattern_destroy(sun);

  // three ridges, farther ones paler
  const unsigned colours[3] = {0xB89C86, 0x8F7562, 0x66503F};
  for (int k = 0; k < 3; ++k) {
    double base = h * (0.66 + 0.09 * k);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= (int)w; x += 8) {
      double y = base - 40 * std::sin(x / (260.0 + 70 * k) + k * 1.7) -
                 18 * std::sin(x / (97.0 + 20 * k) + k);
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Rgb c = Hex(colours[k]);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
  }

  // The PDF calendar centres its cover texts on this plate (x 60..580).
  RoundedRect(cr, 60, 760, 520, 230, 24);
  cairo_set_source_rgba(cr, 1, 0.98, 0.93, 0.88);
  cairo_fill_preserve(cr);
  Rgb gold = Hex(0xA8834A);
  cairo_set_source_rgb(cr, gold.r, gold.g, gold.b);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Frame(cr, w, h, 14);
  cairo_destroy(cr);
  WriteJpeg(s, path);
  cairo_surface_destroy(s);
}

// ---- the terms of use ----

cairo_font_face_t* LoadFace(const char* family, const char* style) {
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(want, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult res;
  FcPattern* got = FcFontMatch(nullptr, want, &res);
  FcPatternDestroy(want);
  FcChar8* gotFamily = nullptr;
  if (!got || FcPatternGetString(got, FC_FAMILY, 0, &gotFamily) != FcResultMatch ||
      std::string(reinterpret_cast<char*>(gotFamily)) != family) {
    if (got) FcPatternDestroy(got);
    throw std::runtime_error(std::string("font not installed: ") + family);
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(got);
  FcPatternDestroy(got);
  return face;
}

std::u32string Utf32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = s[i];
    int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < n; ++k) c = (c << 6) | (s[i + k] & 0x3F);
    out += c;
    i += n;
  }
  return out;
}

std::string Utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A right-to-left line in visual order (left to right as drawn): the characters
// reversed, runs of digits kept as they read, brackets mirrored.
std::string Visual(const std::string& logical) {
  std::u32string in = Utf32(logical), out;
  for (size_t i = in.size(); i > 0;) {
    size_t end = i;
    if (in[i - 1] >= U'0' && in[i - 1] <= U'9') {
      while (i > 0 && in[i - 1] >= U'0' && in[i - 1] <= U'9') --i;
      out += in.substr(i, end - i);
      continue;
    }
    char32_t c = in[--i];
    if (c == U'(') c = U')';
    else if (c == U')') c = U'(';
    out += c;
  }
  return Utf8(out);
}

double Width(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// Draws a paragraph right-aligned at `right`, wrapped at `width`; returns the
// y below it.
double Paragraph(cairo_t* cr, const std::string& logical, double right, double width, double y,
                 double lineHeight) {
  std::vector<std::string> words;
  for (size_t i = 0; i < logical.size();) {
    size_t sp = logical.find(' ', i);
    if (sp == std::string::npos) sp = logical.size();
    if (sp > i) words.push_back(logical.substr(i, sp - i));
    i = sp + 1;
  }
  std::string line;
  auto flush = [&] {
    std::string v = Visual(line);
    cairo_move_to(cr, right - Width(cr, v), y);
    cairo_show_text(cr, v.c_str());
    y += lineHeight;
    line.clear();
  };
  for (const std::string& word : words) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && Width(cr, candidate) > width) flush();
    line = line.empty() ? word : line + " " + word;
  }
  if (!line.empty()) flush();
  return y;
}

void DrawTerms(const std::string& path) {
  const double w = 595.28, h = 841.89;  // A4
  const double margin = 64, right = w - margin, textWidth = w - 2 * margin;
  cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), w, h);
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, "הסכם שימוש");
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATE_DATE, "2025-09-01T00:00:00Z");
  cairo_t* cr = cairo_create(s);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);

  cairo_font_face_t* title = LoadFace("Frank Ruehl CLM", "Bold");
  cairo_font_face_t* body = LoadFace("David CLM", "Medium");
  Rgb brown = Hex(0x7A4F22);
  Rgb ink = Hex(0x2A2A2A);

  // frame
  cairo_set_source_rgb(cr, brown.r, brown.g, brown.b);
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, 28, 28, w - 56, h - 56);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.4);
  cairo_rectangle(cr, 33, 33, w - 66, h - 66);
  cairo_stroke(cr);

  cairo_set_font_face(cr, title);
  cairo_set_font_size(cr, 30);
  std::string t = Visual("הסכם שימוש");
  cairo_move_to(cr, (w - Width(cr, t)) / 2, 110);
  cairo_show_text(cr, t.c_str());
  cairo_set_font_size(cr, 15);
  t = Visual("טובנור – לוח שנה עברי וזמני היום");
  cairo_move_to(cr, (w - Width(cr, t)) / 2, 138);
  cairo_show_text(cr, t.c_str());
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, w / 2 - 120, 156);
  cairo_line_to(cr, w / 2 + 120, 156);
  cairo_stroke(cr);

  const char* paragraphs[] = {
      "התוכנה מחשבת את זמני היום לפי נוסחאות אסטרונומיות ולפי נתוני המקומות שברשימת הערים: קו "
      "רוחב, קו אורך, גובה ואזור זמן.",
      "הזמנים המוצגים, המודפסים והמיוצאים הם תוצאה של חישוב בלבד. הם עשויים להיות שונים מן הנראה "
      "בפועל בשל תנאי השטח, הגובה, האופק המקומי, מזג האוויר ושינויים בשעון, וכן בשל טעות בנתונים "
      "או בתוכנה.",
      "התוכנה ניתנת כמות שהיא, ללא כל אחריות, מפורשת או משתמעת, לנכונות הזמנים, התאריכים, הלוחות "
      "והמסמכים שהיא מפיקה, ולא תהיה כל אחריות לנזק שייגרם מן השימוש בה.",
      "אין לסמוך על הזמנים לענייני הלכה בלי לבדוק אותם. יש להשוות אותם ללוח מוסמך ולהתייעץ עם רב "
      "המקום, בייחוד בזמנים שיש בהם ספק או מחלוקת.",
      "מי שמדפיס לוחות או מפיץ אותם לציבור אחראי לבדוק אותם לפני ההפצה.",
      "השימוש בתוכנה מהווה הסכמה לתנאים אלה.",
  };
  cairo_set_font_face(cr, body);
  cairo_set_font_size(cr, 14);
  double y = 200;
  for (const char* p : paragraphs) {
    cairo_set_source_rgb(cr, brown.r, brown.g, brown.b);
    cairo_new_path(cr);
    cairo_arc(cr, right + 10, y - 4.5, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    y = Paragraph(cr, p, right, textWidth, y, 22) + 12;
  }

  cairo_set_source_rgb(cr, brown.r, brown.g, brown.b);
  cairo_set_font_size(cr, 11);
  t = Visual("בכל שאלה הלכתית יש לפנות לרב המקום.");
  cairo_move_to(cr, (w - Width(cr, t)) / 2, h - 60);
  cairo_show_text(cr, t.c_str());

  cairo_show_page(cr);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  cairo_status_t st = cairo_surface_status(s);
  cairo_surface_destroy(s);
  cairo_font_face_destroy(title);
  cairo_font_face_destroy(body);
  if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tov_artgen OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    DrawWeekBackground((dir / "Tovanor.JPG").string());
    DrawCover((dir / "TovanorA.JPG").string());
    DrawTerms((dir / "TOU.PDF").string());
  } catch (const std::exception& e) {
    std::cerr << "tov_artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
