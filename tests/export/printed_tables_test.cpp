// The tables printed as a user prints them: written as the commands write
// them, then printed to PDF by LibreOffice, and the pages read back. Where the
// machine has Carlito (the face LibreOffice takes for the sheets' default
// face) each table is printed a second time without it, as on a machine that
// lacks it. Skipped where LibreOffice is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "export/catalogue_tables.h"
#include "export/reckoning_tables.h"
#include "export/shabbat_times.h"
#include "export/year_table_file_fixture.h"
#include "platform/sheet/sheet_test_util.h"
#include "support/built_in_place.h"

namespace fs = std::filesystem;

namespace tov {
namespace {

bool Succeeds(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// How LibreOffice finds its fonts: as the machine has them, or without Carlito.
struct FontSetup {
  std::string Name;
  std::string Environment;  // set for LibreOffice alone
  bool Carlito;             // whether the printout may use it
};

class PrintedTables : public testing::Test {
protected:
  static void SetUpTestSuite() {
    if (!Succeeds("command -v soffice")) return;
    folder_ = new fs::path(MakeTempFolder());
    setups_ = new std::vector<FontSetup>;
    const bool carlito = Succeeds("fc-list | grep -qi carlito");
    setups_->push_back({carlito ? "with Carlito" : "with the machine's fonts", "", carlito});
    if (carlito) {
      const fs::path config = *folder_ / "no-carlito.conf";
      std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                               "<fontconfig><include>/etc/fonts/fonts.conf</include>"
                               "<selectfont><rejectfont><glob>*Carlito*</glob></rejectfont></selectfont>"
                               "</fontconfig>\n";
      setups_->push_back({"without Carlito", "FONTCONFIG_FILE='" + config.string() + "'", false});
    }
  }
  static void TearDownTestSuite() {
    if (folder_ != nullptr) fs::remove_all(*folder_);
    delete folder_;
    delete setups_;
    folder_ = nullptr;
    setups_ = nullptr;
  }
  void SetUp() override {
    if (folder_ == nullptr) GTEST_SKIP() << "LibreOffice (soffice) is not installed here: the tables were not printed";
    places_ = {BuiltInPlace("ירושלים"), BuiltInPlace("אילת")};
    UseYear(5786);
    source_.Places = places_;
    source_.Selected = 0;
  }
  void UseYear(int year) {
    source_.Model = &YearModelOf(year);
    source_.YearLetters = HebrewYearLetters(year);
  }
  // The files a table is printed from: both kinds in a common year, and an
  // .xlsx in a leap year, whose 385 days take the most rows.
  struct Print {
    int Year;
    const char* File;
  };

  // `file` printed by LibreOffice in each font setup, its pages read back.
  // Each is as a person holding it needs: text of 7 points or more, no text
  // running into its neighbour's, no cell printed as ###, and on every page
  // the table's name, its place and the year at the top and "עמוד N מתוך M"
  // at the foot. `places` are the places of the sheets, in order.
  void ExpectPrintedWell(const fs::path& file, const std::string& name, const std::vector<std::string>& places,
                         int pages = 0) {
    for (const FontSetup& setup : *setups_) {
      SCOPED_TRACE(file.filename().string() + ", " + setup.Name);
      const fs::path out = *folder_ / (file.stem().string() + (setup.Carlito ? "" : "-n"));
      fs::create_directories(out);
      // A profile of its own, so that printouts at the same time do not meet.
      const std::string command = "cd '" + out.string() + "' && " + setup.Environment +
                                  " timeout 600 soffice -env:UserInstallation=file://" + (out / "profile").string() +
                                  " --headless --convert-to pdf --outdir '" + out.string() + "' '" +
                                  file.string() + "'";
      ASSERT_TRUE(Succeeds(command)) << command;
      const fs::path pdf = out / (file.stem().string() + ".pdf");
      ASSERT_TRUE(fs::exists(pdf)) << "LibreOffice printed nothing";
      const auto facts = ReadFacts("tests/export/printed_pages.py", pdf);
      const auto fact = [&facts](const std::string& key) { return FactOrNone(facts, key); };

      // The .xlsx default face is drawn in Carlito where LibreOffice may take it, and never where it may not.
      const bool carlito = fact("fonts").find("Carlito") != std::string::npos;
      if (!setup.Carlito) {
        EXPECT_FALSE(carlito) << fact("fonts");
      } else if (setups_->size() > 1 && file.extension() == ".xlsx") {
        EXPECT_TRUE(carlito) << fact("fonts");
      }
      const int count = std::stoi(fact("pages"));
      if (pages > 0) {
        EXPECT_EQ(count, pages);
      }
      EXPECT_GE(std::stod(fact("smallest")), 7 - 0.005);
      EXPECT_EQ(fact("overlaps"), "0") << fact("overlap.0") << "\n" << fact("overlap.1") << "\n" << fact("overlap.2");
      EXPECT_EQ(fact("hashes"), "0");
      // Each sheet's pages come together, in the order of the sheets.
      size_t place = 0;
      for (int p = 1; p <= count; ++p) {
        const std::string header = fact("header." + std::to_string(p));
        if (header != name + " " + places.at(place) + " " + source_.YearLetters && place + 1 < places.size()) ++place;
        EXPECT_EQ(header, name + " " + places.at(place) + " " + source_.YearLetters) << "page " << p;
        EXPECT_EQ(fact("footer." + std::to_string(p)),
                  "עמוד " + std::to_string(p) + " מתוך " + std::to_string(count));
      }
      EXPECT_EQ(place + 1, places.size()) << "a sheet without pages";
    }
  }

  static inline fs::path* folder_ = nullptr;
  static inline std::vector<FontSetup>* setups_ = nullptr;
  std::vector<TPlaceRec> places_;
  TExportSource source_;
};

TEST_F(PrintedTables, AReckoningTableInEitherFile) {
  for (const Print& print : {Print{5786, "רגיל.xlsx"}, Print{5786, "רגיל.xls"}, Print{5787, "רגיל תשפז.xlsx"}}) {
    UseYear(print.Year);
    const fs::path file = *folder_ / print.File;
    ASSERT_EQ(ExportYearTable(RegularTable(), source_, 0, 0, file, nullptr, nullptr), SaveResult::Saved);
    ExpectPrintedWell(file, "לוח רגיל גר\"א\\רמ\"א", {"ירושלים"});
  }
}

TEST_F(PrintedTables, TheTableOfEveryColumn) {
  const fs::path file = *folder_ / "מלא.xlsx";
  ASSERT_EQ(ExportYearTable(AllColumnsTable(), source_, 0, 0, file, nullptr, nullptr), SaveResult::Saved);
  ExpectPrintedWell(file, kAllColumnsTableName, {"ירושלים"});
}

TEST_F(PrintedTables, ACustomTable) {
  TColumnSet set{};
  // Dates, the holiday, times whose captions are wider than their columns,
  // the readings and the Omer.
  for (int entry : {0, 1, 7, 12, 13, 14, 20, 31, 45, 60, 73, 106, 108, 110, 118, 128}) set[entry] = true;
  const fs::path file = *folder_ / "מותאם.xlsx";
  ASSERT_EQ(ExportYearTable(CustomColumnsTable(set), source_, 0, 0, file, nullptr, nullptr), SaveResult::Saved);
  ExpectPrintedWell(file, kCustomColumnsTableName, {"ירושלים"});
}

// The workbook of every place, here of two, each sheet's pages naming its place.
TEST_F(PrintedTables, TheWorkbookOfEveryPlace) {
  const fs::path file = *folder_ / "כל האופקים.xls";
  ASSERT_EQ(ExportYearTable(AllColumnsTable(), source_, 0, 1, file, nullptr, nullptr), SaveResult::Saved);
  ExpectPrintedWell(file, kAllColumnsTableName, {"ירושלים", "אילת"});
}

TEST_F(PrintedTables, TheSabbathTableOnOnePage) {
  for (const Print& print : {Print{5786, "שבתות.xlsx"}, Print{5786, "שבתות.xls"}, Print{5787, "שבתות תשפז.xlsx"}}) {
    UseYear(print.Year);
    const fs::path file = *folder_ / print.File;
    ASSERT_EQ(ExportShabbatTimes(source_, 0, 0, file, nullptr, nullptr), SaveResult::Saved);
    ExpectPrintedWell(file, kShabbatTimesCaption, {"ירושלים"}, 1);
  }
}

}  // namespace
}  // namespace tov
