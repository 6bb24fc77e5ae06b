// The program's windows and its dialogs on a screen of 1024 x 768: all of
// each on the screen, its buttons in sight, and the windows opened over the
// window that owns them.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/ui/about_panel.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/main_window.h"
#include "app/ui/screen_fit.h"
#include "dialog_answers.h"
#include "program_windows.h"
#include "platform/text.h"
#include "window_test_support.h"

namespace tov {

class SmallScreenTest : public WindowTest {
  Q_OBJECT

  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // Shown with nothing of it cut off by what holds it.
  static bool WhollyInSight(const QWidget* w) { return w->isVisible() && w->visibleRegion() == QRegion(w->rect()); }

  // The window lies on the screen and every button in it is in sight (but
  // those of a part that scrolls).
  static void ExpectFits(QWidget* window, const char* name) {
    QVERIFY2(Area().contains(window->frameGeometry()), name);
    const auto buttons = window->findChildren<QAbstractButton*>();
    QVERIFY2(!buttons.isEmpty(), name);
    for (QAbstractButton* b : buttons) {
      bool scrolls = false;
      for (QWidget* p = b->parentWidget(); p != window; p = p->parentWidget())
        scrolls = scrolls || qobject_cast<QScrollArea*>(p) != nullptr;
      if (!scrolls && b->isVisibleTo(window))
        QVERIFY2(WhollyInSight(b), qPrintable(QString(name) + ": " + b->objectName() + " " + b->text()));
    }
  }

  // Centred over the owner as far as the screen lets it be.
  static void ExpectCentredOver(const QWidget* window, const QWidget* owner, const char* name) {
    const QRect frame = window->frameGeometry();
    const QPoint centred = owner->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    const QPoint expected(std::clamp(centred.x(), Area().left(), Area().right() + 1 - frame.width()),
                          std::clamp(centred.y(), Area().top(), Area().bottom() + 1 - frame.height()));
    QVERIFY2((frame.topLeft() - expected).manhattanLength() <= 2,
             qPrintable(QString("%1 at %2,%3, not %4,%5").arg(name).arg(frame.x()).arg(frame.y()).arg(expected.x()).arg(expected.y())));
  }

  // The owner the windows open over: the main window as it stands on this screen.
  std::unique_ptr<QWidget> owner_;

private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
  }
  void init() {
    QVERIFY(BeginTest("tovanor-small", EncodeDate(2025, 9, 24) + 0.4));
    owner_ = std::make_unique<QWidget>();
    owner_->setLayoutDirection(Qt::RightToLeft);
    owner_->setGeometry(40, 30, 900, 640);
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
  }
  void cleanup() {
    owner_.reset();
    EndTest();
  }

  // Where each window goes on the screens of a window manager: its own area
  // no larger than the available area less the frame, the frame centred over
  // the owner's and all of it on the screen. Worked out by hand from the
  // frames openbox draws (a title bar of 20, borders of 1, a bottom of 5 where
  // the window can be resized) and from a thicker one.
  void windowsArePlacedByTheAreaLessTheFrame() {
    const QRect wide(0, 0, 1366, 768), small(0, 0, 1024, 768), underPanel(0, 27, 1366, 741);
    const QMargins resizable(1, 20, 1, 5), fixed(1, 20, 1, 1), thick(4, 30, 4, 4), none;
    const QRect mainOnWide(196, 2, 974, 764), mainOnSmall(25, 2, 974, 764);  // frames of the main window at 90 %
    struct Row {
      const char* name;
      QSize size;
      QRect over, area;
      QMargins frame;
      QRect expected;
    };
    const Row rows[] = {
        {"web times, 1366", {1617, 823}, wide, wide, resizable, {1, 20, 1364, 743}},
        {"web times, 1024", {1617, 823}, small, small, resizable, {1, 20, 1022, 743}},
        {"web times, a thicker frame", {1617, 823}, small, small, thick, {4, 30, 1016, 734}},
        {"web times, a panel above", {1617, 823}, underPanel, underPanel, resizable, {1, 47, 1364, 716}},
        {"grid styles in two columns, 1024", {869, 1000}, mainOnSmall, small, resizable, {77, 20, 869, 743}},
        {"places editor, 1024", {1236, 633}, mainOnSmall, small, resizable, {1, 75, 1022, 633}},
        {"places editor, 1366", {1236, 633}, mainOnWide, wide, resizable, {65, 75, 1236, 633}},
        {"column set, 1366", {1000, 675}, mainOnWide, wide, fixed, {183, 56, 1000, 675}},
        {"column set over a window at the edge", {1000, 675}, {900, 300, 466, 468}, wide, fixed, {365, 92, 1000, 675}},
        {"a dialog without a window manager", {360, 138}, small, small, none, {332, 315, 360, 138}},
    };
    for (const Row& row : rows) {
      const QRect placed = PlaceWindow(row.size, row.over, row.area, row.frame);
      QVERIFY2(placed == row.expected, qPrintable(QString("%1: %2,%3 %4x%5").arg(row.name).arg(placed.x()).arg(placed.y())
                                                      .arg(placed.width()).arg(placed.height())));
      QVERIFY2(row.area.contains(placed.marginsAdded(row.frame)), row.name);
    }
  }

