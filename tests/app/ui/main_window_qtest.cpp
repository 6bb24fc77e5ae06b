/*
 * Drives the main window through Qt Test the way a user would, by clicking buttons, typing keys,
 * triggering menu items, sending mouse events and answering dialogs, and then checks the widgets,
 * the files in the test folder, and the errors and opened paths the base class records. Each test
 * slot calls Start for a new window, with init and cleanup around it, so a slot sees an empty
 * folder unless it writes files before Start. WhenModal and DialogAnswers set up the answers to
 * dialogs that a trigger opens. They must be in place before the trigger, because the dialog
 * blocks inside it.
 */
#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/core/place_rows.h"
#include "app/core/places_file.h"
#include "app/core/settings_file.h"
#include "app/core/startup_files.h"
#include "app/ui/about_panel.h"
#include "app/ui/csv_options_dialog.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/floating_buttons.h"
#include "app/ui/label_ex.h"
#include "app/ui/magnifier.h"
#include "app/ui/main_window.h"
#include "app/ui/places_editor.h"
#include "app/ui/web_times_window.h"
#include "dialog_answers.h"
#include "platform/date.h"
#include "platform/text.h"
#include "times/place_day_times.h"
#include "export/column_sets.h"
#include "window_test_support.h"
#include "zmanim/places.h"

namespace tov {
namespace {
// Reads the text colour from the palette. The hover and focus tests compare it with white, the
// resting colour, and yellow, the highlighted colour, to see whether a day label is lit.
QColor TextColor(QWidget* w) { return w->palette().color(QPalette::WindowText); }
}  // namespace

// Test cases for the main window. The base class supplies Start, Child, Item, Hover, Leave,
// SendMouse and the shared errors_, opened_ and folder_ members that every slot checks.
class MainWindowTest : public WindowTest {
  Q_OBJECT

private:
  // Returns the text of the QLabel with this object name under w. Most label checks in the slots
  // go through this helper.
  static QString Text(QWidget* w, const char* name) { return Child<QLabel>(w, name)->text(); }
  // QWidget::isVisible is true only when the widget and every ancestor are shown, so a label
  // inside a hidden panel reads as not shown here.
  static bool Shown(QWidget* w, const char* name) { return Child<QWidget>(w, name)->isVisible(); }

private slots:
  // Qt Test runs this before every slot. It fixes the date the window takes as today, so the
  // expected year, week and label texts are the same on every run.
  void init() {
    // Wednesday 24 September 2025, 2 Tishrei 5786: week 0 of the year.
    QVERIFY(BeginTest("tovanor-window", EncodeDate(2025, 9, 24) + 0.4));
  }
  // Runs after every slot, including failed ones, so the next slot starts again from BeginTest.
  void cleanup() { EndTest(); }

  // With no files in the folder, the window writes its default places file and pictures, then
  // opens at 100% zoom on the week of the fixed date.
  void firstStartInAnEmptyFolder() {
    auto w = Start();
    QCOMPARE(errors_, QStringList());
    QVERIFY(std::filesystem::exists(folder_ / "Cities.Dat"));
    QVERIFY(std::filesystem::exists(folder_ / "Tovanor.JPG"));
    QVERIFY(std::filesystem::exists(folder_ / "TovanorA.JPG"));
    QCOMPARE(w->windowTitle(), QStringLiteral("טובנור – גרסה 3.2"));
    // 1080 by 826 is the size at 100% zoom. The zoom and about-panel tests scale from these
    // numbers.
    QCOMPARE(w->size(), QSize(1080, 826));
    QCOMPARE(w->layoutDirection(), Qt::RightToLeft);

    auto* year = Child<QComboBox>(w.get(), "HYear");
    // The year list holds 116 years. Index 16 is the current year 5786, so item 0 is 5786 − 16 =
    // 5770 and item 115 is 5770 + 115 = 5885.
    QCOMPARE(year->count(), 116);
    QCOMPARE(year->itemText(0), QStringLiteral("תש\"ע"));
    QCOMPARE(year->itemText(115), QStringLiteral("תתפ\"ה"));
    QCOMPARE(year->currentIndex(), 16);
    auto* place = Child<QComboBox>(w.get(), "COfek");
    // 92 default places. Jerusalem sits at sorted index 37, and theDefaultPlaceIsJerusalemByName
    // relies on this position.
    QCOMPARE(place->count(), 92);
    QCOMPARE(place->currentIndex(), 37);
    QCOMPARE(place->currentText(), QStringLiteral("ירושלים"));

    QCOMPARE(w->Model().Year, 5786);
    QCOMPARE(w->CurrentWeek(), 0);
    QCOMPARE(int(w->SafetyMargin()), 0);
    QCOMPARE(int(w->ZoomPercent()), 100);
    QVERIFY(w->DisplayMethod() == Reckoning::Regular);
    QVERIFY(Item(w.get(), "LReg")->isChecked());
    QVERIFY(w->ActiveColumnSet() == PresetOf(Reckoning::Regular));
    QVERIFY(!Item(w.get(), "N2")->isVisible());
    QVERIFY(!Item(w.get(), "ShowCHI")->isChecked());

    // The week of 21..27 September 2025 on the labels.
    QCOMPARE(Text(w.get(), "HDay3"), QStringLiteral("א"));
    QCOMPARE(Text(w.get(), "GDay1"), QStringLiteral("21"));
    QCOMPARE(Text(w.get(), "Hol2"), QStringLiteral("ערב דר\"ה"));
    QVERIFY(Shown(w.get(), "Tl2"));
    QCOMPARE(Text(w.get(), "Tl2"), QStringLiteral("הדלקת נרות יו\"ט"));
    QVERIFY(Shown(w.get(), "Tl3"));
    QCOMPARE(Text(w.get(), "Tl3"), QStringLiteral("הדלקת נרות אחרי"));
    QCOMPARE(Text(w.get(), "Tl4"), QStringLiteral("מוצאי יו\"ט"));
    QCOMPARE(Text(w.get(), "Tl5"), QStringLiteral("יציאת הצום"));
    QVERIFY(Shown(w.get(), "Tl6"));
    QVERIFY(Shown(w.get(), "Label3"));
    QVERIFY(Shown(w.get(), "TS7"));
    QVERIFY(!Shown(w.get(), "FastFri"));
    QCOMPARE(Text(w.get(), "HMon"), QStringLiteral("אלול-תשרי תשפ\"ו"));
    QCOMPARE(Text(w.get(), "EMON"), QStringLiteral("ספטמבר 2025"));
    QVERIFY(Child<TLabelEx>(w.get(), "Netz1")->AddedCaption() != QStringLiteral("00:00"));
    QCOMPARE(Child<QLabel>(w.get(), "HDay1")->property("Tag").toInt(), 1);
    // Position of a time label at 100% zoom. zoomScalesTheWindow expects its left edge to scale
    // from 693.
    QCOMPARE(Child<QWidget>(w.get(), "KSMGA1")->geometry(), QRect(693, 218, 90, 23));
  }

