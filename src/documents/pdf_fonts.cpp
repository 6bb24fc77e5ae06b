#include "documents/pdf_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "documents/pdf_error.h"

namespace tov {
namespace {

// Stand-ins that cover Hebrew letters, digits and : " ' / | , . ; only
// TrueType and OpenType files, whose subsets cairo embeds as they are.
// Keter YG's ascent is tall, so it heads only the week pages; the titles
// that stand close above other lines take a bold of usual ascent.
constexpr TPdfFace kFaces[] = {
    // the calendar pages: a sans narrow enough for the times on the dark panel
    {"EFT_Aderet", "Hadasim CLM", "Regular"},
    {"EFT_Aderet Bold", "Hadasim CLM", "Bold"},
    {"EFT_Aderet Black", "Keter YG", "Bold"},
    {"EFT_Pegasus", "Frank Ruehl CLM", "Medium"},
    {"EFT_Pegasus Bold", "Frank Ruehl CLM", "Bold"},
    {"EFT_Pegasus Black", "Frank Ruehl CLM", "Bold"},
    {"EFT_Pegasus UltraBlack", "Frank Ruehl CLM", "Bold"},
    // the Omer diary
    {"David", "David CLM", "Medium"},
    {"David Bold", "David CLM", "Bold"},
    {"EFT_NewLetter Black", "Nachlieli CLM", "Bold"},
    // the family-purity log
    {"EFT_Classic", "Frank Ruehl CLM", "Medium"},
    {"EFT_Classic Bold", "Frank Ruehl CLM", "Bold"},
    {"EFT_Classic Black", "Frank Ruehl CLM", "Bold"},
};

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

bool HasValue(FcPattern* p, const char* object, std::string_view wanted) {
  FcChar8* v = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &v) == FcResultMatch; ++i)
    if (wanted == reinterpret_cast<const char*>(v)) return true;
  return false;
}

std::string First(FcPattern* p, const char* object) {
  FcChar8* v = nullptr;
  if (FcPatternGetString(p, object, 0, &v) != FcResultMatch) return "?";
  return reinterpret_cast<const char*>(v);
}

}  // namespace

std::span<const TPdfFace> PdfFaces() { return kFaces; }

const TPdfFace* FindPdfFace(std::string_view name) {
  auto it = std::find_if(std::begin(kFaces), std::end(kFaces),
                         [&](const TPdfFace& f) { return f.Name == name; });
  return it == std::end(kFaces) ? nullptr : &*it;
}

TFontFile LocateFontFile(std::string_view family, std::string_view style) {
  const std::string face = std::string(family) + " " + std::string(style);
  if (!FcInit()) throw PdfError("Cannot start fontconfig to find the face \"" + face + "\".");
  Pattern want(FcPatternCreate());
  const std::string fam(family), sty(style);
  FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
  FcPatternAddString(want.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(sty.c_str()));
  FcConfigSubstitute(nullptr, want.get(), FcMatchPattern);
  FcDefaultSubstitute(want.get());
  FcResult result = FcResultNoMatch;
  Pattern got(FcFontMatch(nullptr, want.get(), &result));
  if (!got || result != FcResultMatch)
    throw PdfError("The font \"" + face + "\" is not installed.");
  if (!HasValue(got.get(), FC_FAMILY, family) || !HasValue(got.get(), FC_STYLE, style))
    throw PdfError("The font \"" + face + "\" is not installed (the nearest is \"" +
                   First(got.get(), FC_FAMILY) + " " + First(got.get(), FC_STYLE) + "\").");
  const std::string format = First(got.get(), FC_FONTFORMAT);
  if (format != "TrueType" && format != "CFF")
    throw PdfError("The font \"" + face + "\" is a " + format +
                   " font; only TrueType and OpenType fonts can be embedded.");
  TFontFile out;
  out.Path = First(got.get(), FC_FILE);
  if (FcPatternGetInteger(got.get(), FC_INDEX, 0, &out.Index) != FcResultMatch) out.Index = 0;
  return out;
}

}  // namespace tov