  // The zoom the main window is lowered to is the one rule's, at start as
  // after a zoom is chosen: the largest that leaves room for the frame.
  void theLoweredZoomLeavesRoomForTheFrame() {
    struct Row {
      const char* name;
      int wanted;
      QSize room;  // the available area less the frame
      int expected;
    };
    const Row rows[] = {
        {"1366 x 768, openbox", 100, QSize(1366, 768).shrunkBy({1, 20, 1, 1}), 90},
        {"1024 x 768, openbox", 100, QSize(1024, 768).shrunkBy({1, 20, 1, 1}), 90},
        {"1024 x 768, no frame", 100, {1024, 768}, 92},
        {"a thicker frame", 125, QSize(1366, 768).shrunkBy({4, 30, 4, 4}), 88},
        {"room for 100 %", 100, {1400, 1050}, 100},
        {"150 % lowered to 125 %", 150, {1400, 1050}, 125},
        {"200 % lowered to 125 %", 200, {1400, 1050}, 125},
        {"a tiny screen", 100, {640, 480}, 58},
        {"never below half", 100, {400, 300}, 50},
    };
    for (const Row& row : rows) QVERIFY2(MainWindow::ZoomThatFits(row.wanted, row.room) == row.expected, row.name);
  }

  // The main window, larger than the screen at 100 %, is laid out smaller
  // to fit, a line saying so; any zoom chosen stays on the screen, its menu
  // buttons in sight.
  void theMainWindowFitsAtEveryZoom() {
    owner_.reset();
    auto w = Start();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    ExpectFits(w.get(), "at start");
    const QSize atStart = w->size();
    auto* note = Child<QLabel>(w.get(), "ZoomNote");
    for (const char* item : {"N9", "N1251", "d2", "d1"}) {
      Item(w.get(), item)->trigger();
      ExpectFits(w.get(), item);
      QVERIFY2(w->width() < 1024 && w->height() < 768, item);
      QVERIFY2(note->isVisible() && note->text().contains(QStringLiteral("%")), item);
      for (const char* button : {"FBTN0", "FBTN1", "BNext", "BPrev"})
        QVERIFY2(WhollyInSight(Child<QWidget>(w.get(), button)), button);
    }
    QCOMPARE(int(w->ZoomPercent()), 200);  // the setting keeps the zoom chosen
    Item(w.get(), "N9")->trigger();
    QCOMPARE(w->size(), atStart);
  }

  // No room beside a window that fills the screen: each day's hint stands in
  // the week, over none of the civil dates and none of its own row's texts.
  void aDaysHintLeavesTheDatesAndItsRowInSight() {
    owner_.reset();
    auto w = Start();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QWidget* page = Child<QWidget>(w.get(), "page");
    const auto inked = [page](const char* line, int row) {
      return Inked(Child<QWidget>(page, (std::string(line) + std::to_string(row)).c_str()));
    };
    for (int row = 1; row <= 7; ++row) {
      Hover(Child<QLabel>(page, ("HDay" + std::to_string(row)).c_str()));
      QWidget* tip = nullptr;
      QTRY_VERIFY((tip = VisibleTip()) != nullptr);
      const QRect hint = tip->frameGeometry();
      QVERIFY(Area().contains(hint));
      for (int other = 1; other <= 7; ++other)
        QVERIFY2(!hint.intersects(inked("GDay", other)), qPrintable(QString("day %1, date %2").arg(row).arg(other)));
      for (const char* line : {"HDay", "Omer", "DY", "Hol", "RH", "KSMGA", "KSGRA", "STMGA", "STGRA", "Netz", "MG", "Plag",
                               "Sunset"})
        QVERIFY2(!hint.intersects(inked(line, row)), qPrintable(QString("day %1, %2").arg(row).arg(line)));
      QToolTip::hideText();
      QTRY_VERIFY(VisibleTip() == nullptr);
    }
  }

