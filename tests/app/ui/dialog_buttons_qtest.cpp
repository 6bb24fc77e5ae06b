// Every dialog of the program lays out its buttons the same way and words them
// the same: the answer that goes on at the right, the one that stops at its left.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/ui/csv_options_dialog.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/error_box.h"
#include "app/ui/user_input.h"
#include "dialog_answers.h"

namespace tov {

class DialogButtonsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }

  void everyDialogHasTheSameButtons() {
    int value = 0;
    CsvOptionsDialog csv;
    CsvOptions options;
    struct Row {
      const char* name;
      std::function<void()> open;
      QStringList words;  // from the right
    };
    const Row rows[] = {
        {"margin", [&] { InputIntegerDialog("הגדר טווח ביטחון בדקות", QString(), 1, value); }, {"אישור", "ביטול"}},
        {"family purity",
         [&] { InputIntegerDialog("לכמה שנים קדימה תרצה להפיק את הלוח?", QString(), 3, value); },
         {"אישור", "ביטול"}},
        {"confirm", [&] { ConfirmDialog("שחזור לברירת המחדל", "אתה בטוח?"); }, {"כן", "לא"}},
        {"csv", [&] { csv.Ask(options); }, {"שמור", "ביטול"}},
        {"error", [&] { ShowErrorBox(nullptr, "שגיאה"); }, {"אישור"}},
    };
    for (const Row& row : rows) {
      QStringList words;
      bool boxed = true;
      WhenModal([&](QWidget* d) {
        QList<QPushButton*> buttons = d->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
          return a->mapToGlobal(QPoint()).x() > b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton* b : buttons) {
          if (!b->isVisible()) continue;
          words << b->text();
          boxed = boxed && qobject_cast<QDialogButtonBox*>(b->parentWidget()) != nullptr;
        }
        static_cast<QDialog*>(d)->reject();
      });
      row.open();
      QCOMPARE(words, row.words);
      QVERIFY2(boxed, row.name);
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
