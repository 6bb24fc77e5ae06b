#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialog_answers.h"
#include <functional>

#include "app/ui/user_input.h"

namespace tov {

class UserInputTest : public QObject {
  Q_OBJECT

private slots:
  void confirmAnswers() {
    WhenModal([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("שחזור לברירת המחדל"));
      QCOMPARE(d->layoutDirection(), Qt::RightToLeft);
      d->findChild<QPushButton*>("yes")->click();
    });
    QVERIFY(ConfirmDialog(QStringLiteral("שחזור לברירת המחדל"),
                          QStringLiteral("אתה בטוח שאתה רוצה לשחזר לברירת המחדל?")));

    WhenModal([](QWidget* d) { d->findChild<QPushButton*>("no")->click(); });
    QVERIFY(!ConfirmDialog(QStringLiteral("x"), QStringLiteral("y")));

    WhenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    QVERIFY(!ConfirmDialog(QStringLiteral("x"), QStringLiteral("y")));

    WhenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
    QVERIFY(ConfirmDialog(QStringLiteral("x"), QStringLiteral("y")));
  }

  void integerInput() {
    int value = 3;
    // One character at most: typing "75" over the selected "3" leaves "7".
    WhenModal([](QWidget* d) {
      auto* edit = d->findChild<QLineEdit*>("value");
      QCOMPARE(edit->text(), QStringLiteral("3"));
      QCOMPARE(edit->selectedText(), QStringLiteral("3"));
      QTest::keyClicks(edit, "75");
      QCOMPARE(edit->text(), QStringLiteral("7"));
      QTest::keyClick(edit, Qt::Key_Return);
    });
    QVERIFY(InputIntegerDialog(QStringLiteral("הגדר טווח ביטחון בדקות"), QString(), 1, value));
    QCOMPARE(value, 7);

    WhenModal([](QWidget* d) {
      d->findChild<QLineEdit*>("value")->clear();
      d->findChild<QPushButton*>("ok")->click();
    });
    QVERIFY(InputIntegerDialog(QStringLiteral("x"), QString(), 3, value));
    QCOMPARE(value, 0);

    value = 5;
    WhenModal([](QWidget* d) {
      QTest::keyClicks(d->findChild<QLineEdit*>("value"), "9");
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(!InputIntegerDialog(QStringLiteral("x"), QString(), 1, value));
    QCOMPARE(value, 5);

    WhenModal([](QWidget* d) { d->findChild<QPushButton*>("cancel")->click(); });
    QVERIFY(!InputIntegerDialog(QStringLiteral("x"), QString(), 1, value));
    QCOMPARE(value, 5);
  }

  void integerInputLayoutStaysInside() {
    int value = 0;
    WhenModal([](QWidget* d) {
      auto* edit = d->findChild<QLineEdit*>("value");
      auto* label = d->findChild<QLabel*>();
      QVERIFY(label->text().isEmpty());
      // The edit starts five pixels below the (empty) prompt and lies inside the form.
      QCOMPARE(edit->geometry().top(), label->geometry().bottom() + 1 + 5);
      QVERIFY(d->rect().contains(edit->geometry()));
      for (auto* b : d->findChildren<QPushButton*>()) QVERIFY(d->rect().contains(b->geometry()));
      // The caption stands inside the form as well, above the field.
      auto* heading = d->findChild<QLabel*>("caption");
      QVERIFY(heading != nullptr);
      QCOMPARE(heading->text(), QStringLiteral("לכמה שנים קדימה תרצה להפיק את הלוח?"));
      QVERIFY(heading->isVisible());
      QVERIFY(d->rect().contains(heading->geometry()));
      QVERIFY(heading->geometry().bottom() < edit->geometry().top());
      auto* cancel = d->findChild<QPushButton*>("cancel");
      QCOMPARE(d->height(), cancel->mapTo(d, QPoint(0, cancel->height())).y() + 13);
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(!InputIntegerDialog(QStringLiteral("לכמה שנים קדימה תרצה להפיק את הלוח?"), QString(), 3, value));
  }
};

}  // namespace tov

QTEST_MAIN(tov::UserInputTest)
#include "user_input_qtest.moc"
