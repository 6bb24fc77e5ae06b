// Every kind of save that asks for a file name, tried with each kind of name
// typed and each file already there: the file written is the one named, and
// the only file asked about is the one about to be replaced.
#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/core/places_file.h"
#include "app/core/startup_files.h"
#include "app/ui/column_set_window.h"
#include "app/ui/csv_options_dialog.h"
#include "app/ui/grid_styles_window.h"
#include "app/ui/main_window.h"
#include "app/ui/places_editor.h"
#include "dialog_answers.h"
#include "platform/date.h"
#include "save_name_cases.h"
#include "window_test_support.h"
#include "zmanim/places.h"

namespace tov {

class SaveNamesTest : public WindowTest {
  Q_OBJECT

private slots:
  void init() { QVERIFY(BeginTest("tovanor-names", EncodeDate(2025, 9, 24) + 0.4)); }
  void cleanup() { EndTest(); }

  void theMainWindowsExports() {
    // Two places keep the workbook of every place small.
    const std::vector<TPlaceRec> all = DefaultPlaces();
    std::ofstream(folder_ / kPlacesFileName, std::ios::binary) << EncodePlacesFile({all[0], all[1]});
    std::ofstream(folder_ / kAllPlacesMarkerFileName) << "";
    auto w = Start();
    // The questions that follow the save dialog, answered as they come.
    DialogAnswers<CsvOptionsDialog> csvOptions([](CsvOptionsDialog* d) { d->accept(); });
    DialogAnswers<QProgressDialog> progress([](QProgressDialog*) {});
    const struct {
      const char* name;
      const char* item;
      const char* ext;
      bool csv;
    } kinds[] = {
        {"yearly table", "N16", ".Xlsx", false},
        {"yearly table as CSV", "N16", ".CSV", true},
        {"Sabbath table", "N24", ".Xlsx", false},
        {"workbook of every place", "N2", ".Xls", false},
        {"yearly grid", "N29", ".XLSX", false},
        {"PDF document", "N3", ".PDF", false},
    };
    for (const auto& kind : kinds) {
      if (Item(w.get(), "DOCSV")->isChecked() != kind.csv) Item(w.get(), "DOCSV")->trigger();
      CheckSaveNames(folder_ / kind.name, kind.ext, [&] { Item(w.get(), kind.item)->trigger(); });
      if (QTest::currentTestFailed()) qWarning("while saving a %s", kind.name);
      QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    }
  }

  void theStylesOfTheGrids() {
    GridStylesWindow w;
    w.show();
    CheckSaveNames(folder_, ".Def", [&] { Child<QPushButton>(&w, "sSpeedButton2")->click(); });
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
  }

  void aColumnSet() {
    ColumnSetWindow w([] { return SamplePlace{DefaultPlaces()[0], 0}; });
    w.SetFolder(folder_);
    w.show();
    CheckSaveNames(folder_, ".STS", [&] { Child<QToolButton>(&w, "sSpeedButton5")->click(); });
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
  }

  void thePlacesAsCsv() {
    PlacesEditor form;
    form.FillList(DefaultPlaces());
    form.show();
    CheckSaveNames(folder_, ".CSV", [&] { Child<QPushButton>(&form, "sButton3")->click(); });
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
  }
};

}  // namespace tov

QTEST_MAIN(tov::SaveNamesTest)
#include "save_names_qtest.moc"
