#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <optional>
#include <vector>

#include "app/ui/about_panel.h"
#include "app/ui/floating_buttons.h"
#include "app/ui/magnifier.h"
#include "app/ui/window_drag.h"
#include "window_test_support.h"

namespace tov {
namespace {

// A top-level window of the main window's size at a given point.
std::unique_ptr<QWidget> ShownWindow(QPoint at, QSize size = QSize(1080, 826)) {
  auto w = std::make_unique<QWidget>();
  w->setLayoutDirection(Qt::RightToLeft);
  w->resize(size);
  w->move(at);
  w->show();
  if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
  return w;
}

}  // namespace

class ChromeTest : public QObject {
  Q_OBJECT

private slots:
  void menuPointsFollowTheWindow() {
    // The buttons compute the point from where the window is at the moment of the click.
    auto window = ShownWindow({0, 0});
    QMenu more, settings;
    more.addAction(QStringLiteral("א"));
    settings.addAction(QStringLiteral("ב"));
    FloatingButtons buttons(window.get(), &more, &settings);
    window->move(140, 90);
    QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(140, 90));
    // The menus open at the offsets across and under their buttons.
    const int left = window->mapToGlobal(QPoint(0, 0)).x();
    const int under = buttons.Button(0)->mapToGlobal(QPoint(0, buttons.Button(0)->height())).y();
    QVERIFY(under > 115);
    QCOMPARE(buttons.Button(0)->PopupPoint(), QPoint(left + 275, under));
    QCOMPARE(buttons.Button(1)->PopupPoint(), QPoint(left + 635, under));

    QSignalSpy opening(buttons.Button(1), &FloatingButton::MenuOpening);
    QTest::mouseClick(buttons.Button(1), Qt::LeftButton);
    QCOMPARE(opening.count(), 1);
    QCOMPARE(opening.at(0).at(0).toPoint(), QPoint(left + 635, under));
    QTRY_VERIFY(settings.isVisible());
    QVERIFY(!more.isVisible());
    settings.hide();
  }

  void buttonsSitAroundTheCentre() {
    auto window = ShownWindow({0, 0});
    QMenu more, settings;
    FloatingButtons buttons(window.get(), &more, &settings);
    const FloatingButton* b0 = buttons.Button(0);
    const FloatingButton* b1 = buttons.Button(1);
    QCOMPARE(b0->Caption(), QStringLiteral("פעולות נוספות"));
    QCOMPARE(b1->Caption(), QStringLiteral("הגדרות"));
    QVERIFY(qAbs(b0->geometry().center().x() - (540 - 50)) <= 1);
    QVERIFY(qAbs(b1->geometry().center().x() - (540 + 62)) <= 1);
    QVERIFY(b0->geometry().right() < b1->geometry().left());  // side by side, not overlapping
    QCOMPARE(b0->geometry().top(), 13);

    // They stay centred when the window grows with the zoom.
    window->setFixedSize(2160, 1652);
    buttons.SetZoom(200);
    QVERIFY(qAbs(b0->geometry().center().x() - (1080 - 100)) <= 1);
    QVERIFY(qAbs(b1->geometry().center().x() - (1080 + 124)) <= 1);
    QVERIFY(b0->geometry().right() < b1->geometry().left());
  }

  void leftDragMovesTheWindowRightPressDoesNot() {
    auto window = ShownWindow({100, 100});
    auto* label = new QLabel(QStringLiteral("ראשון"), window.get());
    label->setGeometry(851, 228, 69, 56);
    label->show();
    WindowDragger dragger;
    dragger.Register(label);
    const QPoint g = label->mapToGlobal(QPoint(10, 10));

    SendMouse(label, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, g);
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, g + QPoint(40, 30));
    SendMouse(label, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, g + QPoint(40, 30));
    QCOMPARE(window->pos(), QPoint(100, 100));
    QVERIFY(!dragger.Following());

