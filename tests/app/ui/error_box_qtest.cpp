// What the error box says: the program's Hebrew as it is, a library's words
// inside a Hebrew sentence.
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>
#include <stdexcept>

#include "app/ui/error_box.h"
#include "dialog_answers.h"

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

  // A long path is wrapped in the box without a character added: the box's
  // text, what the field shows and what is copied from it are the text itself,
  // and the box stays on the screen.
  void aLongPathWrapsAsItIs() {
    SetErrorSinkForTesting({});
    const QString path = QStringLiteral("/home/user/") + QString(12, QLatin1Char('x')) + QLatin1Char('/') +
                         QString(300, QLatin1Char('y')) + QStringLiteral("/tovanor/Cities.Dat");
    const QString text = QStringLiteral("לא ניתן לשמור את הקובץ ") + QChar(0x2068) + QLatin1Char('"') + path +
                         QLatin1Char('"') + QChar(0x2069) + QStringLiteral(": התיקייה אינה קיימת.\nשורה שנייה");
    bool seen = false;
    WhenModal([&](QWidget* d) {
      seen = true;
      auto* box = qobject_cast<QMessageBox*>(d);
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), text);
      auto* field = box->findChild<QTextEdit*>(QStringLiteral("MessageText"));
      QVERIFY(field != nullptr && field->isVisible());
      QCOMPARE(field->toPlainText(), text);
      QVERIFY(!field->toPlainText().contains(QChar(0x200B)));
      // Every line within the field, the long run broken over several.
      QVERIFY2(field->document()->idealWidth() <= field->viewport()->width(),
               qPrintable(QString::number(field->document()->idealWidth())));
      const int lineHeight = field->fontMetrics().lineSpacing();
      QVERIFY2(field->height() >= 4 * lineHeight, qPrintable(QString::number(field->height())));
      QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
      field->selectAll();
      field->copy();
      QCOMPARE(QGuiApplication::clipboard()->text(), text);
      box->accept();
    });
    ShowErrorBox(nullptr, text);
    QVERIFY(seen);
  }

private:
  QStringList shown_;
};

}  // namespace tov

QTEST_MAIN(tov::ErrorBoxTest)
#include "error_box_qtest.moc"
