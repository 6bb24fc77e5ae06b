#pragma once
// The faces the documents name, and the installed faces that stand in for
// them. fontconfig always matches something, so every match is checked: a
// face that is not installed is an error, never a silent substitute.
#include <span>
#include <string>
#include <string_view>

namespace tov {

struct TPdfFace {
  std::string_view Name;    // as the documents name it ("EFT_Aderet Bold")
  std::string_view Family;  // installed family ("Simple CLM")
  std::string_view Style;   // installed style ("Bold")
};

// Every face name the documents use.
std::span<const TPdfFace> PdfFaces();
// The face of that name (exact, case-sensitive), or nullptr.
const TPdfFace* FindPdfFace(std::string_view name);

struct TFontFile {
  std::string Path;
  int Index = 0;  // face index inside a collection
};

// The installed TrueType or OpenType file of that family and style. Throws
// PdfError naming the face when fontconfig's best match is another family or
// style, or a format the documents cannot embed.
TFontFile LocateFontFile(std::string_view family, std::string_view style);

}  // namespace tov
