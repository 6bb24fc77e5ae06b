#include "platform/sheet/xlsx_readback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sheet/save.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

// Texts as a sheet's part holds them, whole and with the faults a part cut short or spliced
// together shows.
TEST(XmlTagsUnbalanced, WholeTextsPassAndCutOnesNameTheFault) {
  const std::string head = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n";
  struct Case {
    const char* name;
    std::string xml;
    bool whole;
  } cases[] = {
      {"a whole sheet", head + R"(<worksheet a="1"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>x &gt; y</t></is></c><c r="B1" s="2"/></row></sheetData></worksheet>)", true},
      {"a comment and character data", head + "<a><!-- <b> --><![CDATA[<c>]]></a>", true},
      {"quotes of either kind and a '>' inside one", R"(<a x='1' y="a>b"/>)", true},
      {"an empty text", "", false},
      {"cut inside a tag", head + R"(<worksheet><row r="1"><c r="A)", false},
      {"cut between tags", head + "<worksheet><sheetData><row>", false},
      {"a closing tag out of order", head + "<a><b></a></b>", false},
      {"spliced into a tag", head + R"(<a><c r="F55" t"B198" t="inlineStr"/></a>)", false},
      {"an attribute without a name", head + R"(<a><c "B198" t="x"/></a>)", false},
      {"an attribute twice", head + R"(<a><c r="M75" t="B198" t="inlineStr"/></a>)", false},
      {"an attribute running into the next", head + R"(<a><c r="1"t="2"/></a>)", false},
      {"a second root", "<a/><b/>", false},
      {"a comment never ended", "<a><!-- </a>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XmlTagsUnbalanced(c.xml).empty(), c.whole) << XmlTagsUnbalanced(c.xml);
  }
}

using XlsxDamageTest = TempFolderTest;

// A save is refused for want of room only on a disk that says how full it is.
TEST(MayHaveRunOutOfRoom, TwiceThePartsAndAMarginOnADiskThatTellsItsSize) {
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  struct Case {
    const char* name;
    uint64_t blocks, available, inflated;
    bool refused;
  } cases[] = {
      {"plenty of room", 1000000, 500000, 10 * kMiB, false},
      {"exactly twice and the margin", 1000000, (20 * kMiB + 256 * 1024) / 4096, 10 * kMiB, false},
      {"a block short of it", 1000000, (20 * kMiB + 256 * 1024) / 4096 - 1, 10 * kMiB, true},
      {"a full disk", 1000000, 0, 1, true},
      {"a file system that tells no size", 0, 0, 10 * kMiB, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MayHaveRunOutOfRoom(c.blocks, c.available, 4096, c.inflated), c.refused);
  }
}

TEST_F(XlsxDamageTest, AWrittenFileIsWholeAndAChangedOneIsNot) {
  Workbook book;
  Sheet& sheet = book.AddSheet("S");
  for (int r = 0; r < 100; ++r) {
    sheet.AddRow();
    for (int c = 0; c < 10; ++c) sheet.AddText("cell " + std::to_string(r * 10 + c));
  }
  const fs::path file = folder_ / "t.xlsx";
  WriteXlsx(book, file);
  uint64_t inflated = 0;
  EXPECT_EQ(XlsxDamage(file.string(), inflated), "");
  EXPECT_GT(inflated, 100u * 10 * 8);

  const std::string whole = ReadFile(file);
  const size_t sheetData = whole.find("xl/worksheets/sheet1.xml") + 100;  // inside its stream
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a byte of the sheet changed", [&] {
         std::string b = whole;
         b[sheetData] ^= 0x55;
         return b;
       }()},
      {"cut short", whole.substr(0, whole.size() - 30)},
      {"not a zip", "just text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_NE(XlsxDamage(file.string(), inflated), "");
  }
  // A file that cannot be read back is taken as it is.
  EXPECT_EQ(XlsxDamage((folder_ / "missing.xlsx").string(), inflated), "");
}

}  // namespace
}  // namespace tov
