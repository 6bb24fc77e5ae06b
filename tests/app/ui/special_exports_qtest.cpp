#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>

#include "app/ui/grid_styles_window.h"
#include "app/ui/main_window.h"
#include "dialog_answers.h"
#include "export/year_xl_rec.h"
#include "platform/date.h"
#include "window_test_support.h"

namespace tov {
namespace {

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string RecordBytes(const TYearXLRec& rec) {
  const TYearXLBytes b = EncodeYearXLRec(rec);
  return std::string(b.begin(), b.end());
}

// What openpyxl reads in a written workbook, a "key\tvalue" line a fact;
// nothing when the reader did not finish.
std::optional<QString> XlsxFacts(const std::filesystem::path& file) {
  QProcess reader;
  reader.start("/usr/bin/python3", {TOV_SOURCE_DIR "/tests/platform/sheet/read_xlsx.py",
                                    QString::fromStdString(file.string())});
  if (!reader.waitForFinished(60000)) return std::nullopt;
  return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

class SpecialExportsTest : public WindowTest {
  Q_OBJECT

private:
  // The styles window, opened by its command: it is made when first opened.
  static GridStylesWindow* StylesOf(MainWindow* w) {
    Item(w, "N30")->trigger();
    auto* styles = w->findChild<GridStylesWindow*>(QStringLiteral("Form7"));
    if (styles == nullptr) qFatal("no styles window");
    return styles;
  }

private slots:
  void init() { QVERIFY(BeginTest("tovanor-special", EncodeDate(2025, 9, 24) + 0.4)); }  // 2 Tishrei 5786
  void cleanup() { EndTest(); }

  void windowAsBuiltHoldsTheDesignedValues() {
    GridStylesWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("Form7"));
    QCOMPARE(w.windowTitle(), QStringLiteral("הגדרות ייצוא לוחות שנתיים"));
    QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
    QVERIFY(w.FormToYearXL() == YearXLDesigned());
    QCOMPARE(Child<QLineEdit>(&w, "AFN")->text(), QStringLiteral("David Bold"));
    QCOMPARE(Child<QSpinBox>(&w, "L7")->value(), 40);
    QCOMPARE(Child<ColorPickButton>(&w, "K1")->Color(), SheetColor{13995347});
    auto* lines = Child<QComboBox>(&w, "LStyle");
    QCOMPARE(lines->count(), 14);
    QCOMPARE(lines->currentText(), QStringLiteral("בינוני"));
    QVERIFY(!Child<QCheckBox>(&w, "IsSbtClr")->isVisible());
  }

  // Values a record may hold that the window keeps within what spreadsheets take.
  void unusualValuesAreKeptInRange() {
    GridStylesWindow w;
    TYearXLRec r = YearXLDesigned();
    r.AFS = 0;
    r.GW = 5000;
    r.LStyle = 14;  // no item of the combo
    r.L6 = 0;
    r.DFN = "A font name of thirty letters";
    r.DFN += "!";
    r.K1 = 0x8000001A;
    w.YearXLToForm(r);
    const TYearXLRec back = w.FormToYearXL();
    QCOMPARE(int(back.AFS), 1);
    QCOMPARE(int(back.GW), 1790);
    QCOMPARE(int(back.LStyle), 255);  // no selection
    QCOMPARE(int(ClampBelow15(back.LStyle)), 0);
    QCOMPARE(int(back.L6), 0);
    QCOMPARE(back.DFN, r.DFN.substr(0, 25));
    QCOMPARE(back.K1, SheetColor{0x8000001A});  // a system colour stays one
  }

  void savesLoadsAndChecksTheProportion() {
    GridStylesWindow w;
    w.show();
    // Saved right away: the designed values, byte for byte.
    Child<QPushButton>(&w, "sSpeedButton1")->click();
    QCOMPARE(ReadBytes(folder_ / "YearXL.Def"), RecordBytes(YearXLDesigned()));

    Child<QSpinBox>(&w, "L7")->setValue(55);
    Child<QCheckBox>(&w, "ENames")->setChecked(true);
    Child<QComboBox>(&w, "MStyle")->setCurrentIndex(7);
    Child<QLineEdit>(&w, "GFN")->setText("Frank Ruehl CLM");
    const TYearXLRec changed = w.FormToYearXL();
    WhenModal([this](QWidget* d) { ChooseFile(d, folder_ / "Styles"); });
    Child<QPushButton>(&w, "sSpeedButton2")->click();
    QCOMPARE(ReadBytes(folder_ / "Styles.Def"), RecordBytes(changed));

    w.YearXLToForm(YearXLDesigned());
    WhenModal([this](QWidget* d) { ChooseFile(d, folder_ / "Styles.Def"); });
    Child<QPushButton>(&w, "sSpeedButton3")->click();
    QVERIFY(w.FormToYearXL() == changed);
    QCOMPARE(errors_, QStringList());

    // A file that is not one record is told and loads nothing.
    WriteBytes(folder_ / "short.Def", RecordBytes(YearXLDesigned()).substr(0, 300));
    QVERIFY(!w.LoadFromFile(QString::fromStdString((folder_ / "short.Def").string())));
    QCOMPARE(errors_.size(), 1);
    QVERIFY(errors_[0].contains("300"));
    QVERIFY(w.FormToYearXL() == changed);

    Child<QSpinBox>(&w, "L7")->setValue(40);
    Child<QPushButton>(&w, "sSpeedButton4")->click();
    QCOMPARE(w.ProportionLabel()->text(), QStringLiteral("1.7647"));
    Child<QCheckBox>(&w, "IsLeap")->setChecked(true);
    Child<QPushButton>(&w, "sSpeedButton4")->click();
    QCOMPARE(w.ProportionLabel()->text(), QStringLiteral("1.9118"));
  }

  void aFontIsChosenWithTheBoldRule() {
    GridStylesWindow w;
    w.show();
    auto* edit = Child<QLineEdit>(&w, "HFN");
    edit->setText("DejaVu Sans Bold");
    struct Choice {
      QFont::Weight weight;
      bool italic;
      const char* text;
    };
    for (const Choice& c : {Choice{QFont::Bold, false, "DejaVu Sans Bold"}, Choice{QFont::Bold, true, "DejaVu Sans"},
                            Choice{QFont::Normal, false, "DejaVu Sans"}}) {
      QString opened;
      WhenModal([&opened, c](QWidget* d) {
        auto* dialog = qobject_cast<QFontDialog*>(d);
        QVERIFY(dialog);
        opened = dialog->currentFont().family();
        QFont font(QStringLiteral("DejaVu Sans"), 14, c.weight, c.italic);
        dialog->setCurrentFont(font);
        dialog->accept();
      });
      QTest::mouseDClick(edit, Qt::LeftButton);
      QCOMPARE(opened, QStringLiteral("DejaVu Sans"));  // the face without " Bold"
      QCOMPARE(edit->text(), QString::fromUtf8(c.text));
      edit->setText("DejaVu Sans Bold");
    }
    // Cancelled: the name stays.
    WhenModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("DejaVu Sans Bold"));
  }

