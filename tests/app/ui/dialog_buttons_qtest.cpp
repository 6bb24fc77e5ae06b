// Every dialog of the program lays out its buttons the same way and words them
// the same: the answer that goes on at the right, the one that stops at its left.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <map>
#include <string>

#include "app/ui/dialog_buttons.h"
#include "dialog_answers.h"
#include "program_windows.h"

namespace tov {

class DialogButtonsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }

  void everyDialogHasTheSameButtons() {
    // The words from the right, by dialog.
    const std::map<std::string, QStringList> words = {
        {"margin", {"אישור", "ביטול"}}, {"family purity", {"אישור", "ביטול"}}, {"confirm", {"כן", "לא"}},
        {"csv", {"שמור", "ביטול"}},     {"error", {"אישור"}},
    };
    SetErrorSinkForTesting({});
    for (const ProgramDialog& row : ProgramDialogs()) {
      QStringList shown;
      bool boxed = true;
      WhenModal([&](QWidget* d) {
        QList<QPushButton*> buttons = d->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
          return a->mapToGlobal(QPoint()).x() > b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton* b : buttons) {
          if (!b->isVisible()) continue;
          shown << b->text();
          boxed = boxed && qobject_cast<QDialogButtonBox*>(b->parentWidget()) != nullptr;
        }
        static_cast<QDialog*>(d)->reject();
      });
      row.Open();
      QCOMPARE(shown, words.at(row.Name));
      QVERIFY2(boxed, row.Name);
    }
  }

  void oneWordForEachButton() {
    QCOMPARE(ButtonText(QDialogButtonBox::Ok), QStringLiteral("אישור"));
    QCOMPARE(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("ביטול"));
    QDialog dialog;
    QDialogButtonBox* box = DialogButtons(&dialog, QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(box->button(QDialogButtonBox::Yes)->text(), QStringLiteral("כן"));
    QCOMPARE(box->button(QDialogButtonBox::No)->objectName(), QStringLiteral("no"));
    // Its answers close the dialog so.
    QTimer::singleShot(0, box->button(QDialogButtonBox::Yes), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QTimer::singleShot(0, box->button(QDialogButtonBox::No), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
  }
};

}  // namespace tov

QTEST_MAIN(tov::DialogButtonsTest)
#include "dialog_buttons_qtest.moc"