  void thePlacesEditorShowsEveryColumn() {
    PlacesEditor w(owner_.get());
    w.FillList(DefaultPlaces());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ExpectFits(&w, "places editor");
    ExpectCentredOver(&w, owner_.get(), "places editor");
    // Every column, the place names (the last) among them, without scrolling sideways.
    QCOMPARE(w.List()->horizontalScrollBar()->maximum(), 0);
    for (QLabel* note : w.findChildren<QLabel*>()) QVERIFY(WhollyInSight(note));
  }

  void theColumnSetWindowOpensOverItsOwner() {
    ColumnSetWindow w([] { return SamplePlace{DefaultPlaces()[0], 0}; }, owner_.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ExpectFits(&w, "column set");
    ExpectCentredOver(&w, owner_.get(), "column set");
    // Again after the owner moved, over its new place.
    w.hide();
    owner_->move(100, 60);
    w.show();
    ExpectCentredOver(&w, owner_.get(), "column set");
  }

  void theGridStylesWindowKeepsItsButtonsAndScrolls() {
    GridStylesWindow w(owner_.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ExpectFits(&w, "grid styles");
    ExpectCentredOver(&w, owner_.get(), "grid styles");
    // The groups stand in as many columns as fit: up and down only.
    auto* scroll = Child<QScrollArea>(&w, "pageScroll");
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // A control below the fold is brought into sight when it takes the focus.
    QLineEdit* last = Child<QLineEdit>(&w, "OFN");
    last->setFocus(Qt::TabFocusReason);
    scroll->ensureWidgetVisible(last);
    QVERIFY(WhollyInSight(last));
  }

  void theWebTimesWindowFitsAlsoWhileFetching() {
    WebTimesWindow w(owner_.get());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ExpectFits(&w, "web times");
    // The progress line of a fetch stands in the same row.
    Child<QWidget>(&w, "FetchProgress")->show();
    QVERIFY(w.minimumSizeHint().width() <= Area().width());
  }

  void theAboutPanelLiesInItsWindow() {
    QWidget window;
    window.resize(Area().size());
    AboutPanel panel(&window);
    window.show();
    panel.Toggle();
    QVERIFY(window.rect().contains(panel.geometry()));
    QVERIFY(WhollyInSight(panel.CloseButton()));
  }

  void theDialogsFit() {
    std::vector<ProgramDialog> dialogs = ProgramDialogs();
    // An error naming a long path wraps it.
    const std::string longPath =
        "/home/user/" + std::string(12, 'x') + "/" + std::string(150, 'y') + "/לוח תשפ\"ו.Xlsx";
    dialogs.push_back({"error with a long path", [&] {
                         ShowErrorBox(owner_.get(), "לא ניתן לשמור את הקובץ " + QString::fromStdString(QuotedName(longPath)) +
                                                        ": התיקייה אינה קיימת. יש לבחור תיקייה קיימת (No such file or directory)");
                       }});
    SetErrorSinkForTesting({});  // the box itself
    for (const ProgramDialog& row : dialogs) {
      bool seen = false;
      WhenModal([&](QWidget* d) {
        seen = true;
        ExpectFits(d, row.Name);
        static_cast<QDialog*>(d)->reject();
      });
      row.Open();
      QVERIFY2(seen, row.Name);
    }
  }
};

}  // namespace tov

int main(int argc, char** argv) {
  // A screen of 1024 x 768 whatever the environment says.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TOV_SOURCE_DIR "/tests/app/ui/data/screen-1024x768.json");
  QApplication app(argc, argv);
  tov::SmallScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "small_screen_qtest.moc"
