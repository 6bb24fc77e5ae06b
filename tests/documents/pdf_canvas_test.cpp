#include "documents/pdf_canvas.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "documents/pdf_fonts.h"
#include "platform/leftover_temporaries.h"
#include "support/killed_saves.h"
#include "pdf_probe.h"

namespace tov {
namespace {

using namespace probe;

const std::string kWeekPicture = TOV_ART_DIR "/Tovanor.JPG";
const std::string kCoverPicture = TOV_ART_DIR "/TovanorA.JPG";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A canvas with an A6 landscape page and one face, writing into a fresh folder.
class CanvasTest : public testing::Test {
protected:
  void SetUp() override {
    pdf.OutputFileName = (folder / "out.pdf").string();
    pdf.SetPageSize(6, true);
    pdf.BeginDocument();
    pdf.FirstPage();
    font = pdf.AddFont("David");
  }
  std::vector<Word> Finish() {
    pdf.FinishDocument();
    return Words(folder / "out.pdf");
  }

  TempFolder folder;
  PdfCanvas pdf;
  int font = -1;
};

// Sizes in whole points as the paper table was given.
TEST(PdfCanvasSettings, PaperSizesAsGiven) {
  struct Case {
    int index;
    bool landscape;
    double w, h;
  } cases[] = {
      {0, false, 2383, 3370}, {1, false, 1683, 2383}, {2, false, 1190, 1683}, {3, false, 842, 1190},
      {4, false, 595, 842},   {5, false, 419, 595},   {6, false, 297, 419},   {7, false, 612, 792},
      {8, false, 612, 1008},  {6, true, 419, 297},    {4, true, 842, 595},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << (c.landscape ? " landscape" : ""));
    PdfCanvas pdf;
    pdf.SetPageSize(static_cast<uint8_t>(c.index), c.landscape);
    EXPECT_EQ(pdf.PageWidth, c.w);
    EXPECT_EQ(pdf.PageHeight, c.h);
  }
  PdfCanvas pdf;  // an index outside the table keeps the size, but still turns it
  pdf.SetPageSize(9, false);
  EXPECT_EQ(pdf.PageWidth, 595);
  EXPECT_EQ(pdf.PageHeight, 842);
  pdf.SetPageSize(9, true);
  EXPECT_EQ(pdf.PageWidth, 842);
  EXPECT_EQ(pdf.PageHeight, 595);
  EXPECT_EQ(pdf.PermilleOfWidth(500), 421);
  EXPECT_EQ(pdf.PermilleOfHeight(100), 59.5);
}

TEST(PdfCanvasSettings, Colours) {
  struct Case {
    const char* name;
    TColor color;
    int r, g, b;
  } cases[] = {
      {"brown-gold", 0x286194, 148, 97, 40},
      {"dark red", 0x1D2573, 115, 37, 29},
      {"red", 0x0000FF, 255, 0, 0},
      {"white", 0xFFFFFF, 255, 255, 255},
      {"system window text", static_cast<TColor>(0xFF000008), 0, 0, 0},
      {"system hot light", static_cast<TColor>(0xFF00001A), 0x00, 0x66, 0xCC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPdfRGB rgb = ColorToRGBRec(c.color);
    EXPECT_DOUBLE_EQ(rgb.R, c.r / 255.0);
    EXPECT_DOUBLE_EQ(rgb.G, c.g / 255.0);
    EXPECT_DOUBLE_EQ(rgb.B, c.b / 255.0);
  }
}

TEST_F(CanvasTest, TextIsPlacedFromTheRightEdge) {
  pdf.TextAlign = 1;
  const TPdfPos right = pdf.DrawText("שלום", font, 17, 30, 12);
  pdf.TextAlign = 2;
  const TPdfPos left = pdf.DrawText("שלום", font, 408, 60, 12);
  pdf.TextAlign = 1;
  pdf.LineFactor = 1.5;
  const TPdfPos centred = pdf.DrawTextCentered("שלום עולם", font, 90, 10);
  pdf.LineFactor = 1;
  pdf.TextAlign = 2;
  const TPdfPos offCentre = pdf.DrawTextCentered("abc", font, 120, 10);
  const TPdfPos cell = pdf.DrawTextInCell("שלום", font, 150, 90, 90, 8);
  const double w = pdf.TextWidth("שלום", font, 12);
  const double wc = pdf.TextWidth("שלום עולם", font, 10);
  const double wabc = pdf.TextWidth("abc", font, 10);
  const auto words = Finish();

  EXPECT_EQ(LineAt(words, 1, 30), "םולש");
  EXPECT_NEAR(SpanAt(words, 1, 30).second, 419 - 17, 0.3);
  EXPECT_NEAR(right.X, 17 + w, 1e-9);
  EXPECT_EQ(right.Y, 42);

  EXPECT_NEAR(SpanAt(words, 1, 60).first, 11, 0.3);
  EXPECT_EQ(left.X, 408);

  EXPECT_EQ(LineAt(words, 1, 90), "םלוע םולש");
  const auto [c0, c1] = SpanAt(words, 1, 90);
  EXPECT_NEAR((c0 + c1) / 2, 209.5, 0.3);
  EXPECT_NEAR(centred.X, 419 - (209.5 - wc / 2), 1e-9);
  EXPECT_EQ(centred.Y, 105);

  // With the second alignment the centred margin marks the left end.
  EXPECT_NEAR(SpanAt(words, 1, 120).first, 209.5 + wabc / 2, 0.3);
  EXPECT_NEAR(offCentre.X, 419 - (209.5 - wabc / 2), 1e-9);

  const auto [k0, k1] = SpanAt(words, 1, 150);
  EXPECT_NEAR((k0 + k1) / 2, 135, 0.3);
  EXPECT_NEAR(cell.X, 419 - k0, 0.3);
}

TEST_F(CanvasTest, ClocksAndReorderingSwitchedOff) {
  pdf.TextAlign = 1;
  pdf.DrawText("שקיעת החמה: 40:18", font, 20, 30, 10);
  pdf.ReorderHebrew = false;
  pdf.DrawText("שלום 12:30", font, 20, 60, 10);
  const TPdfPos none = pdf.DrawText("", font, 20, 90, 10);
  const auto words = Finish();
  EXPECT_EQ(LineAt(words, 1, 30), "18:40 :המחה תעיקש");
  EXPECT_EQ(LineAt(words, 1, 60), "שלום 12:30");
  EXPECT_EQ(LineAt(words, 1, 90), "");
  EXPECT_EQ(none.X, 20);
  EXPECT_EQ(none.Y, 100);
}

TEST_F(CanvasTest, HorizontalScalingNarrowsTheLine) {
  const double full = pdf.TextWidth("הדלקת נרות", font, 10);
  pdf.HorzScaling = 50;
  EXPECT_NEAR(pdf.TextWidth("הדלקת נרות", font, 10), full / 2, 1e-9);
  pdf.TextAlign = 2;
  pdf.DrawText("הדלקת נרות", font, 400, 30, 10);
  const auto words = Finish();
  const auto [x0, x1] = SpanAt(words, 1, 30);
  EXPECT_NEAR(x0, 19, 0.3);
  EXPECT_NEAR(x1 - x0, full / 2, 0.3);
}

TEST_F(CanvasTest, FitFontSizeFindsTheLargestSizeThatFitsAndAlwaysEnds) {
  const std::string text = "לוח שנה תשפ\"ו";
  for (double maxWidth : {3.0, 50.0, 100.5, 300.0}) {
    SCOPED_TRACE(maxWidth);
    const double size = pdf.FitFontSize(text, font, maxWidth);
    EXPECT_LE(pdf.TextWidth(text, font, size), maxWidth);
    EXPECT_GT(pdf.TextWidth(text, font, size + 0.01), maxWidth);
    EXPECT_NEAR(size * 100, std::round(size * 100), 1e-9);  // on the 0.01 grid
  }
  pdf.HorzScaling = 50;  // measured as drawn
  const double narrow = pdf.FitFontSize(text, font, 100);
  pdf.HorzScaling = 100;
  EXPECT_NEAR(narrow, 2 * pdf.FitFontSize(text, font, 100), 0.02);

  EXPECT_EQ(pdf.FitFontSize("", font, 100), 0.5);
  EXPECT_EQ(pdf.FitFontSize("", font, -1), 0.5);
  EXPECT_EQ(pdf.FitFontSize(text, font, 0), 0.01);
  EXPECT_EQ(pdf.FitFontSize(text, font, -5), 0.01);
  EXPECT_EQ(pdf.FitFontSize(text, font, std::numeric_limits<double>::quiet_NaN()), 0.01);
  EXPECT_EQ(pdf.FitFontSize(text, font, std::numeric_limits<double>::infinity()), 10000);
}

TEST_F(CanvasTest, APictureShownOnManyPagesIsStoredOnce) {
  EXPECT_EQ(pdf.DrawImage(kWeekPicture, 0, 0, pdf.PageWidth, pdf.PageHeight), 0);
  pdf.NewPage();
  EXPECT_EQ(pdf.DrawImage(kCoverPicture, 0, 0, 100, 50), 1);
  EXPECT_EQ(pdf.DrawImage(kWeekPicture, 100, 100, 50, 50), 0);
  pdf.NewPage();
  EXPECT_EQ(pdf.DrawImage(kWeekPicture, 0, 0, pdf.PageWidth, pdf.PageHeight), 0);
  EXPECT_EQ(pdf.PageCount(), 3);
  pdf.FinishDocument();

  const auto images = Images(folder / "out.pdf");
  ASSERT_EQ(images.size(), 4u);
  int weekObject = -1;
  for (const Image& im : images) {
    EXPECT_EQ(im.encoding, "jpeg");
    if (im.width == 1024) {
      if (weekObject < 0) weekObject = im.object;
      EXPECT_EQ(im.object, weekObject) << "page " << im.page;
    } else {
      EXPECT_EQ(im.width, 1697);
      EXPECT_NE(im.object, weekObject);
    }
  }
  // Both pictures as they are, once each, and little more.
  const auto size = fs::file_size(folder / "out.pdf");
  EXPECT_LT(size, fs::file_size(kWeekPicture) + fs::file_size(kCoverPicture) + 40000);
}

TEST_F(CanvasTest, PicturesThatCannotBeLoaded) {
  const fs::path notJpeg = folder / "picture.jpg";
  WriteAll(notJpeg, "GIF89a not really a picture");
  EXPECT_THROW(pdf.DrawImage(notJpeg.string(), 0, 0, 10, 10), PdfError);
  EXPECT_THROW(pdf.DrawImage((folder / "missing.jpg").string(), 0, 0, 10, 10), PdfError);
  // The document goes on after a refused picture.
  pdf.DrawText("אחרי", font, 20, 30, 10);
  EXPECT_EQ(LineAt(Finish(), 1, 30), "ירחא");
}

TEST(PdfCanvasDocument, CallsOutOfOrderAreRefused) {
  TempFolder folder;
  PdfCanvas pdf;
  EXPECT_THROW(pdf.AddFont("David"), PdfError);
  EXPECT_THROW(pdf.FinishDocument(), PdfError);
  EXPECT_THROW(pdf.BeginDocument(), PdfError);  // no file name
  pdf.OutputFileName = (folder / "a.pdf").string();
  pdf.BeginDocument();
  EXPECT_THROW(pdf.BeginDocument(), PdfError);
  const int font = pdf.AddFont("David");
  EXPECT_THROW(pdf.DrawText("x", font, 10, 10, 10), PdfError);  // no page yet
  pdf.FirstPage();
  EXPECT_THROW(pdf.FirstPage(), PdfError);
  EXPECT_THROW(pdf.DrawText("x", font + 1, 10, 10, 10), PdfError);
  EXPECT_THROW(pdf.DrawText("x", font, 10, 10, 0), PdfError);
  pdf.HorzScaling = 0;
  EXPECT_THROW(pdf.DrawText("x", font, 10, 10, 10), PdfError);
  pdf.HorzScaling = 100;
  pdf.DrawText("x", font, 10, 10, 10);  // the document is still sound
  pdf.FinishDocument();
  EXPECT_EQ(PageCount(folder / "a.pdf"), 1);
}

// A document killed at random moments: after the next start's clean-up the folder holds the
// user's old file alone, or the finished document.
TEST(PdfCanvasDocument, AKilledDocumentLeavesNothingAfterTheNextStart) {
  TempFolder folder;
  const fs::path program = folder / "program", user = folder / "user";
  fs::create_directories(program);
  fs::create_directories(user);
  const fs::path target = user / "calendar.pdf";
  WriteAll(target, "old");
  RecordTemporaryFoldersIn(program.string());
  constexpr int kPages = 60;
  KillSavesAtRandomMoments(5, [&] {
    PdfCanvas pdf;
    pdf.OutputFileName = target.string();
    pdf.BeginDocument();
    const int font = pdf.AddFont("David");
    for (int page = 0; page < kPages; ++page) {
      pdf.NewPage();
      pdf.DrawImage(kCoverPicture, 0, 0, pdf.PageWidth, pdf.PageHeight);
      for (int line = 0; line < 40; ++line) pdf.DrawText("שורה " + std::to_string(line), font, 20, 20 + line * 12, 10);
    }
    pdf.FinishDocument();
  });
  RemoveLeftoversOfEndedSaves(program.string());
  RecordTemporaryFoldersIn("");
  EXPECT_EQ(fs::directory_iterator(user)->path(), target);
  EXPECT_EQ(std::distance(fs::directory_iterator(user), fs::directory_iterator()), 1);
  EXPECT_TRUE(ReadAll(target) == "old" || PageCount(target) == kPages);
}

TEST(PdfCanvasDocument, AFileIsReplacedOnlyWhenTheDocumentIsFinished) {
  TempFolder folder;
  const fs::path target = folder / "diary.PDF";
  WriteAll(target, "the user's old file");
  std::vector<std::string> opened;
  {
    PdfCanvas pdf;
    pdf.OutputFileName = target.string();
    pdf.Opener = [&](const std::string& p) { opened.push_back(p); };
    pdf.BeginDocument();
    pdf.FirstPage();
    pdf.AddFont("David");
    EXPECT_THROW(pdf.AddFont("Arial"), PdfError);
    pdf.AbandonDocument();
    EXPECT_EQ(ReadAll(target), "the user's old file");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"diary.PDF"});

    pdf.BeginDocument();
    pdf.FirstPage();
    EXPECT_THROW(pdf.DrawImage((folder / "none.jpg").string(), 0, 0, 1, 1), PdfError);
  }  // dropped unfinished
  EXPECT_EQ(ReadAll(target), "the user's old file");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"diary.PDF"});
  EXPECT_TRUE(opened.empty());

  PdfCanvas pdf;
  pdf.OutputFileName = target.string();
  pdf.Opener = [&](const std::string& p) { opened.push_back(p); };
  pdf.BeginDocument();
  pdf.FirstPage();
  pdf.NewPage();
  pdf.FinishDocument();
  EXPECT_EQ(PageCount(target), 2);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"diary.PDF"});
  EXPECT_EQ(opened, std::vector<std::string>{target.string()});

  pdf.OpenAfterSave = false;
  pdf.BeginDocument();
  pdf.FinishDocument();
  EXPECT_EQ(opened.size(), 1u);
}

