// The main window's tables of catalogue columns: the column window, the
// custom and all-columns tables of the selected place, and the workbook of
// every place.
#include <freexl.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/core/places_file.h"
#include "app/core/startup_files.h"
#include "app/ui/column_set_window.h"
#include "app/ui/csv_options_dialog.h"
#include "app/ui/main_window.h"
#include "dialog_answers.h"
#include "export/catalogue_tables.h"
#include "platform/date.h"
#include "times/place_day_times.h"
#include "window_test_support.h"
#include "zmanim/places.h"

namespace tov {
namespace {
// The text of one page of a PDF file, as pdftotext gives it.
QString PdfText(const std::filesystem::path& file, int page) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                        QString::number(page), QString::fromStdString(file.string()),
                                        QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Seconds of the day of a time text "HH:MM:SS".
// The first place of that name in the list.
TPlaceRec NamedPlace(const std::vector<TPlaceRec>& places, const std::string& name) {
  const auto it = std::find_if(places.begin(), places.end(), [&name](const TPlaceRec& p) { return p.Name == name; });
  if (it == places.end()) qFatal("no place %s", name.c_str());
  return *it;
}

int SecondsOf(const std::string& text) {
  int h = 0, m = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s) != 3) return -1;
  return h * 3600 + m * 60 + s;
}
}  // namespace

class MainWindowTablesTest : public WindowTest {
  Q_OBJECT

private:
  // Runs a command that asks for a file name, answering with `name` in the
  // test folder; gives the name the dialog proposed.
  QString ExportTo(const std::function<void()>& command, const std::string& name) {
    QString proposed;
    DialogAnswers<QFileDialog> save([&](QFileDialog* d) {
      proposed = d->selectedFiles().value(0);
      ChooseFile(d, folder_ / name);
    });
    command();
    return proposed;
  }

  // The places file of the built-in places and a second "ירושלים" where Haifa
  // is, at the end; the places written.
  std::vector<TPlaceRec> WriteTwoPlacesOfOneName() {
    std::vector<TPlaceRec> places = DefaultPlaces();
    TPlaceRec second = NamedPlace(places, "חיפה");
    second.Name = "ירושלים";
    places.push_back(second);
    std::ofstream(folder_ / kPlacesFileName, std::ios::binary) << EncodePlacesFile(places);
    return places;
  }

private slots:
  void init() { QVERIFY(BeginTest("tovanor-tables", EncodeDate(2025, 9, 24) + 0.4)); }
  void cleanup() { EndTest(); }

  void theCustomTableReadsTheWindowsChecksWhenItStarts() {
    auto w = Start();
    Item(w.get(), "N12")->trigger();
    auto* window = w->findChild<ColumnSetWindow*>(QStringLiteral("Form6"));
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    Item(w.get(), "DOCSV")->trigger();  // CSV files are plain to read here
    DialogAnswers<CsvOptionsDialog> csvQuestions([](CsvOptionsDialog* d) { d->accept(); });

    // Nothing checked: no file is asked for or written, and the notice names
    // the window where the columns are chosen by its menu item, and that menu.
    {
      DialogAnswers<QFileDialog> save([](QFileDialog* d) { d->reject(); });
      Item(w.get(), "N37")->trigger();
      QCOMPARE(save.count, 0);
    }
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_[0].contains(QStringLiteral("לא נבחרה אף עמודה")), qPrintable(errors_[0]));
    QVERIFY2(errors_[0].contains("\"" + Item(w.get(), "N12")->text() + "\""), qPrintable(errors_[0]));
    QVERIFY2(errors_[0].contains("\"" + Item(w.get(), "N13")->text() + "\""), qPrintable(errors_[0]));
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      QVERIFY2(entry.path().extension() != ".CSV" && entry.path().extension() != ".Xlsx",
               qPrintable(QString::fromStdString(entry.path().string())));
    QCOMPARE(opened_.size(), 0u);
    errors_.clear();

