// Windows on a screen of a given size: the zoom keeps the main window on it,
// the lists drop down under their boxes, the places editor opens over the
// main window.
#include <stdlib.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/core/settings_file.h"
#include "app/ui/error_box.h"
#include "app/ui/main_window.h"
#include "app/ui/places_editor.h"
#include "app/ui/screen_fit.h"
#include "platform/program_files.h"
#include "window_test_support.h"

namespace tov {

constexpr QRect kScreen(0, 0, 1400, 1050);

class ScreenFitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;

  static QRect Area(QWidget* w) { return w->screen()->availableGeometry(); }

private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    SetProgramFolder(folder_->path().toStdString());
    SetErrorSinkForTesting([](const QString& text) { QFAIL(qPrintable(text)); });
  }
  void cleanup() {
    SetErrorSinkForTesting({});
    folder_.reset();
  }

  void theScreenIsTheGivenOne() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kScreen); }

  void fitOnScreen() {
    const QRect area(100, 30, 1400, 1000);  // a second screen, a panel above
    struct Row {
      const char* name;
      QRect frame;
      QPoint expected;
    };
    const Row rows[] = {
        {"inside stays", {200, 100, 1080, 826}, {200, 100}},
        {"past the right edge moves left", {400, 100, 1350, 900}, {150, 100}},
        {"past the bottom moves up", {200, 300, 1080, 826}, {200, 204}},
        {"past the left and top moves right and down", {-50, 0, 500, 400}, {100, 30}},
        {"as large as the area fills it", {300, 300, 1400, 1000}, {100, 30}},
        {"wider: its right edge on the area's", {0, 100, 1620, 800}, {-120, 100}},
        {"taller: its top on the area's", {200, 500, 1000, 1240}, {200, 30}},
        {"larger both ways: the top-right corner", {0, 0, 2160, 1652}, {-660, 30}},
    };
    for (const Row& row : rows) QVERIFY2(FitOnScreen(row.frame, area) == row.expected, row.name);
    // Centred over a window near the edge, kept on the area.
    QCOMPARE(CentreOver(QSize(400, 300), QRect(100, 30, 200, 100), area), QPoint(100, 30));
    QCOMPARE(CentreOver(QSize(400, 300), QRect(600, 400, 200, 200), area), QPoint(500, 350));
  }

  // A day's hint goes where it covers none of the week's texts: beside the
  // window where the screen has room, else in a gap of the week, else where it
  // covers the least, its own row's texts first; its top with the day's as far
  // as the screen lets it be.
  // Worked out by hand over a week of seven rows in a window of 974 x 764.
  void hintsGoWhereTheyCoverNoText() {
    const auto week = [](QRect frame) {
      const int l = frame.left();
      std::vector<QRect> texts;
      for (int row = 0; row < 7; ++row) {
        const int top = 200 + 60 * row;
        for (const QRect& t : {QRect(l + 60, top, 70, 40),    // the civil date
                               QRect(l + 150, top, 110, 40),  // sunrise .. sunset
                               QRect(l + 280, top, 120, 20),  // the Talmud page
                               QRect(l + 650, top, 110, 40),  // the Shema and prayer times
                               QRect(l + 800, top, 50, 40),   // the weekday
                               QRect(l + 860, top, 60, 40)})  // the Hebrew day
          texts.push_back(t);
      }
      texts.push_back(QRect(l + 480, 560, 40, 20));  // the portion, in the middle of the Sabbath's row
      return texts;
    };
    const QRect wide(0, 0, 1366, 768), small(0, 0, 1024, 768), underPanel(0, 27, 1366, 741);
    const QRect centredOnWide(196, 2, 974, 764), rightOnWide(392, 2, 974, 764), onSmall(25, 2, 974, 764);
    // Holiday texts in the week's gap: Monday's, and Thursday's.
    const std::vector<QRect> holidays{{600, 262, 40, 16}, {400, 442, 60, 16}};
    struct Row {
      const char* name;
      QSize hint;
      QRect window, area;
      QPoint expected;
      std::vector<QRect> more;  // texts besides the week's, across from the window's left
    };
    const Row rows[] = {
        {"room right of the window", {186, 600}, centredOnWide, wide, {1170, 168}, {}},
        {"room left of the window only", {186, 600}, rightOnWide, wide, {206, 168}, {}},
        {"a panel above, a taller hint", {186, 720}, centredOnWide, underPanel, {1170, 48}, {}},
        {"taller than the screen: from its top", {186, 800}, centredOnWide, wide, {1170, 0}, {}},
        {"no room beside the window: the week's gap nearest the day", {186, 300}, onSmall, small, {489, 260}, {}},
        {"nowhere free: over the least, the portion", {186, 600}, onSmall, small, {489, 168}, {}},
        {"nowhere free: the day's row before the others", {186, 600}, onSmall, small, {439, 168}, holidays},
    };
    for (const Row& row : rows) {
      std::vector<QRect> texts = week(row.window);
      for (const QRect& t : row.more) texts.push_back(t.translated(row.window.left(), 0));
      const QRect day(row.window.left() + 860, 260, 60, 40);  // Monday
      const QPoint at = PlaceDayHint(row.hint, day, row.window, texts, row.area);
      QVERIFY2(at == row.expected, qPrintable(QString("%1: %2,%3").arg(row.name).arg(at.x()).arg(at.y())));
      QVERIFY2(row.area.contains(QRect(at, row.hint)) || row.hint.height() > row.area.height(), row.name);
    }
  }

  void zoomKeepsTheMainWindowOnTheScreen() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(Area(&w).contains(w.frameGeometry()));
    // Centred at start (within the frame's width, unknown before the first showing).
    QVERIFY((w.frameGeometry().center() - Area(&w).center()).manhattanLength() <= 4);

    // Near the right edge, the window grows by 125 % and moves left to stay on the screen.
    w.move(300, 10);
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(300, 10));
    Item(&w, "N1251")->trigger();
    QCOMPARE(w.size(), QSize(1350, 1033));
    QVERIFY(Area(&w).contains(w.frameGeometry()));
    QCOMPARE(w.frameGeometry().right(), Area(&w).right());

    // 150 % and 200 % are larger than the screen: the window stays at 125 %,
    // and a line says so; the setting keeps the zoom chosen.
    auto* note = w.findChild<QLabel*>(QStringLiteral("ZoomNote"));
    QVERIFY(note != nullptr && note->isHidden());
    for (const char* item : {"d2", "d1"}) {
      Item(&w, item)->trigger();
      QCOMPARE(w.size(), QSize(1350, 1033));
      QVERIFY(Area(&w).contains(w.frameGeometry()));
      QVERIFY(note->isVisible());
      QVERIFY2(note->text().contains(QStringLiteral("125%")), qPrintable(note->text()));
    }
    QCOMPARE(int(w.ZoomPercent()), 200);

    // Back to 100 %: all of it on the screen again, and no line.
    Item(&w, "N9")->trigger();
    QCOMPARE(w.size(), QSize(1080, 826));
    QVERIFY(Area(&w).contains(w.frameGeometry()));
    QVERIFY(note->isHidden());
  }

  void aSavedZoomLargerThanTheScreenStartsAtTheLargestThatFits() {
    TSettingsRec rec;
    rec.Zoom = 150;
    rec.PlaceIndex = 37;
    WriteSettingsFile(rec);
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.size(), QSize(1350, 1033));
    QVERIFY(Area(&w).contains(w.frameGeometry()));
    QCOMPARE(int(w.ZoomPercent()), 150);
  }

  void submenusFollowTheZoom() {
    MainWindow w;
    w.show();
    Item(&w, "d2")->trigger();
    const int pixels = w.MoreActionsMenu()->font().pixelSize();
    QVERIFY(pixels > 15);
    for (const char* name : {"N13", "N26", "N1", "N38"}) {
      auto* submenu = w.findChild<QMenu*>(QLatin1String(name));
      QVERIFY2(submenu != nullptr, name);
      QVERIFY2(submenu->font().pixelSize() == pixels, name);
    }
  }

  void listsDropDown32RowsUnderTheirBox() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (const char* name : {"COfek", "HYear"}) {
      auto* list = w.findChild<QComboBox*>(QLatin1String(name));
      list->showPopup();
      QAbstractItemView* view = list->view();
      QWidget* popup = view->window();
      QTRY_VERIFY(popup->isVisible());
      const int rowHeight = view->sizeHintForRow(0);
      QVERIFY2(view->viewport()->height() / rowHeight == 32, name);
      QVERIFY2(popup->geometry().top() >= list->mapToGlobal(QPoint(0, list->height())).y() - 1, name);
      QVERIFY2(popup->geometry().top() <= list->mapToGlobal(QPoint(0, list->height())).y() + 4, name);
      list->hidePopup();
    }
  }

  void placesEditorOpensOverTheMainWindow() {
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Item(&w, "N5")->trigger();
    auto* editor = w.findChild<PlacesEditor*>();
    QVERIFY(editor != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(qAbs(editor->frameGeometry().center().x() - w.frameGeometry().center().x()) <= 1);
    QVERIFY(qAbs(editor->frameGeometry().center().y() - w.frameGeometry().center().y()) <= 1);
    QVERIFY(Area(editor).contains(editor->frameGeometry()));

    // Over a window near the bottom-right corner, and taller than the screen: all of it on the screen.
    editor->hide();
    w.move(600, 500);
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(600, 500));
    editor->resize(editor->width(), 1500);
    Item(&w, "N5")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QVERIFY(Area(editor).contains(editor->frameGeometry()));
    QCOMPARE(editor->frameGeometry().right(), Area(editor).right());
    editor->hide();
  }
};

}  // namespace tov

int main(int argc, char** argv) {
  // An offscreen screen of the size a user's desktop has.
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(QStringLiteral(R"({"screens": [{"name": "desk", "x": %1, "y": %2, "width": %3, "height": %4,
                                 "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})")
                 .arg(tov::kScreen.x())
                 .arg(tov::kScreen.y())
                 .arg(tov::kScreen.width())
                 .arg(tov::kScreen.height())
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  tov::ScreenFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_qtest.moc"