// The title and subject go into the document's information, the language into
// its catalog, which cairo cannot write: the file is updated after it.
TEST(PdfCanvasDocument, TitleSubjectAndLanguage) {
  TempFolder folder;
  const fs::path file = folder / "info.pdf";
  PdfCanvas pdf;
  EXPECT_THROW(pdf.SetDocumentInfo("x", "y", "he"), PdfError);  // no document yet
  pdf.OutputFileName = file.string();
  pdf.BeginDocument();
  for (const char* bad : {"he) /OpenAction (x", "he il", "עב"})
    EXPECT_THROW(pdf.SetDocumentInfo("", "", bad), PdfError) << bad;
  pdf.SetDocumentInfo("לוח שנה תשפ\"ו – ירושלים", "זמני היום לאופק ירושלים", "he");
  pdf.FirstPage();
  const int font = pdf.AddFont("David");
  pdf.DrawText("שלום", font, 20, 30, 12);
  pdf.NewPage();
  pdf.FinishDocument();

  EXPECT_EQ(InfoField(file, "Title"), "לוח שנה תשפ\"ו – ירושלים");
  EXPECT_EQ(InfoField(file, "Subject"), "זמני היום לאופק ירושלים");
  const std::string catalog = Catalog(file);
  EXPECT_NE(catalog.find("/Type /Catalog"), std::string::npos) << catalog;
  EXPECT_NE(catalog.find("/Lang (he)"), std::string::npos) << catalog;
  EXPECT_NE(catalog.find("/Pages"), std::string::npos) << catalog;
  // Poppler follows the update back to the first cross-references unaided.
  EXPECT_EQ(PopplerComplaints(file), "");
  EXPECT_EQ(PageCount(file), 2);
  EXPECT_EQ(LineAt(Words(file), 1, 30), "םולש");

  // Without a language the catalog stays as cairo wrote it.
  pdf.BeginDocument();
  pdf.SetDocumentInfo("t", "s", "");
  pdf.FinishDocument();
  EXPECT_EQ(Catalog(file).find("/Lang"), std::string::npos);
  EXPECT_EQ(InfoField(file, "Title"), "t");
}