    // Only the last item: one column of the Chabad early mincha.
    window->Choices()->item(131)->setCheckState(Qt::Checked);
    const QString proposed = ExportTo([&] { Item(w.get(), "N37")->trigger(); }, "מנחה.csv");
    QVERIFY2(proposed.endsWith(QStringLiteral("/לוח תשפו")), qPrintable(proposed));
    const std::string csv = ReadBytes(folder_ / "מנחה.csv");
    QVERIFY(csv.rfind("\xEF\xBB\xBF\"מנחה גדולה חב\"\"ד\"\r\n", 0) == 0);
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 355);
    QCOMPARE(errors_, QStringList());
    QCOMPARE(opened_.size(), 1u);
  }

  void theToolbarButtonWritesEveryColumn() {
    auto w = Start();
    auto* button = w->findChild<QToolButton*>(QStringLiteral("sSpeedButton1"));
    QVERIFY(button->isEnabled());
    const QString proposed = ExportTo([&] { button->click(); }, "הכל");
    QVERIFY2(proposed.endsWith(QStringLiteral("/לוח תשפו")), qPrintable(proposed));
    QVERIFY(std::filesystem::file_size(folder_ / "הכל.Xlsx") > 100000);
    QCOMPARE(opened_, std::vector<std::filesystem::path>{folder_ / "הכל.Xlsx"});
    QCOMPARE(errors_, QStringList());
  }

  // Two places of one name, the second where Haifa is: with the second chosen,
  // the week, the day hint, the regular table and the PDF calendar all show
  // its times, not the first's.
  void twoPlacesOfOneNameAreToldApartEverywhere() {
    const std::vector<TPlaceRec> places = WriteTwoPlacesOfOneName();
    const TPlaceRec& second = places.back();
    auto w = Start();
    auto* placeList = w->findChild<QComboBox*>(QStringLiteral("COfek"));
    const int first = placeList->currentIndex();
    QCOMPARE(placeList->itemText(first + 1), QStringLiteral("ירושלים"));
    placeList->setCurrentIndex(first + 1);
    emit placeList->activated(first + 1);
    QCOMPARE(w->SelectedPlace()->Latitude, second.Latitude);

    // The week: every sunset is the second place's, and some differ from the first's.
    const THweekArray& days = w->Model().YearWeeks[w->CurrentWeek()];
    const TPlaceRec jerusalem = NamedPlace(places, "ירושלים");
    int differ = 0;
    QStringList sunsets;
    for (int k = 0; k < 7; ++k) {
      const std::string mine = FormatHHMM(DayInfoForPlace(0, days[k].Date, second).Shkia);
      QCOMPARE(w->ShownWeek().Rows[k].Sunset, mine);
      differ += mine != FormatHHMM(DayInfoForPlace(0, days[k].Date, jerusalem).Shkia);
      sunsets << QString::fromStdString(mine);
    }
    QVERIFY(differ > 0);

    // The regular table as CSV: the sunset of today's row.
    Item(w.get(), "DOCSV")->trigger();
    DialogAnswers<CsvOptionsDialog> csvQuestions([](CsvOptionsDialog* d) { d->accept(); });
    ExportTo([&] { Item(w.get(), "N16")->trigger(); }, "רגיל");
    std::istringstream csv(ReadBytes(folder_ / "רגיל.CSV"));
    std::string header, line;
    std::getline(csv, header);
    const auto cells = [](const std::string& row) {
      QStringList out = QString::fromStdString(row).trimmed().split(',');
      for (QString& c : out) c.remove('"');
      return out;
    };
    const int sunsetColumn = cells(header).indexOf(QStringLiteral("שקיעה"));
    QVERIFY(sunsetColumn > 0);
    const int today = SerialDay(today_) - SerialDay(w->Model().YearDays.front().Date);
    for (int r = 0; r <= today; ++r) std::getline(csv, line);
    QCOMPARE(cells(line).value(sunsetColumn),
             QString::fromStdString(FormatHHMM(DayInfoForPlace(0, today_, second).Shkia)));

    // The PDF calendar: the page of this week holds the second place's sunsets.
    DialogAnswers<QFileDialog> save([&](QFileDialog* d) { ChooseFile(d, folder_ / "לוח"); });
    Item(w.get(), "N11")->trigger();
    QTRY_VERIFY(std::filesystem::exists(folder_ / "לוח.PDF"));
    const QString pdf = PdfText(folder_ / "לוח.PDF", w->CurrentWeek() + 2);
    for (const QString& sunset : sunsets) QVERIFY2(pdf.contains(sunset), qPrintable(sunset));
    QCOMPARE(errors_, QStringList());
  }

  void everyPlaceHasASheetOfItsOwnValues() {
    const std::vector<TPlaceRec> places = WriteTwoPlacesOfOneName();
    const TPlaceRec& second = places.back();
    std::ofstream(folder_ / kAllPlacesMarkerFileName) << "";
    auto w = Start();
    QAction* n2 = Item(w.get(), "N2");
    QVERIFY(n2->isVisible());
    auto* placeList = w->findChild<QComboBox*>(QStringLiteral("COfek"));
    QCOMPARE(placeList->count(), 93);
    QCOMPARE(placeList->currentText(), QStringLiteral("ירושלים"));  // place A is selected

    // Cancelled in the progress dialog: the old file stays, nothing opens;
    // meanwhile no other export starts.
    const std::filesystem::path file = folder_ / "טובנור.Xls";
    std::ofstream(file) << "old";
    int saveDialogs = 0;
    QStringList shownPlaces;
    // The file is there: the save dialog asks about it, once each time.
    DialogAnswers<QMessageBox> replace([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    {
      DialogAnswers<QFileDialog> save([&](QFileDialog* d) {
        ++saveDialogs;
        ChooseFile(d, folder_ / "טובנור");
      });
      DialogAnswers<QProgressDialog> progress([&](QProgressDialog* d) {
        shownPlaces << d->labelText();
        n2->trigger();
        Item(w.get(), "N16")->trigger();
        d->cancel();
      });
      n2->trigger();
      QCOMPARE(progress.count, 1);
    }
    QCOMPARE(saveDialogs, 1);
    QCOMPARE(replace.count, 1);
    QCOMPARE(shownPlaces.size(), 1);
    QVERIFY(placeList->findText(shownPlaces[0]) >= 0);
    QCOMPARE(ReadBytes(file), std::string("old"));
    QVERIFY(opened_.empty());
    QCOMPARE(errors_, QStringList());

    // Written whole: one sheet per place in list order.
    const QString proposed = ExportTo([&] { n2->trigger(); }, "טובנור");
    QCOMPARE(replace.count, 2);
    QVERIFY2(proposed.endsWith(QStringLiteral("/טובנור תשפו")), qPrintable(proposed));
    QCOMPARE(errors_, QStringList());
    QCOMPARE(opened_, std::vector<std::filesystem::path>{file});
    const void* xl = nullptr;
    QCOMPARE(freexl_open(file.c_str(), &xl), FREEXL_OK);
    unsigned sheets = 0;
    freexl_get_info(xl, FREEXL_BIFF_SHEET_COUNT, &sheets);
    QCOMPARE(sheets, 93u);
    std::vector<std::string> names;
    for (unsigned short i = 0; i < sheets; ++i) {
      const char* name = nullptr;
      freexl_get_worksheet_name(xl, i, &name);
      names.push_back(name);
    }
    const int jerusalem = placeList->findText(QStringLiteral("ירושלים"));
    QCOMPARE(names[jerusalem], std::string("ירושלים"));
    QCOMPARE(names[jerusalem + 1], std::string("ירושלים (2)"));
    for (int i = 0; i < placeList->count(); ++i)
      if (i != jerusalem + 1) QCOMPARE(QString::fromStdString(names[i]), placeList->itemText(i));

    // Each sheet's sunset is its own place's, place A selected.
    const YearTable& table = AllColumnsTable();
    unsigned short sunsetColumn = 0;
    while (table.Columns[sunsetColumn].Title != "שקיעה") ++sunsetColumn;
    const int day = 100;
    const TDateTime date = w->Model().YearDays[day].Date;
    const struct {
      int sheet;
      TPlaceRec place;
    } checks[] = {{jerusalem, NamedPlace(places, "ירושלים")},
                  {jerusalem + 1, second},
                  {placeList->findText(QStringLiteral("אילת")), NamedPlace(places, "אילת")}};
    for (const auto& c : checks) {
      QCOMPARE(freexl_select_active_worksheet(xl, c.sheet), FREEXL_OK);
      FreeXL_CellValue v;
      QCOMPARE(freexl_get_cell_value(xl, day + 1, sunsetColumn, &v), FREEXL_OK);
      QCOMPARE(v.type, FREEXL_CELL_TIME);
      const double sunset = DayInfoForPlace(0, date, c.place).Shkia;
      const int expected = static_cast<int>(std::lround((sunset - std::floor(sunset)) * 86400));
      QVERIFY2(std::abs(SecondsOf(v.value.text_value) - expected) <= 1, v.value.text_value);
    }
    freexl_close(xl);
  }
};

}  // namespace tov

QTEST_MAIN(tov::MainWindowTablesTest)
#include "main_window_tables_qtest.moc"
