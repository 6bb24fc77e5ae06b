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
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/ui/about_panel.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/main_window.h"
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

  // The main window, larger than the screen at 100 %, is laid out smaller
  // to fit, a line saying so; any zoom chosen stays on the screen, its menu
  // buttons in sight.
  void theMainWindowFitsAtEveryZoom() {
    owner_.reset();
    auto w = Start();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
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