TEST(PdfCanvasDocument, AFolderThatCannotTakeTheFile) {
  TempFolder folder;
  PdfCanvas pdf;
  pdf.OutputFileName = (folder / "missing" / "a.pdf").string();
  try {
    pdf.BeginDocument();
    FAIL() << "no error";
  } catch (const PdfError& e) {
    EXPECT_NE(std::string(e.what()).find("missing/a.pdf"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(pdf.HasDocument());
  // A name that is a folder is refused when the file is put in place.
  fs::create_directory(folder / "taken.pdf");
  fs::create_directory(folder / "taken.pdf" / "inside");
  pdf.OutputFileName = (folder / "taken.pdf").string();
  pdf.BeginDocument();
  pdf.FirstPage();
  EXPECT_THROW(pdf.FinishDocument(), PdfError);
  EXPECT_TRUE(fs::is_directory(folder / "taken.pdf" / "inside"));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken.pdf"});
}

TEST(PdfFonts, UnknownAndMissingFacesFailLoudly) {
  EXPECT_EQ(FindPdfFace("Arial"), nullptr);
  EXPECT_EQ(FindPdfFace("david"), nullptr);
  try {
    LocateFontFile("No Such Family CLM", "Bold");
    FAIL() << "a missing family was matched";
  } catch (const PdfError& e) {
    EXPECT_NE(std::string(e.what()).find("No Such Family CLM Bold"), std::string::npos);
  }
  EXPECT_THROW(LocateFontFile("David CLM", "Black"), PdfError);   // family there, style not
  EXPECT_THROW(LocateFontFile("Aharoni CLM", "Bold"), PdfError);  // Type 1 only
}

// Every face the documents name is installed and has every character the
// documents draw with it.
TEST(PdfFonts, EveryFaceCoversTheDocumentsCharacters) {
  const char* names[] = {"EFT_Aderet",
                         "EFT_Aderet Bold",
                         "EFT_Aderet Black",
                         "EFT_Pegasus",
                         "EFT_Pegasus Bold",
                         "EFT_Pegasus Black",
                         "EFT_Pegasus UltraBlack",
                         "David",
                         "David Bold",
                         "EFT_NewLetter Black",
                         "EFT_Classic",
                         "EFT_Classic Bold",
                         "EFT_Classic Black"};
  std::u32string needed = U"0123456789:\"'/|,.- ";
  for (char32_t c = U'\u05D0'; c <= U'\u05EA'; ++c) needed += c;
  EXPECT_EQ(PdfFaces().size(), std::size(names));
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const TPdfFace* face = FindPdfFace(name);
    ASSERT_NE(face, nullptr);
    const TFontFile file = LocateFontFile(face->Family, face->Style);
    int count = 0;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.Path.c_str()),
                                   static_cast<unsigned>(file.Index), nullptr, &count);
    ASSERT_NE(p, nullptr);
    FcCharSet* chars = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(p, FC_CHARSET, 0, &chars), FcResultMatch);
    for (char32_t c : needed) EXPECT_TRUE(FcCharSetHasChar(chars, c)) << std::hex << unsigned(c);
    FcPatternDestroy(p);
  }
}

}  // namespace
}  // namespace tov
