// What the error box says: the program's Hebrew as it is, a library's words
// inside a Hebrew sentence.
#include <QtTest>
#include <stdexcept>

#include "app/ui/error_box.h"

namespace tov {

class ErrorBoxTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    shown_.clear();
    SetErrorSinkForTesting([this](const QString& text) { shown_ << text; });
  }
  void cleanup() { SetErrorSinkForTesting({}); }

  void aLibrarysWordsComeInParentheses() {
    RunCommand(nullptr, [] { throw std::invalid_argument("Invalid argument to date encode"); });
    ShowErrorBox(nullptr, QStringLiteral("לא ניתן לשמור את הקובץ (Permission denied)"));
    ShowNoticeBox(nullptr, QStringLiteral("הרשימה נשמרה"));
    QCOMPARE(shown_.size(), 3);
    QVERIFY2(shown_[0].startsWith(QStringLiteral("הפעולה לא הושלמה בגלל תקלה. יש לנסות שוב")), qPrintable(shown_[0]));
    QVERIFY(shown_[0].endsWith(QStringLiteral(" (Invalid argument to date encode)")));
    QCOMPARE(shown_[1], QStringLiteral("לא ניתן לשמור את הקובץ (Permission denied)"));
    QCOMPARE(shown_[2], QStringLiteral("הרשימה נשמרה"));
  }

private:
  QStringList shown_;
};

}  // namespace tov

QTEST_MAIN(tov::ErrorBoxTest)
#include "error_box_qtest.moc"
