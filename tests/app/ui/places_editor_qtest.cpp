#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "app/core/places_file.h"
#include "app/core/settings_file.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/places_editor.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "dialog_answers.h"

using namespace tov;

namespace {

// Answers every message box that comes up and keeps what it said.
struct BoxCatcher {
  QStringList texts;
  bool rightToLeft = true;
  DialogAnswers<QMessageBox> answers{[this](QMessageBox* box) {
    texts.append(box->text());
    rightToLeft = rightToLeft && box->layoutDirection() == Qt::RightToLeft;
    box->accept();
  }};
};

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The editor as the main window opens it: filled with the places of the run
// (those of the places file) and shown.
void Open(PlacesEditor& form) {
  form.FillList(LoadPlaces().Places);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
}

std::vector<TPlaceRec> ThreePlaces() {
  const auto all = DefaultPlaces();
  return {all[0], all[1], all[2]};
}

}  // namespace

class PlacesEditorTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString citiesPath;

private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY(dir.isValid());
    SetProgramFolder(dir.path().toStdString());
    citiesPath = dir.filePath("Cities.Dat");
  }

  void init() {
    WritePlacesFile(ThreePlaces());
    QCOMPARE(LoadPlaces().Places.size(), size_t{3});
  }

  void ShowsEveryPlaceInItsColumns() {
    PlacesEditor form;
    Open(form);
    TEditableListView* list = form.List();
    QCOMPARE(form.windowTitle(), QString("הגדרת ערים"));
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(list->ColumnCount(), 11);
    QCOMPARE(list->Model()->Columns()[9], QString("קו רוחב"));
    QCOMPARE(list->ItemCount(), 3);
    QCOMPARE(list->CellText(0, 0), QString());
    QVERIFY(list->Checked(0));
    const QStringList expected = {"2.70", "0.25", "-11.50", "-10.50", "40",     "2",
                                  "810.00", "35.2350", "31.7780", "ירושלים"};
    QCOMPARE(list->Model()->Item(0).SubItems, expected);
    QCOMPARE(list->CellText(2, 10), QString("חיפה"));
  }

  void ListAndCellEditorHaveAccessibleNames() {
    PlacesEditor form;
    Open(form);
    TEditableListView* list = form.List();
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), QString("רשימת הערים"));
    list->BeginEdit(0, 9);
    QCOMPARE(QAccessible::queryAccessibleInterface(list->Editor())->text(QAccessible::Name), QString("קו רוחב"));
    list->EndEdit(false);
  }

  void CheckBoxAndTimeZoneAreNotEditedAsText() {
    PlacesEditor form;
    Open(form);
    TEditableListView* list = form.List();
    for (int column : {0, 6}) {
      const QPoint p = list->visualRect(list->Model()->index(1, column)).center();
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
      QVERIFY2(!list->IsEditing(), qPrintable(QString::number(column)));
    }
    list->BeginEdit(1, 5);
    QVERIFY(list->IsEditing());
    list->EndEdit(false);
  }

  void ANonNumberGetsTheOldTextBack() {
    PlacesEditor form;
    Open(form);
    TEditableListView* list = form.List();
    struct Edit {
      int column;
      QString text;
      QString result;
    };
    const Edit edits[] = {
        {9, "north", "31.7780"},  // letters in the latitude
        {9, "31,5", "31.7780"},   // a comma is no decimal separator here
        {9, " 31.5", " 31.5"},    // reads as a number; kept as typed
        {5, "30.5", "30.5"},      // a number, though not a whole one
        {10, "", ""},             // the name takes any text
    };
    for (const Edit& e : edits) {
      list->BeginEdit(0, e.column);
      QVERIFY(list->IsEditing());
      list->Editor()->setText(e.text);
      list->EndEdit(true);
      QCOMPARE(list->CellText(0, e.column), e.result);
    }
    QCOMPARE(LoadPlaces().Places[0].Latitude, 31.778);  // nothing reaches the places before saving
  }

  void EditAddDeleteSaveAndRestart() {
    const QByteArray before = ReadFile(citiesPath);
    PlacesEditor form;
    QSignalSpy end(&form, &PlacesEditor::endProgramRequested);
    Open(form);
    TEditableListView* list = form.List();

    list->BeginEdit(0, 10);
    list->Editor()->setText("ירושלים העתיקה");
    list->EndEdit(true);
    list->BeginEdit(0, 5);
    list->Editor()->setText("18");
    list->EndEdit(true);
    list->Model()->SetChecked(0, false);

    form.AddPlace();
    QCOMPARE(list->ItemCount(), 4);
    const QStringList newPlace = {"0.10", "0.00", "-11.50", "-10.50", "30", "2",
                                  "0.00", "0.0000", "0.0000", "מיקום חדש"};
    QCOMPARE(list->Model()->Item(3).SubItems, newPlace);
    QVERIFY(!list->Checked(3));

    list->setCurrentIndex(list->Model()->index(1, 3));  // תל אביב
    form.DeleteSelectedPlaces();
    QCOMPARE(list->ItemCount(), 3);
    QCOMPARE(ReadFile(citiesPath), before);  // nothing written before "שמור"

    BoxCatcher boxes;
    QVERIFY(form.SavePlaces());
    QCOMPARE(boxes.texts, QStringList{"הרשימה נשמרה; התוכנה תיסגר כדי לטעון אותה מחדש"});
    QCOMPARE(end.count(), 1);

    std::vector<TPlaceRec> expected = ThreePlaces();
    expected[0].Name = "ירושלים העתיקה";
    expected[0].CandleMinutes = 18;
    expected[0].UseElevation = false;
    expected.erase(expected.begin() + 1);
    expected.push_back(NewPlaceRec());
    QCOMPARE(ReadFile(citiesPath), QByteArray::fromStdString(EncodePlacesFile(expected)));

    // The next start reads the same places and shows the same rows.
    QVERIFY(LoadPlaces().Places == expected);
    PlacesEditor again;
    Open(again);
    for (int row = 0; row < 3; ++row)
      QCOMPARE(again.List()->Model()->Item(row).SubItems, list->Model()->Item(row).SubItems);
    QVERIFY(!again.List()->Checked(0));
  }

  void SavingKeepsTheSavedPlaceByName() {
    // The three places sort as חיפה, ירושלים, תל אביב; the settings keep תל אביב.
    TSettingsRec rec;
    rec.Margin = 3;
    rec.PlaceIndex = 2;
    WriteSettingsFile(rec);
    BoxCatcher boxes;
    {
      PlacesEditor form;
      Open(form);
      form.AddPlace();
      form.List()->BeginEdit(3, 10);
      form.List()->Editor()->setText("אבו גוש");  // first in the new order
      form.List()->EndEdit(true);
      QVERIFY(form.SavePlaces());
    }
    TSettingsLoad load = ReadSettingsFile(SortedPlaceNames(LoadPlaces().Places));
    QCOMPARE(load.Rec.PlaceIndex, int16_t{3});
    QCOMPARE(SortedPlaceNames(LoadPlaces().Places)[3], std::string("תל אביב"));
    QCOMPARE(int(load.Rec.Margin), 3);  // the rest of the settings as they were

    // The saved place deleted: the default place, Jerusalem, by its name.
    {
      PlacesEditor form;
      Open(form);
      form.List()->setCurrentIndex(form.List()->Model()->index(1, 3));  // תל אביב
      form.DeleteSelectedPlaces();
      QVERIFY(form.SavePlaces());
    }
    const std::vector<std::string> names = SortedPlaceNames(LoadPlaces().Places);
    load = ReadSettingsFile(names);
    QCOMPARE(names[static_cast<size_t>(load.Rec.PlaceIndex)], std::string("ירושלים"));
    QCOMPARE(load.Rec.PlaceIndex, int16_t{2});
    QCOMPARE(boxes.texts, QStringList(2, "הרשימה נשמרה; התוכנה תיסגר כדי לטעון אותה מחדש"));  // no error
    QVERIFY(QFile::remove(dir.filePath("Tovanor.Def")));
  }

  void ABadRowWritesNothing() {
    struct Case {
      const char* name;
      int row, column;
      QString text;
      QString messagePart;
    };
    const Case cases[] = {
        {"candle fraction", 1, 5, "30.5", "\"הדלקת נרות\""},
        {"candle range", 2, 5, "75", "הדלקת הנרות (" + QString::fromStdString(Isolated("75")) + ")"},
        {"latitude range", 0, 9, "95", "קו הרוחב"},
        {"long name", 1, 10, "שם ארוך מאוד מאוד", "15"},
    };
    for (const Case& c : cases) {
      const QByteArray before = ReadFile(citiesPath);
      PlacesEditor form;
      QSignalSpy end(&form, &PlacesEditor::endProgramRequested);
      Open(form);
      TEditableListView* list = form.List();
      list->BeginEdit(c.row, c.column);
      list->Editor()->setText(c.text);
      list->EndEdit(true);
      QCOMPARE(list->CellText(c.row, c.column), c.text);

      BoxCatcher boxes;
      QVERIFY2(!form.SavePlaces(), c.name);
      QCOMPARE(boxes.texts.size(), 1);
      QVERIFY(boxes.rightToLeft);
      QVERIFY2(boxes.texts[0].startsWith(QString("שורה %1: ").arg(c.row + 1)),
               qPrintable(boxes.texts[0]));
      QVERIFY2(boxes.texts[0].contains(c.messagePart), qPrintable(boxes.texts[0]));
      QVERIFY2(boxes.texts[0].endsWith("\nיש לתקן את השורה ולשמור שוב; הערים לא נשמרו."), qPrintable(boxes.texts[0]));
      QCOMPARE(list->SelectedItem(), c.row);
      QCOMPARE(end.count(), 0);
      QCOMPARE(ReadFile(citiesPath), before);
    }
  }

  void AnEmptyListIsNotSaved() {
    const QByteArray before = ReadFile(citiesPath);
    PlacesEditor form;
    QSignalSpy end(&form, &PlacesEditor::endProgramRequested);
    Open(form);
    for (int i = 0; i < 3; ++i) {
      form.List()->setCurrentIndex(form.List()->Model()->index(0, 1));
      form.DeleteSelectedPlaces();
    }
    QCOMPARE(form.List()->ItemCount(), 0);
    BoxCatcher boxes;
    QVERIFY(!form.SavePlaces());
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(end.count(), 0);
    QCOMPARE(ReadFile(citiesPath), before);
  }

  void AFailedWriteKeepsFileAndPlaces() {
    // A folder in the way of the places file makes the final rename fail.
    const QString blocked = dir.filePath("blocked");
    QVERIFY(QDir().mkpath(blocked + "/Cities.Dat/x"));
    SetProgramFolder(blocked.toStdString());
    PlacesEditor form;
    QSignalSpy end(&form, &PlacesEditor::endProgramRequested);
    Open(form);
    form.List()->BeginEdit(0, 10);
    form.List()->Editor()->setText("אחר");
    form.List()->EndEdit(true);
    BoxCatcher boxes;
    QVERIFY(!form.SavePlaces());
    SetProgramFolder(dir.path().toStdString());
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("לא ניתן לשמור את הקובץ"), qPrintable(boxes.texts[0]));
    QCOMPARE(end.count(), 0);
    QVERIFY(QFileInfo(blocked + "/Cities.Dat/x").isDir());
  }

  void ExportsTheListAsCsv() {
    PlacesEditor form;
    Open(form);
    form.List()->BeginEdit(1, 10);
    form.List()->Editor()->setText("תל אביב, יפו");
    form.List()->EndEdit(true);
    form.ExportCsv(dir.filePath("Export.CSV"));
    const QByteArray bytes = ReadFile(dir.filePath("Export.CSV"));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 3 + 1 + 1);  // header, three places, nothing after the last CR LF
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i < 4; ++i) {
      QVERIFY(lines[i].endsWith('\r'));
      QCOMPARE(lines[i].count(','), i == 2 ? 11 : 10);  // the quoted name holds a comma
      if (i > 0) QVERIFY(lines[i].startsWith(','));
    }
    QVERIFY(lines[0].startsWith("\xE4\xFA\xE7\xF9\xE1\xE5\xFA"));  // התחשבות
    QCOMPARE(lines[1], QByteArray(",2.70,0.25,-11.50,-10.50,40,2,810.00,35.2350,31.7780,"
                                  "\xE9\xF8\xE5\xF9\xEC\xE9\xED\r"));
    QVERIFY(lines[2].endsWith(",\"\xFA\xEC \xE0\xE1\xE9\xE1, \xE9\xF4\xE5\"\r"));

    BoxCatcher boxes;
    form.ExportCsv(dir.filePath("no such folder/x.csv"));
    QCOMPARE(boxes.texts.size(), 1);
  }

  void ExportButtonAsksWhereWithAProposedName() {
    PlacesEditor form;
    Open(form);
    QString proposed, type;
    WhenModal([&](QWidget* d) {
      auto* name = d->findChild<QLineEdit*>("fileNameEdit");
      proposed = name->text();
      type = d->findChild<QComboBox*>("fileTypeCombo")->currentText();
      ChooseFile(d, dir.filePath("מקומות").toStdString());
    });
    form.findChild<QPushButton*>("sButton3")->click();
    QCOMPARE(proposed, QString("ערים.CSV"));
    QCOMPARE(type, QString("קובץ CSV"));
    QCOMPARE(ReadFile(dir.filePath("מקומות.CSV")).count('\n'), 4);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PlacesEditorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "places_editor_qtest.moc"