  void theFontChooserOpensFromTheKeyboard() {
    GridStylesWindow w;
    w.show();
    auto* edit = Child<QLineEdit>(&w, "AFN");
    DialogAnswers<QFontDialog> chooser([](QFontDialog* d) { d->reject(); });
    struct Row {
      const char* name;
      std::function<void()> press;
      int opened;         // font dialogs so far
      const char* text;  // the field after the key
    };
    const Row rows[] = {
        {"Enter", [&] { QTest::keyClick(edit, Qt::Key_Return); }, 1, "David Bold"},
        {"Enter of the keypad", [&] { QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier); }, 2, "David Bold"},
        // Tab selects the whole name: a space there asks for a font instead of replacing it.
        {"Space over the whole name",
         [&] {
           edit->selectAll();
           QTest::keyClick(edit, Qt::Key_Space);
         },
         3, "David Bold"},
        // Within a name being typed, a space is a space.
        {"Space while typing",
         [&] {
           edit->setCursorPosition(5);
           QTest::keyClicks(edit, " x");
         },
         3, "David x Bold"},
        {"a letter", [&] { QTest::keyClick(edit, Qt::Key_Z); }, 3, "David xz Bold"},
    };
    for (const Row& row : rows) {
      row.press();
      QTRY_COMPARE_WITH_TIMEOUT(chooser.count, row.opened, 2000);
      QVERIFY2(edit->text() == QString::fromUtf8(row.text), row.name);
    }
  }