    // A click, and a press that barely moves, move nothing; the mouse
    // carries nothing after them.
    SendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, g);
    QVERIFY(!dragger.Following());
    SendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, g);
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, g + QPoint(60, 40));
    QCOMPARE(window->pos(), QPoint(100, 100));
    SendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, g);
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(2, 1));
    QVERIFY(!dragger.Following());
    QCOMPARE(window->pos(), QPoint(100, 100));

    SendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(15, 5));
    QVERIFY(dragger.Following());
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(30, -20));
    QCOMPARE(window->pos(), QPoint(130, 80));
    SendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, g + QPoint(30, -20));
    QVERIFY(!dragger.Following());
    // After the release the mouse no longer carries the window.
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, g + QPoint(90, 90));
    QCOMPARE(window->pos(), QPoint(130, 80));
  }

  // However the press, the moves and the release come (together, as a
  // touchpad's tap-and-drag delivers them, or in many small steps), the
  // window moves by as much as the mouse did and stays where the release
  // left it; the screen's edges hold it back as a desktop's own moves do.
  void aDragMovesTheWindowByTheMouseAndEndsOnRelease() {
    struct Row {
      const char* name;
      std::vector<QPoint> steps;  // the mouse's way from the press, each step from the last
      std::optional<QPoint> held = {};  // where the screen stops the window, if it does
    };
    // The window, 1080 x 826 at 300,200 on a screen of 3840 x 2160, keeps its
    // top on the screen and 80 pixels of itself on it sideways, its frame's.
    const int frameWidth = ShownWindow({300, 200})->frameGeometry().width();
    const Row rows[] = {
        {"a burst of one move", {{30, 20}}},
        {"one move back up and left", {{-30, -20}}},
        {"slow: ten steps of 10,6", std::vector<QPoint>(10, QPoint(10, 6))},
        {"small steps, the first under a drag's distance", {{2, 1}, {3, 2}, {5, 3}, {90, 54}}},
        {"out and back past the start", {{200, 0}, {-250, -40}}},
        {"up to the screen's top: the title bar stays on it", {{-40, -370}}, QPoint(260, 0)},
        {"past the top and back: the window follows the mouse again", {{0, -500}, {0, 400}}},
        {"far right and down: a corner stays on the screen", {{4000, 3000}}, QPoint(3760, 2080)},
        {"far left: its right edge stays on the screen", {{-2000, 10}}, QPoint(80 - frameWidth, 210)},
    };
    for (const Row& row : rows) {
      auto window = ShownWindow({300, 200});
      WindowDragger dragger;
      dragger.Register(window.get());
      const QPoint press = window->mapToGlobal(QPoint(480, 180));
      QPoint at = press;
      SendMouse(window.get(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
      for (const QPoint& step : row.steps)
        SendMouse(window.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at += step);
      SendMouse(window.get(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
      const QPoint end = row.held.value_or(QPoint(300, 200) + (at - press));
      QVERIFY2(window->pos() == end, qPrintable(QStringLiteral("%1: at %2,%3").arg(row.name).arg(window->x()).arg(window->y())));
      QVERIFY2(!dragger.Following(), row.name);
      // The mouse moves on without the button: the window stays.
      SendMouse(window.get(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at + QPoint(37, 23));
      QVERIFY2(window->pos() == end, row.name);
    }
  }

  void pressOnAnUnregisteredChildReachesTheWindow() {
    auto window = ShownWindow({50, 60});
    auto* plain = new QLabel(QStringLiteral("שבת"), window.get());
    plain->setGeometry(300, 300, 80, 30);
    plain->show();
    WindowDragger dragger;
    dragger.Register(window.get());
    const QPoint g = plain->mapToGlobal(QPoint(5, 5));
    SendMouse(plain, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, g);
    SendMouse(plain, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(-20, 7));
    SendMouse(plain, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, g + QPoint(-20, 7));
    QCOMPARE(window->pos(), QPoint(30, 67));
  }

  void aboutPanelTogglesAndCloses() {
    auto window = ShownWindow({0, 0});
    window->setStyleSheet(QStringLiteral("QWidget { background: #E9D8BA; }"));
    AboutPanel panel(window.get());
    QCOMPARE(panel.geometry(), QRect(96, 120, 729, 481));
    QCOMPARE(panel.layoutDirection(), Qt::RightToLeft);
    QVERIFY(panel.isHidden());
    panel.Toggle();
    QVERIFY(panel.isVisible());
    panel.Toggle();
    QVERIFY(panel.isHidden());
    panel.Toggle();
    QVERIFY(panel.isVisible());
    // The texts keep the panel's face once style sheets have been applied.
    for (const char* name : {"notice", "sWebLabel2", "sLabel1", "sLabel2"}) {
      const QFontInfo info(panel.findChild<QWidget*>(name)->font());
      QCOMPARE(info.family(), QStringLiteral("Nachlieli CLM"));
      QCOMPARE(info.pixelSize(), 13);
    }
    panel.CloseButton()->click();
    QVERIFY(panel.isHidden());
    // "X" sits at the right end of the bar.
    panel.Toggle();
    QCOMPARE(panel.CloseButton()->text(), QStringLiteral("X"));
    QCOMPARE(panel.CloseButton()->mapTo(&panel, QPoint(panel.CloseButton()->width(), 0)).x(),
             panel.width() - 1);
  }

  void aboutNoticeAndLinks() {
    const QStringList lines = AboutNoticeLines();
    QCOMPARE(lines.size(), 15);
    const QMap<int, QString> fixed{
        {1, "נא לקרוא!!!"},
        {2, ""},
        {3, "זמני הזריחה, השקיעה ושאר זמני היום מחושבים לפי אלגוריתמת NOAA"},
        {4, "(ה-National Oceanic and Atmospheric Administration \u2014 הסוכנות לאוקיינוסים ולאטמוספרה של ארה\u05F4ב)."},
        {7, "1. הגדרת קווי רוחב/אורך וגובה נקודת המדידה."},
        {8, ""},
        {10, ""},
        {11, "חשוב: בהלכות דאורייתא (למשל סוף זמן קריאת שמע או יציאת השבת) יש לנקוט טווח ביטחון של לפחות שתי דקות."},
        {12, "התוכנה מאפשרת להגדיר מראש הוספה/הפחתה של דקות כטווח ביטחון לפי בחירת המשתמש."},
        {13, "הנתונים ניתנים לצורך עזר בלבד, אין לראות בהם תחליף לפסק הלכה."},
        {14, "השימוש בתוכנה ובנתונים הוא על אחריות הבלעדית של המשתמש, לרבות בדיקה והגהה של התוצאות והנתונים."},
        {15, "איני נושא בכל אחריות חוקית או מוסרית על דיוק הנתונים בשום צורה שהיא."},
    };
    for (auto it = fixed.begin(); it != fixed.end(); ++it) QCOMPARE(lines.at(it.key() - 1), it.value());
    // The lines of our own wording: the comparison, the reasons after a colon, the second reason.
    for (int n : {5, 6, 9}) QVERIFY(!lines.at(n - 1).isEmpty());
    QVERIFY(lines.at(5).endsWith(QLatin1Char(':')));
    QVERIFY(lines.at(8).startsWith(QStringLiteral("2. ")));
    QVERIFY(lines.at(8).contains(QStringLiteral("NOAA")));

    AboutPanel panel(nullptr);
    QCOMPARE(panel.Notice(), lines.join('\n'));
    QCOMPARE(panel.findChild<QLabel*>("notice")->text(), panel.Notice());
    QCOMPARE(panel.TitleBar()->Caption(), QStringLiteral(" אודות חישוב הזמנים"));
    QCOMPARE(panel.TitleBar()->height(), 20);
    QCOMPARE(panel.TitleBar()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(panel.findChild<QLabel*>("sLabel3")->font().italic());
    QCOMPARE(panel.findChild<QLabel*>("sLabel3")->text(), QStringLiteral("(התוכנה מאפשרת שינוי הפרמטרים של הערים)"));
    QCOMPARE(panel.findChild<QLabel*>("sLabel1")->text(), QStringLiteral("בברכה"));

    QSignalSpy terms(&panel, &AboutPanel::TermsOfUseRequested);
    auto* link = panel.findChild<QPushButton*>("sWebLabel2");
    QCOMPARE(link->text(), QStringLiteral("להורדת הסכם השימוש"));
    link->click();
    QCOMPARE(terms.count(), 1);
  }

  void dragBarKeepsThePanelInside() {
    QCOMPARE(ClampInside({-5, 700}, {729, 481}, {1080, 826}), QPoint(0, 345));
    QCOMPARE(ClampInside({400, -1}, {729, 481}, {1080, 826}), QPoint(351, 0));
    QCOMPARE(ClampInside({10, 10}, {729, 481}, {600, 400}), QPoint(0, 0));  // larger than the area

    auto window = ShownWindow({0, 0});
    AboutPanel panel(window.get());
    panel.Toggle();
    DragBar* bar = panel.TitleBar();
    const QPoint g = bar->mapToGlobal(QPoint(300, 10));
    SendMouse(bar, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, g);
    SendMouse(bar, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, g + QPoint(-30, -20));
    SendMouse(bar, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, g + QPoint(-30, -20));
    QCOMPARE(panel.pos(), QPoint(96, 120));

    SendMouse(bar, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, g);
    SendMouse(bar, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(-30, -20));
    QCOMPARE(panel.pos(), QPoint(66, 100));
    SendMouse(bar, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(900, 900));
    QCOMPARE(panel.pos(), QPoint(351, 345));
    SendMouse(bar, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, g + QPoint(900, 900));
    QCOMPARE(window->pos(), QPoint(0, 0));  // the window itself stays
  }

  void magnifierOpensWhereAskedAndCloses() {
    auto window = ShownWindow({0, 0}, QSize(700, 700));
    window->setStyleSheet(QStringLiteral("background: #FF0000;"));
    Magnifier lens(window.get());
    lens.Open();
    QVERIFY(lens.isVisible());
    QCOMPARE(lens.geometry(), QRect(0, 0, 500, 500));
    QCOMPARE(lens.SourceRect(), QRect(125, 125, 250, 250));
    // What lies under the lens is the program's window, shown twice as large.
    const QImage seen = lens.grab().toImage();
    QCOMPARE(QColor(seen.pixel(250, 250)), QColor(Qt::red));

    QTest::keyClick(&lens, Qt::Key_Escape);
    QVERIFY(!lens.isVisible());

    lens.Open(QPoint(120, 340));
    QCOMPARE(lens.pos(), QPoint(120, 340));
    // Dragging moves the lens and keeps it open; a click closes it.
    const QPoint g = lens.mapToGlobal(QPoint(250, 250));
    SendMouse(&lens, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, g);
    SendMouse(&lens, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, g + QPoint(-60, -40));
    SendMouse(&lens, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, g + QPoint(-60, -40));
    QVERIFY(lens.isVisible());
    QCOMPARE(lens.pos(), QPoint(60, 300));
    QTest::mouseClick(&lens, Qt::LeftButton, {}, QPoint(250, 250));
    QVERIFY(!lens.isVisible());
  }
};

}  // namespace tov

QTEST_MAIN(tov::ChromeTest)
#include "chrome_qtest.moc"