  // Checks each menu item's caption, its integer data tag and its enabled state against one table.
  // In this table only N23 is disabled.
  void menusHoldEveryItem() {
    auto w = Start();
    struct Row {
      const char* name;
      const char* caption;
      int tag;
      bool enabled;
    };
    // Items that carry no data still compare as 0, because QVariant::toInt returns 0 for an empty
    // variant.
    const Row rows[] = {
        {"N13", "ייצוא לאקסל לפי שיטות", 0, true},
        {"N16", "לוח רגיל גר\"א\\רמ\"א", 0, true},
        {"N14", "לוח אור החיים", 0, true},
        {"N15", "לשיטת חב\"ד (מורחב)", 0, true},
        {"N22", "לוח הלכה למעשה", 0, true},
        {"N23", "לוח הלכה למעשה מורחב", 0, false},
        {"N21", "לוח כסא רחמים", 0, true},
        {"N19", "לוח מעשה ניסים", 0, true},
        {"N17", "לוח אירופאי", 0, true},
        {"N18", "הרב קורנבל", 0, true},
        {"N20", "הרב סלודין", 0, true},
        {"N25", "לוח שנת לימודים", 999, true},
        {"N29", "לוח שנתי מתשרי עד אלול", 1, true},
        {"k2", "לוח שנתי מאלול עד אלול", 2, true},
        {"k1", "לוח שנתי דף היומי בבלי", 11, true},
        {"N33", "לוח שנתי דף שבועי בבלי", 12, true},
        {"N34", "לוח שנתי דף היומי ירושלמי", 13, true},
        {"N35", "לוח שנתי דף היומי ירושלמי עוז והדר", 14, true},
        {"N11", "הפק את לוח התוכנה ל-PDF", 0, true},
        {"N3", "הפק יומן ספירת העומר", 0, true},
        {"N4", "הפק יומן נידה", 0, true},
        {"N9", "רגיל", 100, true},
        {"N1251", "גדול 125%", 125, true},
        {"d2", "גדול 150%", 150, true},
        {"d1", "גדול 200%", 200, true},
        {"N10", "זכוכית מגדלת", 0, true},
        {"TONET", "זמנים מאתר 2NET", 0, true},
        {"N5", "הגדרות ערים", 0, true},
        {"N7", "הגדר טווח ביטחון בדקות", 0, true},
        {"ShowCHI", "מוצ\"ש לפי חזו\"א", 0, true},
        {"N38", "הגדר תצוגת לוח עזר לפי שיטה", 0, true},
        {"LReg", "לוח רגיל גרא/רמא", 1, true},
        {"LChabad", "שיטת חב\"ד", 2, true},
        {"LMN", "לוח מעשה ניסים", 9, true},
        {"LUser", "[שיטת משתמש אישית]", 10, true},
        {"N8", "שמור הגדרות", 0, true},
        {"DOCSV", "ייצא לקובץ CSV ולא XLSX", 0, true},
    };
    for (const Row& row : rows) {
      QAction* a = Item(w.get(), row.name);
      QCOMPARE(a->text(), QString::fromUtf8(row.caption));
      QCOMPARE(a->data().toInt(), row.tag);
      QCOMPARE(a->isEnabled(), row.enabled);
    }
    // The ten display methods are radio items; the user's own is the last.
    const QList<QAction*> methods = Item(w.get(), "N38")->menu()->actions();
    QCOMPARE(methods.size(), 10);
    QCOMPARE(methods.last()->objectName(), QStringLiteral("LUser"));
    // Searching the settings menu for tag 10 must return the very action object that ends the
    // methods submenu, not just an item with the same caption.
    QCOMPARE(FindMenuItemByTag(w->SettingsMenu(), 10), methods.last());
    // Tag 14 is also the data of the last yearly-table row, N35. The lookup in the more-actions
    // menu must find that same action.
    QCOMPARE(FindMenuItemByTag(w->MoreActionsMenu(), 14), Item(w.get(), "N35"));
  }

  // Week navigation wraps inside the year instead of crossing into the next year. The year changes
  // only through the year list or the today button.
  void weeksWrapAndYearsChange() {
    auto w = Start();
    // Going back from week 0 lands on the last week of 5786, whose Friday is the 29th of Elul, the
    // year's last day.
    Child<QToolButton>(w.get(), "BPrev")->click();
    QCOMPARE(w->CurrentWeek(), w->Model().LastWeek());
    QCOMPARE(Text(w.get(), "GDay6"), QStringLiteral("11"));  // Friday 11 September 2026, 29 Elul
    Child<QToolButton>(w.get(), "BNext")->click();
    QCOMPARE(w->CurrentWeek(), 0);
    Child<QToolButton>(w.get(), "BNext")->click();
    QCOMPARE(w->CurrentWeek(), 1);
    // A caption too long for its label is written smaller, not cut off.
    auto* months = Child<QLabel>(w.get(), "EMON");
    QCOMPARE(months->text(), QStringLiteral("ספטמבר-אוקטובר 2025"));
    QVERIFY(QFontMetrics(months->font()).horizontalAdvance(months->text()) <= months->width());
    QVERIFY(months->font().pixelSize() < 48);
    QCOMPARE(Child<QLabel>(w.get(), "HMon")->font().pixelSize(), 48);

    // The program's own selection runs no command; the user's choice does.
    auto* year = Child<QComboBox>(w.get(), "HYear");
    // setCurrentIndex emits currentIndexChanged but not activated. The window reacts only to
    // activated, so the model stays at 5786.
    year->setCurrentIndex(20);
    QCOMPARE(w->Model().Year, 5786);
    // Index 10 is 5780. Once it is activated, the window refuses it and moves the list back to
    // index 16 and week 0.
    year->setCurrentIndex(10);  // תש"פ, before the first year shown
    QCOMPARE(year->currentText(), QStringLiteral("תש\"פ"));
    emit year->activated(10);
    QCOMPARE(w->Model().Year, 5786);
    QCOMPARE(year->currentIndex(), 16);
    QCOMPARE(w->CurrentWeek(), 0);
    // Index 17 is 5787. Choosing it rebuilds the model for that year and starts again at week 0.
    year->setCurrentIndex(17);
    emit year->activated(17);
    QCOMPARE(w->Model().Year, 5787);
    QCOMPARE(w->CurrentWeek(), 0);
    QCOMPARE(Text(w.get(), "HMon"), QStringLiteral("אלול-תשרי תשפ\"ז"));

    // The today button goes back to the year and week of the fixed test date, from any year shown.
    Child<QToolButton>(w.get(), "BToday")->click();
    QCOMPARE(w->Model().Year, 5786);
    QCOMPARE(year->currentIndex(), 16);
    QCOMPARE(w->CurrentWeek(), 0);
  }

