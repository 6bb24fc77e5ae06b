// Esc closes the program's windows and the about panel, as it closes the
// dialogs; a control that takes Esc itself (a cell being edited) keeps it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/about_panel.h"
#include "app/ui/editable_list_view.h"
#include "program_windows.h"
#include "window_test_support.h"

namespace tov {

class CloseOnEscapeTest : public WindowTest {
  Q_OBJECT

  // Esc where the keyboard focus is, as a user presses it.
  static void PressEscape(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window, Qt::Key_Escape);
  }

private slots:
  void init() { QVERIFY(BeginTest("tovanor-escape", EncodeDate(2025, 9, 24) + 0.4)); }
  void cleanup() { EndTest(); }

  void escapeClosesEveryWindow() {
    QWidget owner;
    owner.resize(900, 700);
    for (const ProgramWindow& row : OtherWindows()) {
      std::unique_ptr<QWidget> w(row.Make(&owner));
      w->show();
      QApplication::setActiveWindow(w.get());
      QVERIFY2(QTest::qWaitForWindowActive(w.get()), row.Name);
      // From the first control that takes the focus, and from the window itself.
      QTest::keyClick(w.get(), Qt::Key_Tab);
      PressEscape(w.get());
      QVERIFY2(!w->isVisible(), row.Name);
      w->show();
      QTest::keyClick(w.get(), Qt::Key_Escape);
      QVERIFY2(!w->isVisible(), row.Name);
      // Esc with a modifier is some other command.
      w->show();
      QTest::keyClick(w.get(), Qt::Key_Escape, Qt::ShiftModifier);
      QVERIFY2(w->isVisible(), row.Name);
    }
  }

  void escapeInACellCancelsTheEditAndKeepsTheWindow() {
    QWidget owner;
    PlacesEditor editor(&owner);
    editor.FillList(DefaultPlaces());
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    TEditableListView* list = editor.List();
    const QString before = list->CellText(0, 9);
    list->BeginEdit(0, 9);
    QVERIFY(list->IsEditing());
    list->Editor()->setText("12.5");
    QTest::keyClick(list->Editor(), Qt::Key_Escape);
    QVERIFY(editor.isVisible());
    QVERIFY(!list->IsEditing());
    QCOMPARE(list->CellText(0, 9), before);
    // The next Esc, with no edit open, closes the window.
    PressEscape(&editor);
    QVERIFY(!editor.isVisible());
  }

  void theAboutPanelTakesTheFocusAndEscapeGivesItBack() {
    QWidget window;
    window.resize(1080, 826);
    auto* before = new QPushButton("אודות", &window);
    AboutPanel panel(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    panel.Toggle();
    QVERIFY(panel.isVisible());
    QCOMPARE(QApplication::focusWidget(), panel.CloseButton());
    PressEscape(&window);
    QVERIFY(!panel.isVisible());
    QCOMPARE(QApplication::focusWidget(), before);
    // Esc elsewhere in the window leaves a hidden panel hidden and the window open.
    PressEscape(&window);
    QVERIFY(window.isVisible());
  }
};

}  // namespace tov

QTEST_MAIN(tov::CloseOnEscapeTest)
#include "close_on_escape_qtest.moc"
