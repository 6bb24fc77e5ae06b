// What a screen reader finds in the program's windows (the main window's
// controls aside) and its dialogs: every control that takes the focus or holds
// a value has a name, and a field is known by its caption, not only by what it
// holds; a dialog's focus is on one named control; windows are frames and
// menus have names.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <fstream>
#include <functional>

#include "app/ui/about_panel.h"
#include "app/ui/file_dialogs.h"
#include "dialog_answers.h"
#include "program_windows.h"
#include "window_test_support.h"

namespace tov {
namespace {

bool HoldsAValue(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
      return true;
    default:
      return false;
  }
}

// The controls of `window` a screen reader cannot name, described.
QStringList Unnamed(QWidget* window) {
  QStringList unnamed;
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    auto* w = qobject_cast<QWidget*>(node->object());
    // Items of a list or a table are its texts, not controls.
    if (w == nullptr || !w->isVisibleTo(window)) return;
    const bool field = HoldsAValue(node->role());
    if (field || node->state().focusable) {
      const bool named = !node->text(QAccessible::Name).trimmed().isEmpty();
      // A field says what it is: its own name or a label tied to it.
      const bool captioned = !w->accessibleName().isEmpty() || !node->relations(QAccessible::Label).isEmpty();
      if (!named || (field && !captioned))
        unnamed << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
    }
    for (int c = 0; c < node->childCount(); ++c)
      if (QAccessibleInterface* child = node->child(c)) walk(child);
  };
  walk(QAccessible::queryAccessibleInterface(window));
  return unnamed;
}

// What a screen reader finds focused in `window`: role and name of each.
QStringList Focused(QWidget* window) {
  QStringList focused;
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    if (node->state().focused)
      focused << QString::number(node->role(), 16) + " " + node->text(QAccessible::Name).trimmed();
    for (int c = 0; c < node->childCount(); ++c)
      if (QAccessibleInterface* child = node->child(c)) walk(child);
  };
  walk(QAccessible::queryAccessibleInterface(window));
  return focused;
}

}  // namespace

class AccessibleNamesTest : public WindowTest {
  Q_OBJECT

private slots:
  void init() { QVERIFY(BeginTest("tovanor-names", EncodeDate(2025, 9, 24) + 0.4)); }
  void cleanup() { EndTest(); }

  void everyWindowNamesItsControls() {
    QWidget owner;
    std::vector<ProgramWindow> windows = OtherWindows();
    windows.push_back({"about panel", [](QWidget*) {
                         auto* window = new QWidget;
                         window->resize(1080, 826);
                         (new AboutPanel(window))->Toggle();
                         return window;
                       }});
    for (const ProgramWindow& row : windows) {
      std::unique_ptr<QWidget> w(row.Make(&owner));
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      const QStringList unnamed = Unnamed(w.get());
      QVERIFY2(unnamed.isEmpty(), qPrintable(QString(row.Name) + ": " + unnamed.join(", ")));
    }
  }