  // The safety margin moves some times and not others. A 5-minute margin shifts sunrise by 300
  // seconds but leaves sunset unchanged.
  void marginAndEndOfSabbathRule() {
    auto w = Start();
    const QString before = Child<TLabelEx>(w.get(), "Netz1")->AddedCaption();
    const QString sunset = Child<TLabelEx>(w.get(), "Sunset1")->AddedCaption();
    // The dialog's text field receives "5" and Return accepts it. The handler must be set up
    // before the trigger, because the dialog blocks inside trigger.
    WhenModal([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("הגדר טווח ביטחון בדקות"));
      QTest::keyClicks(d->findChild<QLineEdit*>(), "5");
      QTest::keyClick(d, Qt::Key_Return);
    });
    Item(w.get(), "N7")->trigger();
    QCOMPARE(int(w->SafetyMargin()), 5);
    const QTime a = QTime::fromString(before, "hh:mm"), b = QTime::fromString(
        Child<TLabelEx>(w.get(), "Netz1")->AddedCaption(), "hh:mm");
    QCOMPARE(a.secsTo(b), 300);
    QCOMPARE(Child<TLabelEx>(w.get(), "Sunset1")->AddedCaption(), sunset);

    // Cancelled: the margin stays and the week is shown again.
    WhenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    Item(w.get(), "N7")->trigger();
    QCOMPARE(int(w->SafetyMargin()), 5);

    // The ShowCHI rule changes the end-of-Sabbath time shown in TS7. Checking that the text
    // differs is enough to prove the rule reached the week.
    const QString end = Text(w.get(), "TS7");
    Item(w.get(), "ShowCHI")->trigger();
    QVERIFY(Item(w.get(), "ShowCHI")->isChecked());
    QVERIFY(Text(w.get(), "TS7") != end);
  }

