#include <QAccessible>
#include <QRegularExpression>
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/ui/column_set_window.h"
#include "export/column_catalogue.h"
#include "platform/date.h"
#include "export/column_sets.h"
#include "platform/text.h"
#include "times/place_day_times.h"
#include "window_test_support.h"
#include "zmanim/places.h"

namespace tov {
namespace {
int Checked(const QListWidget* list) {
  int n = 0;
  for (int p = 0; p < list->count(); ++p) n += list->item(p)->checkState() == Qt::Checked;
  return n;
}
}  // namespace

class ColumnSetWindowTest : public WindowTest {
  Q_OBJECT

private:
  std::unique_ptr<ColumnSetWindow> Make() {
    auto w = std::make_unique<ColumnSetWindow>([] { return SamplePlace{DefaultPlaces()[0], 0}; });
    w->SetFolder(folder_);
    return w;
  }
  static void Click(QWidget* w, const char* button) { Child<QToolButton>(w, button)->click(); }
  static QStringList SampleLines(ColumnSetWindow* w) {
    return w->SampleText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

private slots:
  void init() {
    QVERIFY(BeginTest("tovanor-sets", EncodeDate(2025, 10, 28) + 0.4));  // a Tuesday
  }
  void cleanup() { EndTest(); }

  void startsWithTheTitlesInListOrderAndNothingChecked() {
    auto w = Make();
    QCOMPARE(w->objectName(), QStringLiteral("Form6"));
    QCOMPARE(w->windowTitle(), QStringLiteral("אקסל מותאם אישית"));
    QCOMPARE(w->minimumSize(), QSize(1000, 675));
    QCOMPARE(w->maximumSize(), QSize(1000, 675));
    QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
    QListWidget* list = Child<QListWidget>(w.get(), "UChoices");
    QCOMPARE(list->count(), 132);
    QCOMPARE(list->width(), 265);
    QCOMPARE(list->item(48)->text(), QStringLiteral("מנחה גדולה"));
    QCOMPARE(list->item(49)->text(), QStringLiteral("מנחה קטנה גר\"א"));
    QCOMPARE(list->item(129)->text(), QStringLiteral("תאריך שעון"));
    QCOMPARE(list->item(130)->text(), QStringLiteral("ר\"ת 72 זמניות"));
    QCOMPARE(list->item(131)->text(), QStringLiteral("מנחה גדולה חב\"ד"));
    QCOMPARE(Checked(list), 0);
    QVERIFY(w->SampleText().isEmpty());
    QVERIFY(w->ChosenSet() == TColumnSet{});
    const struct {
      const char* name;
      const char* caption;
    } buttons[] = {{"sSpeedButton1", "נקה הכל"},        {"sSpeedButton4", "בחר הכל"},
                   {"sSpeedButton3", "לוח רגיל"},       {"sSpeedButton8", "לוח חבד"},
                   {"sSpeedButton9", "לוח הלכה למעשה"}, {"sSpeedButton7", "לוח אירופאי"},
                   {"sSpeedButton2", "לוח ספרדי"},      {"sSpeedButton5", "שמור הגדרות"},
                   {"sSpeedButton6", "טען הגדרות"},     {"sSpeedButton10", "שמור כשיטת משתמש קבוע"},
                   {"sSpeedButton11", "טען שיטת משתמש קבוע"}};
    for (const auto& b : buttons) QCOMPARE(Child<QToolButton>(w.get(), b.name)->text(), QString::fromUtf8(b.caption));
    QCOMPARE(Child<QWidget>(w.get(), "sPanel1")->height(), 81);
    QCOMPARE(Child<QWidget>(w.get(), "sSpeedButton10")->parentWidget()->objectName(), QStringLiteral("sPanel2"));
  }

  void presetsCheckExactlyTheirEntries() {
    auto w = Make();
    QListWidget* list = Child<QListWidget>(w.get(), "UChoices");
    QMenu* sephardi = Child<QToolButton>(w.get(), "sSpeedButton2")->menu();
    QVERIFY(sephardi != nullptr);
    auto item = [sephardi](const char* name) {
      for (QAction* a : sephardi->actions())
        if (a->objectName() == QLatin1String(name)) return a;
      qFatal("no item %s", name);
      return static_cast<QAction*>(nullptr);
    };
    const struct {
      const char* control;
      bool inMenu;
      int method;
      int size;
    } presets[] = {{"sSpeedButton3", false, 1, 92}, {"sSpeedButton8", false, 2, 79}, {"N1", true, 3, 84},
                   {"N2", true, 4, 77},             {"sSpeedButton9", false, 5, 85}, {"N5", true, 6, 80},
                   {"N4", true, 7, 81},             {"sSpeedButton7", false, 8, 84}, {"N3", true, 9, 75}};
    for (const auto& p : presets) {
      Click(w.get(), "sSpeedButton4");  // everything first: a preset clears the rest
      if (p.inMenu)
        item(p.control)->trigger();
      else
        Click(w.get(), p.control);
      QVERIFY2(w->ChosenSet() == PresetOf(static_cast<Reckoning>(p.method)), p.control);
      QCOMPARE(Checked(list), p.size);
      QVERIFY(!w->SampleText().isEmpty());
    }
    // The Chabad preset: the last item checked, the MGA night watches not.
    Click(w.get(), "sSpeedButton8");
    QCOMPARE(list->item(131)->checkState(), Qt::Checked);
    QCOMPARE(list->findItems(QStringLiteral("סוף משמר א מג\"א"), Qt::MatchExactly).at(0)->checkState(), Qt::Unchecked);
    QCOMPARE(errors_, QStringList());
  }

  void theSampleShowsTodaysLines() {
    auto w = Make();
    Click(w.get(), "sSpeedButton4");
    QStringList lines = SampleLines(w.get());
    // Every time entry but the four without a line (candles, three fast
    // ends) and the five of Saturdays (two musaf, three Sabbath ends); the
    // end of the Sabbath itself every day.
    QVERIFY(!lines.filter(QStringLiteral("מוצאי שבת: ")).isEmpty());
    QVERIFY(!lines.filter(QStringLiteral("סוף משמר ג מלבי״ם: ")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("מוסף גר״א: ")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("יציאת הצום")).isEmpty());
    QCOMPARE(lines.size(), 93 - 4 - 5);
    QVERIFY(lines.first().startsWith(QStringLiteral("עלות השחר א: ")));
    QCOMPARE(lines.first().size(), QStringLiteral("עלות השחר א: 05:07").size());

    // On a Saturday the musaf lines come too.
    today_ = EncodeDate(2025, 11, 1) + 0.4;
    Click(w.get(), "sSpeedButton4");
    lines = SampleLines(w.get());
    QCOMPARE(lines.size(), 93 - 4);
    QVERIFY(!lines.filter(QStringLiteral("מוסף מג״א: ")).isEmpty());
    // The Sabbath before Shavuot runs into the festival and does not end that
    // evening: its musaf lines come, its ends by the other reckonings do not.
    today_ = EncodeDate(2029, 5, 19) + 0.4;
    Click(w.get(), "sSpeedButton4");
    lines = SampleLines(w.get());
    QCOMPARE(lines.size(), 93 - 4 - 3);
    QVERIFY(!lines.filter(QStringLiteral("מוסף מג״א: ")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("מוצ\"ש חזו\"א: ")).isEmpty());

    // A check the user changes rebuilds the sample.
    Click(w.get(), "sSpeedButton1");
    QVERIFY(w->SampleText().isEmpty());
    QListWidget* list = Child<QListWidget>(w.get(), "UChoices");
    list->item(47)->setCheckState(Qt::Checked);  // "חצות היום"
    QCOMPARE(SampleLines(w.get()).size(), 1);
    QVERIFY(w->SampleText().startsWith(QStringLiteral("חצות היום: ")));
    // A check that has no line leaves the sample as it is.
    list->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(SampleLines(w.get()).size(), 1);
    QCOMPARE(errors_, QStringList());
  }

  void setFilesKeepTheChecks() {
    auto w = Make();
    Click(w.get(), "sSpeedButton9");  // the Halacha LeMaase preset
    const TColumnSet chosen = w->ChosenSet();

    // Saved, the file holds 132 bytes.
    w->SaveSetFile(QString::fromStdString((folder_ / "שלי.STS").string()));
    QCOMPARE(std::filesystem::file_size(folder_ / "שלי.STS"), 132u);

    Click(w.get(), "sSpeedButton1");
    w->LoadSetFile(QString::fromStdString((folder_ / "שלי.STS").string()));
    QVERIFY(w->ChosenSet() == chosen);
    QVERIFY(!w->SampleText().isEmpty());

    // A short file is an error and changes nothing, sample included.
    std::ofstream(folder_ / "short.STS", std::ios::binary) << std::string(131, '\1');
    Click(w.get(), "sSpeedButton3");
    const QString sample = w->SampleText();
    w->LoadSetFile(QString::fromStdString((folder_ / "short.STS").string()));
    QCOMPARE(errors_.size(), 1);
    const QString shortFile = QString::fromStdString(QuotedName((folder_ / "short.STS").string()));
    QCOMPARE(errors_[0], "הקובץ " + shortFile + " אינו קובץ בחירת עמודות: גודלו 131 בתים ולא 132 לפחות.\n"
                         "יש לבחור קובץ אחר; הבחירה לא השתנתה.");
    QVERIFY(w->ChosenSet() == PresetOf(Reckoning::Regular));
    QCOMPARE(w->SampleText(), sample);

    // A cancelled load still rebuilds the sample from the checks.
    Child<QPlainTextEdit>(w.get(), "VIS")->setPlainText(QStringLiteral("ישן"));
    w->LoadSetFile(QString());
    QCOMPARE(w->SampleText(), sample);

    // A save that cannot be written keeps the checks and says so.
    w->SaveSetFile(QString::fromStdString((folder_ / "אין" / "x").string()));
    QCOMPARE(errors_.size(), 2);
    QVERIFY2(errors_[1].contains("התיקייה אינה קיימת. יש לבחור תיקייה קיימת"), qPrintable(errors_[1]));
    QVERIFY(w->ChosenSet() == PresetOf(Reckoning::Regular));
  }

  void theUsersOwnSet() {
    auto w = Make();
    // Missing: reading it changes nothing.
    Click(w.get(), "sSpeedButton8");
    Child<QPlainTextEdit>(w.get(), "VIS")->setPlainText(QStringLiteral("ישן"));
    Click(w.get(), "sSpeedButton11");
    QVERIFY(w->ChosenSet() == PresetOf(Reckoning::Chabad));
    QCOMPARE(w->SampleText(), QStringLiteral("ישן"));

    // Written without asking, not refreshing the sample; read back whole.
    Click(w.get(), "sSpeedButton10");
    QCOMPARE(std::filesystem::file_size(folder_ / "MyShita.Def"), 132u);
    QCOMPARE(w->SampleText(), QStringLiteral("ישן"));
    QVERIFY(ReadColumnSetFile((folder_ / "MyShita.Def").string()) == PresetOf(Reckoning::Chabad));
    Click(w.get(), "sSpeedButton1");
    Click(w.get(), "sSpeedButton11");
    QVERIFY(w->ChosenSet() == PresetOf(Reckoning::Chabad));
    QVERIFY(w->SampleText() != QStringLiteral("ישן"));
    QCOMPARE(errors_, QStringList());
  }

  // A screen reader sees check boxes named by the titles, in Hebrew; their toggle checks
  // and unchecks as Space does, and the sample follows.
  void theListItemsAreCheckBoxesToAScreenReader() {
    auto w = Make();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->Choices());
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("העמודות לבחירה"));
    QCOMPARE(list->childCount(), 132);
    QAccessibleInterface* first = list->child(0);
    QCOMPARE(first->role(), QAccessible::CheckBox);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("תאריך"));
    QCOMPARE(list->indexOfChild(first), 0);
    // The English titles are read in Hebrew, and described by what they show.
    struct Row {
      int position;
      const char* shown;
      const char* name;
    };
    const Row english[] = {{2, "Day", "יום בחודש הלועזי"},          {3, "Month", "מספר החודש הלועזי"},
                           {4, "Month Name", "שם החודש הלועזי באנגלית"}, {6, "Year", "שנה לועזית"},
                           {11, "Hebrew Month", "שם החודש העברי באנגלית"}};
    for (const Row& row : english) {
      QCOMPARE(w->Choices()->item(row.position)->text(), QString::fromUtf8(row.shown));
      QCOMPARE(list->child(row.position)->text(QAccessible::Name), QString::fromUtf8(row.name));
      QCOMPARE(list->child(row.position)->text(QAccessible::Description), QString::fromUtf8(row.shown));
    }
    static const QRegularExpression hebrew(QStringLiteral("[\\x{05D0}-\\x{05EA}]"));
    for (int i = 0; i < list->childCount(); ++i)
      QVERIFY2(list->child(i)->text(QAccessible::Name).contains(hebrew), qPrintable(w->Choices()->item(i)->text()));
    QAccessibleInterface* dawn = list->child(13);
    QCOMPARE(dawn->text(QAccessible::Name), w->Choices()->item(13)->text());
    QVERIFY(dawn->state().checkable);
    QVERIFY(!dawn->state().checked);
    QAccessibleActionInterface* actions = dawn->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});

    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(w->Choices()->item(13)->checkState(), Qt::Checked);
    QVERIFY(dawn->state().checked);
    QCOMPARE(SampleLines(w.get()).size(), 1);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(w->Choices()->item(13)->checkState(), Qt::Unchecked);
    QVERIFY(w->SampleText().isEmpty());
    QCOMPARE(errors_, QStringList());
  }

  void noPlaceKeepsTheSample() {
    ColumnSetWindow w([]() -> SamplePlace { return SamplePlace{SelectedPlaceOrError(nullptr), 0}; });
    Child<QPlainTextEdit>(&w, "VIS")->setPlainText(QStringLiteral("ישן"));
    Click(&w, "sSpeedButton3");
    QCOMPARE(errors_, QStringList{QString::fromUtf8(NoPlaceSelectedError().what())});
    QCOMPARE(w.SampleText(), QStringLiteral("ישן"));
    QVERIFY(w.ChosenSet() == PresetOf(Reckoning::Regular));  // the checks are made before the sample
  }
};

}  // namespace tov

QTEST_MAIN(tov::ColumnSetWindowTest)
#include "column_set_window_qtest.moc"