  void everyDialogNamesItsControls() {
    SetErrorSinkForTesting({});
    for (const ProgramDialog& row : ProgramDialogs()) {
      QStringList unnamed{"not shown"};
      QStringList focused;
      QString focusName;
      WhenModal([&](QWidget* d) {
        unnamed = Unnamed(d);
        if (QTest::qWaitForWindowActive(d)) {
          focused = Focused(d);
          if (QWidget* f = QApplication::focusWidget())
            focusName = QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name);
        }
        static_cast<QDialog*>(d)->reject();
      });
      row.Open();
      QVERIFY2(unnamed.isEmpty(), qPrintable(QString(row.Name) + ": " + unnamed.join(", ")));
      // The control that has the focus, alone: no panel around it claims it.
      QVERIFY2(focused.size() == 1 && !focusName.isEmpty(), qPrintable(QString(row.Name) + ": " + focused.join(", ")));
      QVERIFY2(focused.first().endsWith(" " + focusName), qPrintable(QString(row.Name) + ": " + focused.join(", ")));
      if (QByteArray(row.Name) == "confirm") QCOMPARE(focusName, QStringLiteral("כן"));
    }
  }

  // The save dialog's own questions: the focus on their safe answer, and no
  // panel around it claiming it.
  void theSaveDialogsQuestionsFocusTheirButton() {
    std::ofstream(folder_ / "c.PDF") << "old";
    QStringList focused;
    QString focusName;
    bool tookFocus = false;
    {
      DialogAnswers<QFileDialog> files([&](QFileDialog* d) { ChooseFile(d, folder_ / "c"); });
      DialogAnswers<QMessageBox> question([&](QMessageBox* box) {
        // Shown over the save dialog, it takes the focus a moment later.
        tookFocus = QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); });
        focused = Focused(box);
        if (QWidget* f = QApplication::focusWidget())
          focusName = QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name);
        auto* dialog = qobject_cast<QDialog*>(box->parentWidget());
        box->button(QMessageBox::No)->click();
        QMetaObject::invokeMethod(dialog, [dialog] { dialog->reject(); }, Qt::QueuedConnection);
      });
      AskSaveFileName(nullptr, QStringLiteral("x"), QString(), QStringLiteral(".PDF"),
                      {QStringLiteral("Pdf files"), QStringLiteral(".PDF")});
    }
    QVERIFY2(tookFocus, "the question never took the focus");
    QCOMPARE(focusName, QStringLiteral("לא"));
    QVERIFY2(focused.size() == 1 && focused.first().endsWith(" לא"), qPrintable(focused.join(", ")));
  }

  void windowsAreFramesAndMenusHaveTheirCaptions() {
    auto w = Start();
    QCOMPARE(QAccessible::queryAccessibleInterface(w.get())->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(w.get())->text(QAccessible::Name), w->windowTitle());
    for (const ProgramWindow& row : OtherWindows()) {
      std::unique_ptr<QWidget> other(row.Make(w.get()));
      QVERIFY2(QAccessible::queryAccessibleInterface(other.get())->role() == QAccessible::Window, row.Name);
    }
    const QList<QMenu*> menus = w->findChildren<QMenu*>();
    QVERIFY(menus.contains(w->MoreActionsMenu()) && menus.contains(w->SettingsMenu()));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->MoreActionsMenu())->text(QAccessible::Name),
             QStringLiteral("פעולות נוספות"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->SettingsMenu())->text(QAccessible::Name), QStringLiteral("הגדרות"));
    // Submenus by their items' captions.
    for (QMenu* m : menus) {
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
      QCOMPARE(menu->role(), QAccessible::PopupMenu);
      QCOMPARE(menu->text(QAccessible::Name), m->title());
      QVERIFY(!m->title().isEmpty());
    }
  }

  void theNumberFieldsAreNamedByTheirQuestion() {
    int value = 0;
    QString name;
    WhenModal([&](QWidget* d) {
      name = QAccessible::queryAccessibleInterface(Child<QWidget>(d, "value"))->text(QAccessible::Name);
      static_cast<QDialog*>(d)->reject();
    });
    InputIntegerDialog("לכמה שנים קדימה תרצה להפיק את הלוח?", QString(), 3, value);
    QCOMPARE(name, QStringLiteral("לכמה שנים קדימה תרצה להפיק את הלוח?"));
  }

  void theSizeBoxesAreNamedForWhatTheySize() {
    GridStylesWindow w;
    struct Row {
      const char* box;
      const char* name;
    };
    const Row rows[] = {
        {"AFN", "שם פונט הכותרת"},           {"AFS", "גודל פונט הכותרת"},
        {"DFS", "גודל פונט שם החודש הלועזי"}, {"H2", "צבע פונט שבת יום החודש העברי"},
        {"HFN", "שם פונט שבת יום החודש העברי"}, {"HFS", "גודל פונט שבת יום החודש העברי"},
        {"GW", "רוחב תיבת הפרטים"},           {"A1", "צבע רקע כותרת"},
    };
    for (const Row& row : rows)
      QCOMPARE(QAccessible::queryAccessibleInterface(Child<QWidget>(&w, row.box))->text(QAccessible::Name),
               QString::fromUtf8(row.name));
  }
};

}  // namespace tov

QTEST_MAIN(tov::AccessibleNamesTest)
#include "accessible_names_qtest.moc"