  void startUpAppliesYearXLDefAndRestoreGivesTheDesignedValues() {
    TYearXLRec saved = YearXLDesigned();
    saved.L7 = 60;
    saved.AFN = "Simple CLM";
    WriteBytes(folder_ / "YearXL.Def", RecordBytes(saved));
    auto w = Start();
    QCOMPARE(errors_, QStringList());
    QVERIFY(w->findChild<GridStylesWindow*>() == nullptr);  // made when first opened
    GridStylesWindow* styles = StylesOf(w.get());
    QVERIFY(styles->FormToYearXL() == saved);
    QVERIFY(styles->isVisible());

    WhenModal([](QWidget* d) { d->findChild<QPushButton*>("no")->click(); });
    Item(w.get(), "N40")->trigger();
    QVERIFY(styles->FormToYearXL() == saved);
    WhenModal([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("שחזור לברירת המחדל"));
      d->findChild<QPushButton*>("yes")->click();
    });
    Item(w.get(), "N40")->trigger();
    QVERIFY(styles->FormToYearXL() == YearXLDesigned());
    QCOMPARE(ReadBytes(folder_ / "YearXL.Def"), RecordBytes(saved));  // restoring writes nothing
  }

  void aLongerYearXLDefGivesItsFirstRecord() {
    TYearXLRec saved = YearXLDesigned();
    saved.L7 = 60;
    const std::string longer = RecordBytes(saved) + "extra";
    WriteBytes(folder_ / "YearXL.Def", longer);
    auto w = Start();
    QCOMPARE(errors_, QStringList());
    QVERIFY(StylesOf(w.get())->FormToYearXL() == saved);
    QCOMPARE(ReadBytes(folder_ / "YearXL.Def"), longer);
  }

  void aDamagedYearXLDefIsToldAndKept() {
    const std::string damaged = RecordBytes(YearXLDesigned()).substr(0, 400);
    WriteBytes(folder_ / "YearXL.Def", damaged);
    auto w = Start();
    QCOMPARE(errors_.size(), 1);
    QVERIFY(errors_[0].contains("YearXL.Def"));
    QVERIFY(errors_[0].contains("400"));
    QVERIFY(StylesOf(w.get())->FormToYearXL() == YearXLDesigned());
    QCOMPARE(w->Model().Year, 5786);  // the start went on
    QCOMPARE(ReadBytes(folder_ / "YearXL.Def"), damaged);
  }

  void aGridIsWrittenWithTheWindowsCurrentValues() {
    auto w = Start();
    // Changed and not saved: the next grid takes it.
    Child<QCheckBox>(StylesOf(w.get()), "ENames")->setChecked(true);
    QString proposed;
    WhenModal([this, &proposed](QWidget* d) {
      auto* files = qobject_cast<QFileDialog*>(d);
      QVERIFY(files);
      proposed = files->selectedFiles().value(0);
      ChooseFile(d, folder_ / "שנה");
    });
    Item(w.get(), "N29")->trigger();
    QCOMPARE(errors_, QStringList());
    QVERIFY(proposed.endsWith(QStringLiteral("לוח שנתי תשפו")));
    const std::filesystem::path file = folder_ / "שנה.XLSX";
    QVERIFY(std::filesystem::exists(file));
    QVERIFY(!std::filesystem::exists(folder_ / "YearXL.Def"));
    QCOMPARE(opened_, std::vector<std::filesystem::path>{file});

    const std::optional<QString> facts = XlsxFacts(file);
    QVERIFY(facts);
    QVERIFY(facts->contains(QStringLiteral("S0.name\tשנת לימודים תשפו\n")));
    QVERIFY(facts->contains(QStringLiteral("S0!C1.value\tלוח שנתי תשפ\"ו\n")));
    QVERIFY(facts->contains(QStringLiteral("S0!B3.value\tספטמבר-אוקטובר\n")));

    // Cancelled: nothing written, nothing opened.
    WhenModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    Item(w.get(), "k1")->trigger();
    QCOMPARE(opened_.size(), size_t{1});
  }

  // The styles window is made when first opened; until then a grid takes the
  // styles YearXL.Def gave at start, and a restore the designed ones.
  void aGridBeforeTheStylesWindowIsOpenedTakesTheLoadedStyles() {
    TYearXLRec saved = YearXLDesigned();
    saved.ENames = true;
    WriteBytes(folder_ / "YearXL.Def", RecordBytes(saved));
    auto w = Start();
    const auto writeGrid = [&](const char* name) {
      WhenModal([this, name](QWidget* d) { ChooseFile(d, folder_ / name); });
      Item(w.get(), "N29")->trigger();
      const std::optional<QString> facts = XlsxFacts(folder_ / (std::string(name) + ".XLSX"));
      return facts.value_or(QString());
    };
    QVERIFY(writeGrid("loaded").contains(QStringLiteral("S0!B3.value\tספטמבר-אוקטובר\n")));
    WhenModal([](QWidget* d) { d->findChild<QPushButton*>("yes")->click(); });
    Item(w.get(), "N40")->trigger();
    QVERIFY(!writeGrid("designed").contains(QStringLiteral("S0!B3.value\tספטמבר-אוקטובר\n")));
    QVERIFY(w->findChild<GridStylesWindow*>() == nullptr);
    QCOMPARE(errors_, QStringList());
  }

  void theSabbathTableOfTheSelectedPlace() {
    auto w = Start();
    QString proposed;
    WhenModal([this, &proposed](QWidget* d) {
      proposed = qobject_cast<QFileDialog*>(d)->selectedFiles().value(0);
      ChooseFile(d, folder_ / "שבתות.xlsx");
    });
    Item(w.get(), "N24")->trigger();
    QCOMPARE(errors_, QStringList());
    QVERIFY(proposed.endsWith(QStringLiteral("לוח תשפו")));
    const std::filesystem::path file = folder_ / "שבתות.xlsx";
    QCOMPARE(opened_, std::vector<std::filesystem::path>{file});
    const std::optional<QString> facts = XlsxFacts(file);
    QVERIFY(facts);
    QVERIFY(facts->contains(QStringLiteral("S0.name\tזמני שבת ירושלים תשפ-ו\n")));
    QVERIFY(facts->contains(QStringLiteral("S0.rows\t59\n")));
    QVERIFY(facts->contains(QStringLiteral("S0!A2.value\tא דר\"ה\n")));
  }
};

}  // namespace tov

QTEST_MAIN(tov::SpecialExportsTest)
#include "special_exports_qtest.moc"