  // The inner block destroys the first window before the second Start, so the second window reads
  // only what the N8 save wrote to disk.
  void settingsAreSavedAndRestored() {
    {
      auto w = Start();
      auto* place = Child<QComboBox>(w.get(), "COfek");
      place->setCurrentIndex(5);
      emit place->activated(5);
      WhenModal([](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>(), "3");
        QTest::keyClick(d, Qt::Key_Return);
      });
      Item(w.get(), "N7")->trigger();
      Item(w.get(), "ShowCHI")->trigger();
      Item(w.get(), "N1251")->trigger();
      // 125% of 1080 by 826 is 1350 by 1032.5, which the window rounds to 1350 by 1033.
      QCOMPARE(w->size(), QSize(1350, 1033));
      Item(w.get(), "LOH")->trigger();
      QVERIFY(w->ActiveColumnSet() == PresetOf(Reckoning::OrHaChaim));
      Item(w.get(), "N8")->trigger();
    }
    // The saved settings record is expected at exactly 38 bytes.
    QCOMPARE(std::filesystem::file_size(folder_ / "Tovanor.Def"), 38u);
    auto w = Start();
    QCOMPARE(errors_, QStringList());
    QCOMPARE(Child<QComboBox>(w.get(), "COfek")->currentIndex(), 5);
    QCOMPARE(int(w->SafetyMargin()), 3);
    QVERIFY(Item(w.get(), "ShowCHI")->isChecked());
    QCOMPARE(int(w->ZoomPercent()), 125);
    QCOMPARE(w->size(), QSize(1350, 1033));
    QVERIFY(Item(w.get(), "LOH")->isChecked());
    QVERIFY(w->DisplayMethod() == Reckoning::OrHaChaim);
    QVERIFY(w->ActiveColumnSet() == PresetOf(Reckoning::OrHaChaim));
    // Saving again after the restart keeps the zoom.
    Item(w.get(), "N8")->trigger();
    // Reads the file back directly with the sorted default place names. A second save after the
    // restart must still hold zoom 125 and the method number 3 that OrHaChaim stores.
    const TSettingsLoad load = ReadSettingsFile(SortedPlaceNames(DefaultPlaces()));
    QVERIFY(load.Found);
    QCOMPARE(int(load.Rec.Zoom), 125);
    QCOMPARE(int(load.Rec.Method), 3);
  }

  // The default place is found by name, not by position. Adding a copy of place 5 whose name sorts
  // before Jerusalem pushes Jerusalem from index 37 to 38, and the window must still pick it.
  void theDefaultPlaceIsJerusalemByName() {
    std::vector<TPlaceRec> places = DefaultPlaces();
    places.push_back(places[5]);
    places.back().Name = "אבו גוש";  // sorts before it
    WritePlacesFile(places);
    auto w = Start();
    auto* place = Child<QComboBox>(w.get(), "COfek");
    QCOMPARE(place->currentText(), QStringLiteral("ירושלים"));
    QCOMPARE(place->currentIndex(), 38);
  }

  // Checks what screen readers see: the names of named controls, the label relations of the two
  // lists, the live names of time labels, and the menu button role and action.
  void everyControlHasAnAccessibleName() {
    auto w = Start();
    // Returns an empty string when Qt has no accessible interface for the object, so a missing
    // interface fails the comparisons below.
    auto name = [](QObject* o) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
      return a != nullptr ? a->text(QAccessible::Name) : QString();
    };
    struct Row {
      const char* object;
      const char* expected;
    };
    const Row rows[] = {
        {"FBTN0", "פעולות נוספות"}, {"FBTN1", "הגדרות"},           {"BPrev", "שבוע קודם"},
        {"BToday", "היום"},          {"BNext", "שבוע הבא"},         {"sSpeedButton1", "ייצא לאקסל מלא כל השיטות"},
        {"sSpeedButton3", "אודות חישוב הזמנים"},                    {"sSpeedButton5", "סגור"},
        {"sDragBar1", "אודות חישוב הזמנים"},                         {"sWebLabel2", "להורדת הסכם השימוש"},
        {"HDay2", "כט"},             {"Mag", "זכוכית מגדלת"},
    };
    // The about panel and the lens are made when first opened.
    Child<QToolButton>(w.get(), "sSpeedButton3")->click();
    Item(w.get(), "N10")->trigger();
    for (const Row& row : rows) QCOMPARE(name(Child<QWidget>(w.get(), row.object)), QString::fromUtf8(row.expected));
    // A list's name is its choice; its caption labels it.
    for (const Row& row : {Row{"HYear", "שנה"}, Row{"COfek", "אופק"}}) {
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Child<QWidget>(w.get(), row.object));
      QStringList labels;
      for (const auto& relation : list->relations(QAccessible::Label)) labels << relation.first->text(QAccessible::Name);
      QVERIFY2(labels.contains(QString::fromUtf8(row.expected)), row.object);
      QCOMPARE(list->text(QAccessible::Description), QString::fromUtf8(row.expected));
    }

    // The time labels are labels that read as their captions and times.
    auto* shema = Child<TLabelEx>(w.get(), "KSMGA1");
    QCOMPARE(QAccessible::queryAccessibleInterface(shema)->role(), QAccessible::StaticText);
    QCOMPARE(name(shema), QStringLiteral("מג\"א: ") + shema->AddedCaption());
    auto* sunrise = Child<TLabelEx>(w.get(), "Netz7");
    QCOMPARE(name(sunrise), QStringLiteral("הנץ החמה ") + sunrise->AddedCaption());
    // The accessible names include the times, so after moving to another week the name must follow
    // the new AddedCaption.
    Child<QToolButton>(w.get(), "BNext")->click();  // a new week, new times, new names
    QCOMPARE(name(shema), QStringLiteral("מג\"א: ") + shema->AddedCaption());

    // Every button, list and painted control of the window has one.
    for (QWidget* c : w->findChildren<QWidget*>()) {
      const bool acted = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                         qobject_cast<FloatingButton*>(c) || qobject_cast<TLabelEx*>(c) || qobject_cast<DragBar*>(c);
      if (acted)
        QVERIFY2(!name(c).isEmpty(), qPrintable(c->objectName()));
    }

    // A floating button is a button with a menu, and pressing it opens the menu.
    QAccessibleInterface* settings = QAccessible::queryAccessibleInterface(Child<QWidget>(w.get(), "FBTN1"));
    QCOMPARE(settings->role(), QAccessible::ButtonMenu);
    QVERIFY(settings->actionInterface() != nullptr);
    // pressAction on the menu button opens the settings menu. QTRY_VERIFY polls because the popup
    // appears through the event loop.
    settings->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(w->SettingsMenu()->isVisible());
    w->SettingsMenu()->hide();
  }

  // The places of the run, in the places file's order.
  void placesEditorOpensWithThePlaces() {
    // The three places are written in the order 5, 0, 2. The editor's rows must keep that file
    // order instead of sorting.
    const std::vector<TPlaceRec> all = DefaultPlaces();
    WritePlacesFile({all[5], all[0], all[2]});
    auto w = Start();
    Item(w.get(), "N5")->trigger();
    auto* editor = w->findChild<PlacesEditor*>();
    QVERIFY(editor != nullptr);
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->isModal());
    const QAbstractItemModel* rows = editor->List()->model();
    QCOMPARE(rows->rowCount(), 3);
    for (int r : {0, 1, 2})
      QCOMPARE(rows->index(r, kPlaceNameColumn).data().toString(),
               QString::fromStdString(all[r == 0 ? 5 : r == 1 ? 0 : 2].Name));
  }

  // Without the user's own method file, choosing that method still switches the method but leaves
  // an empty column set.
  void userMethodWithoutItsFile() {
    auto w = Start();
    Item(w.get(), "LUser")->trigger();
    QVERIFY(w->ActiveColumnSet() == TColumnSet{});
    QVERIFY(w->DisplayMethod() == Reckoning::UserOwn);
  }

  // A three-byte settings file gives one error. The window still builds the model, shows the week
  // and falls back to the default place at index 37.
  void aShortSettingsFileStillShowsTheWeek() {
    std::ofstream(folder_ / "Tovanor.Def", std::ios::binary) << "abc";
    auto w = Start();
    QCOMPARE(errors_.size(), 1);
    QVERIFY(w->Model().IsBuilt());
    QCOMPARE(Text(w.get(), "Hol2"), QStringLiteral("ערב דר\"ה"));
    QCOMPARE(Child<QComboBox>(w.get(), "COfek")->currentIndex(), 37);
  }

  // Index −1 means no place is selected. Activating it reports the no-place error, and each later
  // week change reports it again while still refreshing the Gregorian day labels.
  void aPlaceErrorIsShownAndTheWindowGoesOn() {
    auto w = Start();
    auto* place = Child<QComboBox>(w.get(), "COfek");
    place->setCurrentIndex(-1);
    emit place->activated(place->currentIndex());
    QCOMPARE(errors_, QStringList{QStringLiteral("לא נבחר מקום. יש לבחור מקום ברשימה \"אופק\".")});
    Child<QToolButton>(w.get(), "BNext")->click();  // texts of the next week, then the same error
    QCOMPARE(errors_.size(), 2);
    QCOMPARE(Text(w.get(), "GDay1"), QStringLiteral("28"));
  }

  // Each zoom item fixes the window at one size by setting minimum and maximum to it, and scales
  // fonts and positions with it.
  void zoomScalesTheWindow() {
    auto w = Start();
    struct Row {
      const char* item;
      QSize size;
      int timePixels;
    };
    const Row rows[] = {{"N1251", {1350, 1033}, 19}, {"d2", {1620, 1240}, 24}, {"N9", {1080, 826}, 16}};
    for (const Row& row : rows) {
      Item(w.get(), row.item)->trigger();
      QCOMPARE(w->size(), row.size);
      QCOMPARE(w->minimumSize(), row.size);
      QCOMPARE(w->maximumSize(), row.size);
      QCOMPARE(Child<TLabelEx>(w.get(), "KSMGA1")->AddedFont().pixelSize(), row.timePixels);
      // The width ratio gives the scale. At 125%, qRound(693 × 1.25) = qRound(866.25) = 866 for
      // the time label's left edge.
      const double f = row.size.width() / 1080.0;
      QCOMPARE(Child<QWidget>(w.get(), "KSMGA1")->geometry().left(), qRound(693 * f));
    }
    // At 200% the size is no longer fixed: the minimum drops to 0 by 0, while the time font still
    // grows to 32 pixels.
    Item(w.get(), "d1")->trigger();
    QCOMPARE(int(w->ZoomPercent()), 200);
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    QCOMPARE(Child<TLabelEx>(w.get(), "KSMGA1")->AddedFont().pixelSize(), 32);
  }

  // Hovering a Hebrew day lights it yellow and builds its hint: 38 lines joined by CRLF, each
  // ending in ": hh:mm". On a Saturday the hint includes the end-of-Sabbath time shown in TS7.
  void dayHintOnTheHebrewDay() {
    auto w = Start();
    auto* saturday = Child<QLabel>(w.get(), "HDay7");  // 5 Tishrei 5786, 27 September 2025
    QCOMPARE(TextColor(saturday), QColor(Qt::white));
    QVERIFY(saturday->toolTip().isEmpty());

    Hover(saturday);
    QCOMPARE(errors_, QStringList());
    QCOMPARE(TextColor(saturday), QColor(Qt::yellow));
    const QString hint = saturday->toolTip();
    const QStringList lines = hint.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 38);
    for (const QString& line : lines) QVERIFY2(QRegularExpression(QStringLiteral(": \\d\\d:\\d\\d$")).match(line).hasMatch(),
                                               qPrintable(line));
    QVERIFY(lines.contains(QStringLiteral("מוצאי שבת: ") + Text(w.get(), "TS7")));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), hint);
    // The screen has room beside the window: the hint stands there, over none of the week.
    QWidget* tip = VisibleTip();
    QVERIFY(tip != nullptr);
    QVERIFY(!tip->frameGeometry().intersects(w->frameGeometry()));

    // Leaving turns the label white again; the hint text stays with it.
    Leave(saturday);
    QCOMPARE(TextColor(saturday), QColor(Qt::white));
    QCOMPARE(saturday->toolTip(), hint);
    QToolTip::hideText();

    // A Sunday has no line of the end of the Sabbath.
    auto* sunday = Child<QLabel>(w.get(), "HDay1");
    Hover(sunday);
    QVERIFY(!sunday->toolTip().isEmpty());
    QVERIFY(!sunday->toolTip().contains(QStringLiteral("מוצאי שבת")));
    Leave(sunday);
    QToolTip::hideText();

    // No place: the error is shown; colour and hint stay as they were.
    auto* place = Child<QComboBox>(w.get(), "COfek");
    place->setCurrentIndex(-1);
    Hover(saturday);
    QCOMPARE(errors_, QStringList{QString::fromUtf8(NoPlaceSelectedError().what())});
    QCOMPARE(TextColor(saturday), QColor(Qt::white));
    QCOMPARE(saturday->toolTip(), hint);
    QToolTip::hideText();
  }

  // The menus and the hints keep the program's colours, though no style sheet
  // is set on the whole window (that would restyle every label of the week).
  void menusAndHintsKeepTheirLook() {
    auto w = Start();
    QVERIFY(w->styleSheet().isEmpty());
    const QColor hintTop(0xF4, 0xFA, 0xFF), menuPaper(0xFB, 0xF5, 0xEA);
    // Sums the per-channel differences and allows up to 12. For example, F4 FA FF against F0 F8 FF
    // differs by 4 + 2 + 0 = 6 and passes.
    auto near = [](QColor a, QColor b) {
      return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= 12;
    };
    for (const char* name : {"HDay3", "BPrev", "sSpeedButton1"}) {
      auto* widget = Child<QWidget>(w.get(), name);
      Hover(widget);  // a day's hint is shown by the week itself
      QTRY_VERIFY(VisibleTip() != nullptr);
      const QImage tip = VisibleTip()->grab().toImage();
      // Samples the middle column 2 pixels below the top of the tip, inside the hint's background.
      QVERIFY2(near(tip.pixelColor(tip.width() / 2, 2), hintTop), name);
      QToolTip::hideText();
      // Waits until the tip is gone, so the next hover's VisibleTip cannot return the old tip.
      QTRY_VERIFY(VisibleTip() == nullptr);
    }
    // The other windows carry the same rules: the places editor's row menu.
    Item(w.get(), "N5")->trigger();
    auto* rowMenu = w->findChild<PlacesEditor*>()->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(rowMenu != nullptr);
    for (QMenu* menu : {w->MoreActionsMenu(), w->SettingsMenu(), rowMenu}) {
      menu->popup(w->mapToGlobal(QPoint(300, 60)));
      QTRY_VERIFY(menu->isVisible());
      const QImage shot = menu->grab().toImage();
      // Samples 2 pixels above the bottom edge of each menu, where the menu background shows.
      QVERIFY(near(shot.pixelColor(shot.width() / 2, shot.height() - 2), menuPaper));
      menu->hide();
    }
  }

  // For the user's method without its file, the day still lights on hover, but no hint text is
  // made and no tooltip or error appears.
  void noDayHintForTheUserMethodWithoutItsFile() {
    auto w = Start();
    Item(w.get(), "LUser")->trigger();
    auto* saturday = Child<QLabel>(w.get(), "HDay7");
    Hover(saturday);
    QCOMPARE(errors_, QStringList());
    QCOMPARE(TextColor(saturday), QColor(Qt::yellow));
    QVERIFY(saturday->toolTip().isEmpty());
    QVERIFY(!QToolTip::isVisible());
    Leave(saturday);
  }

  // The about button toggles the panel, and the panel's close button hides it as well.
  void aboutButtonAndTermsOfUse() {
    auto w = Start();
    auto* button = Child<QToolButton>(w.get(), "sSpeedButton3");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("אודות חישוב הזמנים"));
    button->click();
    auto* panel = Child<AboutPanel>(w.get(), "HPanel");
    QVERIFY(panel->isVisible());
    button->click();
    QVERIFY(panel->isHidden());
    button->click();
    panel->CloseButton()->click();
    QVERIFY(panel->isHidden());

    // The panel's link writes the terms of use anew each time and opens them.
    button->click();
    auto* link = Child<QPushButton>(panel, "sWebLabel2");
    link->click();
    link->click();
    QCOMPARE(errors_, QStringList());
    QCOMPARE(opened_.size(), 2u);
    QCOMPARE(opened_[0], folder_ / "הסכם שימוש.PDF");
    QVERIFY(std::filesystem::file_size(opened_[0]) > 0);

    // The panel and its letters grow with the window.
    QCOMPARE(panel->geometry(), QRect(96, 120, 729, 481));
    Item(w.get(), "d2")->trigger();
    QCOMPARE(panel->geometry(), QRect(144, 180, 1094, 722));
    QCOMPARE(Child<QLabel>(panel, "notice")->font().pixelSize(), 20);
    QVERIFY(Child<QLabel>(panel, "sLabel3")->font().italic());
    QVERIFY(!Child<QLabel>(panel, "notice")->font().italic());
  }

  // The panel made at its first opening takes the zoom chosen before it.
  void aboutPanelFirstOpenedAfterAZoom() {
    auto w = Start();
    Item(w.get(), "d2")->trigger();
    Child<QToolButton>(w.get(), "sSpeedButton3")->click();
    auto* panel = Child<AboutPanel>(w.get(), "HPanel");
    QCOMPARE(panel->geometry(), QRect(144, 180, 1094, 722));
    QCOMPARE(Child<QLabel>(panel, "notice")->font().pixelSize(), 20);
  }

  // The magnifier opens at the last mouse point the window recorded, which is (0, 0) before any
  // mouse move.
  void magnifierOpensAtTheLastMousePoint() {
    auto w = Start();
    QCOMPARE(w->LastMousePos(), QPoint(0, 0));
    Item(w.get(), "N10")->trigger();
    auto* lens = Child<Magnifier>(w.get(), "Mag");
    QVERIFY(lens->isVisible());
    QCOMPARE(lens->pos(), QPoint(0, 0));
    lens->close();

    // Moves over the picture are followed in its own pixels.
    auto* picture = Child<QWidget>(w.get(), "CalBG");
    QVERIFY(picture->hasMouseTracking());
    SendMouse(picture, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, picture->mapToGlobal(QPoint(312, 207)));
    QCOMPARE(w->LastMousePos(), QPoint(312, 207));
    Item(w.get(), "N10")->trigger();
    QCOMPARE(lens->pos(), QPoint(312, 207));
    lens->close();
  }

  // Everything from the keyboard: Tab visits the lists, the menu buttons, the
  // band's buttons and the week as a reader goes; the menu buttons open with
  // Enter, Space or Down and F10 opens the first; a day the keyboard rests on
  // shows its hint, and Page Down moves the week.
  void everythingFromTheKeyboard() {
    auto w = Start();
    w->activateWindow();
    // Key clicks reach the focus widget only when the window is active, so the test waits for
    // activation first.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    Child<QWidget>(w.get(), "HYear")->setFocus();
    QStringList visited;
    for (int i = 0; i < 16; ++i) {
      visited << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"HYear", "COfek", "FBTN1", "FBTN0", "sSpeedButton3", "sSpeedButton1", "BPrev",
                                   "BToday", "BNext", "HDay1", "HDay2", "HDay3", "HDay4", "HDay5", "HDay6", "HDay7"}));

    auto* buttons = Child<FloatingButtons>(w.get(), "FBTN");
    // Return and Down open the settings button's menu and Space opens the other one. Each time the
    // first item is made active, so the arrow keys work at once.
    for (const auto& [key, item] : {std::pair{Qt::Key_Return, 1}, {Qt::Key_Space, 0}, {Qt::Key_Down, 1}}) {
      FloatingButton* b = buttons->Button(item);
      b->setFocus();
      QTest::keyClick(b, key);
      QTRY_VERIFY(b->Menu()->isVisible());
      QVERIFY(b->Menu()->activeAction() != nullptr);  // the first item, ready for the arrows
      b->Menu()->hide();
    }
    QTest::keyClick(w.get(), Qt::Key_F10);
    QTRY_VERIFY(w->MoreActionsMenu()->isVisible());
    w->MoreActionsMenu()->hide();

    // The day the keyboard rests on shows its hint; Page Down shows the next week's.
    auto* sunday = Child<QLabel>(w.get(), "HDay1");
    sunday->setFocus();
    QCOMPARE(TextColor(sunday), QColor(Qt::yellow));
    QVERIFY(!sunday->toolTip().isEmpty());
    auto* hintPanel = Child<QLabel>(w.get(), "DayHint");
    QVERIFY(hintPanel->isVisible());
    QCOMPARE(hintPanel->text(), sunday->toolTip());
    QVERIFY(hintPanel->geometry().right() < sunday->geometry().left());
    // It leaves every text of the week in sight.
    for (QWidget* label : Child<QWidget>(w.get(), "page")->findChildren<QWidget*>()) {
      if (label == hintPanel || !label->isVisible() || (!qobject_cast<QLabel*>(label) && !qobject_cast<TLabelEx*>(label)))
        continue;
      QVERIFY2(!QRect(hintPanel->mapToGlobal(QPoint(0, 0)), hintPanel->size()).intersects(Inked(label)),
               qPrintable(label->objectName()));
    }
    QCOMPARE(sunday->accessibleDescription(), sunday->toolTip());
    const QString hint = sunday->toolTip();
    // Down moves the focus to the next day. The day that lost focus turns white again.
    QTest::keyClick(sunday, Qt::Key_Down);
    QVERIFY(Child<QLabel>(w.get(), "HDay2")->hasFocus());
    QCOMPARE(TextColor(sunday), QColor(Qt::white));
    const int week = w->CurrentWeek();
    // Page Down changes the week while keeping the focus on the same weekday label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(w->CurrentWeek(), week + 1);
    QVERIFY(Child<QLabel>(w.get(), "HDay2")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // Going back to Sunday shows the next week's Sunday, so the hint text differs and the panel
    // follows it.
    QVERIFY(sunday->toolTip() != hint);  // the next week's Sunday
    QCOMPARE(hintPanel->text(), sunday->toolTip());
    // Moving the focus out of the week hides the hint panel.
    Child<QWidget>(w.get(), "HYear")->setFocus();
    QVERIFY(hintPanel->isHidden());

    // The keys of desktop programs: Ctrl+S saves the settings, Ctrl+0 the usual size.
    Item(w.get(), "d2")->trigger();
    QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(w->size(), QSize(1080, 826));
    QVERIFY(!std::filesystem::exists(folder_ / "Tovanor.Def"));
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(std::filesystem::exists(folder_ / "Tovanor.Def"));
    QCOMPARE(errors_, QStringList());
  }

  // The web-times window is created on its first opening. Closing it only hides it, so reopening
  // shows the same object, with its dynamic property still set.
  void webTimesWindowIsShownAgainAsItWas() {
    auto w = Start();
    QVERIFY(w->findChild<WebTimesWindow*>() == nullptr);  // made when first opened
    Item(w.get(), "TONET")->trigger();
    auto* webTimes = Child<WebTimesWindow>(w.get(), "Form3");
    QVERIFY(webTimes != nullptr);
    QCOMPARE(webTimes->layoutDirection(), Qt::RightToLeft);
    QVERIFY(webTimes->isVisible());
    QVERIFY(!webTimes->isModal());
    webTimes->setProperty("kept", 7);
    webTimes->close();
    QVERIFY(!webTimes->isVisible());
    Item(w.get(), "TONET")->trigger();
    QCOMPARE(w->findChildren<WebTimesWindow*>().size(), 1);
    QCOMPARE(Child<WebTimesWindow>(w.get(), "Form3"), webTimes);
    QVERIFY(webTimes->isVisible());
    QCOMPARE(webTimes->property("kept").toInt(), 7);
    webTimes->close();
  }

  // Only the left button drags the window. A right-button press, move and release leaves the
  // position unchanged.
  void draggingTheWindowByItsLabels() {
    auto w = Start();
    w->move(100, 100);
    QTRY_COMPARE(w->pos(), QPoint(100, 100));
    auto* sunday = Child<QLabel>(w.get(), "Sunday");
    const QPoint g = sunday->mapToGlobal(QPoint(10, 10));
    SendMouse(sunday, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, g);
    SendMouse(sunday, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, g + QPoint(40, 30));
    SendMouse(sunday, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, g + QPoint(40, 30));
    QCOMPARE(w->pos(), QPoint(100, 100));

    // The left button carries the window, from a label and from the picture.
    struct Row {
      const char* name;
      QPoint by;
    };
    // Each drag must move the window by exactly the mouse's offset. The start point is taken from
    // the window's position before each row, so the offsets add up over the rows.
    const Row rows[] = {{"HDay7", {25, -10}}, {"Parashat", {-5, 20}}, {"CalBG", {30, 40}}, {"RR", {-50, -50}}};
    for (const Row& row : rows) {
      QWidget* from = Child<QWidget>(w.get(), row.name);
      const QPoint start = w->pos();
      const QPoint at = from->mapToGlobal(QPoint(20, 8));
      SendMouse(from, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
      SendMouse(from, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at + row.by);
      SendMouse(from, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at + row.by);
      QVERIFY2(w->pos() == start + row.by, row.name);
    }

    // After a drag the week buttons and the day hint still answer.
    Child<QToolButton>(w.get(), "BNext")->click();
    QCOMPARE(w->CurrentWeek(), 1);
    auto* saturday = Child<QLabel>(w.get(), "HDay7");
    Hover(saturday);
    QCOMPARE(TextColor(saturday), QColor(Qt::yellow));
    QVERIFY(!saturday->toolTip().isEmpty());
    Leave(saturday);
    QToolTip::hideText();
  }

  void exportsAYearTableToTheChosenName() {
    auto w = Start();
    QString proposed;
    {
      // Records the name the save dialog proposes, then answers with a .txt name. The count
      // confirms the dialog opened once.
      DialogAnswers<QFileDialog> save([&](QFileDialog* d) {
        proposed = d->selectedFiles().value(0);
        ChooseFile(d, folder_ / "לוח שלי.txt");
      });
      Item(w.get(), "N16")->trigger();
      QCOMPARE(save.count, 1);
    }
    // The proposed file name is the table name plus the year, without an extension.
    QVERIFY2(proposed.endsWith(QStringLiteral("/לוח תשפו")), qPrintable(proposed));
    // The extension the settings ask for follows the one typed.
    const std::filesystem::path file = folder_ / "לוח שלי.txt.Xlsx";
    QCOMPARE(errors_, QStringList());
    QVERIFY(std::filesystem::file_size(file) > 10000);
    QCOMPARE(opened_, std::vector<std::filesystem::path>{file});
    // The override cursor set while exporting must be removed again when the export ends.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  // With DOCSV checked, an export asks a CSV options dialog after the file dialog and writes the
  // typed name plus ".CSV".
  void csvExportAsksItsQuestionsOnce() {
    auto w = Start();
    Item(w.get(), "DOCSV")->trigger();
    QVERIFY(Item(w.get(), "DOCSV")->isChecked());
    const std::filesystem::path csv = folder_ / "לוח.xlsx.CSV";

    // Cancelled questions write nothing and open nothing.
    {
      DialogAnswers<QFileDialog> save([&](QFileDialog* d) { ChooseFile(d, folder_ / "לוח.xlsx"); });
      // Rejecting the options dialog stops the export after the name is chosen. No file is written
      // and nothing is opened.
      DialogAnswers<CsvOptionsDialog> questions([](CsvOptionsDialog* d) { d->reject(); });
      Item(w.get(), "N14")->trigger();
      QCOMPARE(questions.count, 1);
    }
    QVERIFY(!std::filesystem::exists(csv));
    QVERIFY(opened_.empty());

    // While one export waits for its answers, another command starts nothing.
    {
      DialogAnswers<QFileDialog> save([&](QFileDialog* d) { ChooseFile(d, folder_ / "לוח.xlsx"); });
      QCursor duringQuestions;
      // A second command triggered while the options dialog waits must open no second file dialog,
      // which save.count of 1 confirms. The cursor during the dialog is the normal arrow.
      DialogAnswers<CsvOptionsDialog> questions([&](CsvOptionsDialog* d) {
        Item(w.get(), "N16")->trigger();
        duringQuestions = *QGuiApplication::overrideCursor();
        // Choosing index 1 in the encoding list makes the file code page 1255. The header must
        // begin the file with no byte-order mark before it.
        Child<QComboBox>(d, "encoding")->setCurrentIndex(1);
        d->accept();
      });
      Item(w.get(), "N15")->trigger();
      QCOMPARE(save.count, 1);
      QCOMPARE(questions.count, 1);
      QCOMPARE(duringQuestions.shape(), Qt::ArrowCursor);
    }
    QCOMPARE(errors_, QStringList());
    QCOMPARE(opened_, std::vector<std::filesystem::path>{csv});
    std::ifstream in(csv, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // rfind with position 0 can match only at the start, so the check is equal to 0 only if the
    // file begins with these bytes.
    QVERIFY(bytes.rfind(Utf8ToCp1255("תאריך,תאריך עברי מלא,Day,"), 0) == 0);  // code page 1255, no mark
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  // Each reckoning command writes its own table. This is shown by a column title only that table
  // has and by its exact column count.
  void eachReckoningCommandWritesItsOwnTable() {
    auto w = Start();
    Item(w.get(), "DOCSV")->trigger();
    // A title only that table has, and its column count.
    const struct {
      const char* item;
      const char* title;
      int columns;
    } rows[] = {
        {"N22", "\"מוצ\"\"ש 30 מישורי\"", 85}, {"N21", "\"עה\"\"ש 90 קבוע\"", 75},
        {"N19", "\"עה\"\"ש 72 זמני\"", 75},     {"N17", "\"שקיעה חזו\"\"א\"", 84},
        {"N18", "\"צאה\"\"כ 7.0833\"", 79},     {"N20", "\"צאה\"\"כ 4.9\"", 83},
    };
    for (const auto& row : rows) {
      const std::filesystem::path file = folder_ / (std::string(row.item) + ".CSV");
      {
        DialogAnswers<QFileDialog> save([&](QFileDialog* d) { ChooseFile(d, folder_ / row.item); });
        DialogAnswers<CsvOptionsDialog> questions([](CsvOptionsDialog* d) { d->accept(); });
        Item(w.get(), row.item)->trigger();
        QCOMPARE(questions.count, 1);
      }
      std::ifstream in(file, std::ios::binary);
      std::string header;
      std::getline(in, header);
      QVERIFY2(header.find("," + std::string(row.title) + ",") != std::string::npos, row.item);
      // Since no title holds a comma, the column count is the header's comma count plus one. For
      // example, 85 columns means 84 commas.
      QCOMPARE(std::count(header.begin(), header.end(), ','), row.columns - 1);  // no title holds a comma
    }
    QCOMPARE(errors_, QStringList());
    QCOMPARE(opened_.size(), std::size(rows));
  }

  void aFailedExportIsShownAndOpensNothing() {
    auto w = Start();
    {
      // The chosen path lies inside a folder the test never creates, so writing fails.
      DialogAnswers<QFileDialog> save([&](QFileDialog* d) { ChooseFile(d, folder_ / "אין" / "לוח"); });
      Item(w.get(), "N15")->trigger();
    }
    QCOMPARE(errors_.size(), 1);
    // The error names the failed path with the appended .Xlsx. Nothing is opened, and the busy
    // cursor is still removed.
    QVERIFY2(errors_[0].contains(QStringLiteral("אין/לוח.Xlsx")), qPrintable(errors_[0]));
    QVERIFY(opened_.empty());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  // Without a selected place, every command that writes the place's times
  // says so as the week does, and asks for no file name.
  void everyCommandThatNeedsAPlaceSaysSo() {
    auto w = Start();
    Child<QComboBox>(w.get(), "COfek")->setCurrentIndex(-1);
    // Cleared so that each trigger's check sees only the messages from that one command.
    errors_.clear();
    DialogAnswers<QFileDialog> save([](QFileDialog* d) { d->reject(); });
    const char* const items[] = {"N16", "N22", "N14", "N21", "N19", "N17", "N15", "N18", "N20", "N24", "N11"};
    for (const char* item : items) {
      errors_.clear();
      Item(w.get(), item)->trigger();
      QVERIFY2(errors_ == QStringList{QString::fromUtf8(NoPlaceSelectedError().what())}, item);
    }
    QCOMPARE(save.count, 0);
    QVERIFY(opened_.empty());
  }

  // The floating buttons' menus open at a point under each button, offset from the client area's
  // left edge and scaled with the zoom.
  void menusOpenUnderTheirButtonsAtEveryZoom() {
    auto w = Start();
    w->move(40, 30);
    QTRY_COMPARE(w->frameGeometry().topLeft(), QPoint(40, 30));
    auto* buttons = Child<FloatingButtons>(w.get(), "FBTN");
    QCOMPARE(buttons->Button(0)->Menu(), w->MoreActionsMenu());
    QCOMPARE(buttons->Button(1)->Menu(), w->SettingsMenu());
    // mapToGlobal of (0, 0) gives the client area's left edge, inside the window frame, which is
    // what the offsets are measured from.
    const int left = w->mapToGlobal(QPoint(0, 0)).x();  // inside the frame
    auto under = [&](int item) {
      FloatingButton* b = buttons->Button(item);
      return b->mapToGlobal(QPoint(0, b->height())).y();
    };
    // At 100% the offsets are 275 and 635. At 150% they become 275 × 1.5 = 412.5 → 413 and 635 ×
    // 1.5 = 952.5 → 953.
    QCOMPARE(buttons->Button(0)->PopupPoint(), QPoint(left + 275, under(0)));
    QCOMPARE(buttons->Button(1)->PopupPoint(), QPoint(left + 635, under(1)));
    // The button's bottom lies at least 25 pixels below the frame top at 100%, and at least 38 at
    // 150% (25 × 1.5 = 37.5, rounded up).
    QVERIFY(under(0) >= 30 + 25);
    Item(w.get(), "d2")->trigger();
    // The window grew and stays on the screen.
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    const int zoomedLeft = w->mapToGlobal(QPoint(0, 0)).x();
    QCOMPARE(buttons->Button(0)->PopupPoint(), QPoint(zoomedLeft + 413, under(0)));
    QCOMPARE(buttons->Button(1)->PopupPoint(), QPoint(zoomedLeft + 953, under(1)));
    QVERIFY(under(0) >= w->frameGeometry().top() + 38);
    QVERIFY(qAbs(buttons->Button(0)->geometry().center().x() - (810 - 75)) <= 1);

    // The MenuOpening signal fires once per click and carries the same popup point that PopupPoint
    // returns.
    QSignalSpy opening(buttons->Button(1), &FloatingButton::MenuOpening);
    QTest::mouseClick(buttons->Button(1), Qt::LeftButton);
    QTRY_VERIFY(w->SettingsMenu()->isVisible());
    QCOMPARE(opening.size(), 1);
    QCOMPARE(opening.at(0).at(0).toPoint(), QPoint(zoomedLeft + 953, under(1)));
    w->SettingsMenu()->hide();
  }
};

}  // namespace tov

// QTEST_MAIN creates the QApplication and runs every private slot in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tov::MainWindowTest)
#include "main_window_qtest.moc"
