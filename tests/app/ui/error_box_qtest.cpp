// What the error box says: the program's Hebrew as it is, a library's words
// inside a Hebrew sentence.
#include <QAccessible>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "app/ui/error_box.h"
#include "dialog_answers.h"
#include "zmanim/places.h"

namespace tov {
namespace {

// The lines of a laid-out document without the marks that steer them (the
// tests' texts hold no no-break space).
QStringList Lines(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    for (int i = 0; i < b.layout()->lineCount(); ++i) {
      const QTextLine line = b.layout()->lineAt(i);
      lines << b.text()
                   .mid(line.textStart(), line.textLength())
                   .remove(QChar(0x2060))
                   .remove(QChar(0x200B))
                   .replace(QChar(0x00A0), QLatin1Char(' '));
    }
  return lines;
}

}  // namespace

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

  // A long path in a box breaks after its slashes only, whatever its names
  // hold (spaces, hyphens, digits, Hebrew); a name longer than a line breaks
  // inside. The box's text, and what is copied from the field, all of it or a
  // part, are the text itself; the box stays on the screen.
  void aLongPathBreaksAfterItsSlashes() {
    SetErrorSinkForTesting({});
    struct Row {
      const char* name;
      QString path;
    };
    const Row rows[] = {
        {"spaces and hyphens in names",
         QStringLiteral("/home/first-name last/Documents/a folder with a long name/another-folder with-hyphens/"
                        "one more folder - of the year/tovanor data/the places/Cities.Dat")},
        {"digits and Hebrew after the slashes",
         QStringLiteral("/media/usb-disk/2025/גיבוי ישן של הלוחות/1234567890/קבצים של התוכנה/2026-01/"
                        "לוחות שנתיים לכל הערים/עוד תיקייה עם שם ארוך מאוד/ועוד אחת, 2027-02/לוח תשפ\"ו.Xlsx")},
        {"a name longer than a line", QStringLiteral("/home/user/") + QString(12, QLatin1Char('x')) + QLatin1Char('/') +
                                          QString(300, QLatin1Char('y')) + QStringLiteral("/tovanor/Cities.Dat")},
    };
    int marked = 0;  // fields that lay out a text other than the message
    for (const Row& row : rows) {
      const QString quoted = QChar(0x2068) + QLatin1Char('"') + row.path + QLatin1Char('"') + QChar(0x2069);
      const QString text = QStringLiteral("לא ניתן לשמור את הקובץ ") + quoted + QStringLiteral(": התיקייה אינה קיימת.\nשורה שנייה");
      bool seen = false;
      WhenModal([&](QWidget* d) {
        seen = true;
        auto* box = qobject_cast<QMessageBox*>(d);
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), text);
        auto* field = box->findChild<QTextEdit*>(QStringLiteral("MessageText"));
        QVERIFY(field != nullptr && field->isVisible());
        QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
        QVERIFY2(field->document()->idealWidth() <= field->viewport()->width(), row.name);

        // The lines as they stand in the box, and in fields of every width the
        // box can give (half the screen, 300 to 560 pixels): each line that
        // ends inside the path ends after a slash, or inside the over-long name.
        const int pathStart = text.indexOf(quoted) + 2, pathEnd = pathStart + row.path.size();
        for (int width = 0; width <= 560; width = width == 0 ? 300 : width + 13) {
          std::unique_ptr<QTextDocument> other(field->document()->clone());
          other->setDefaultFont(field->font());
          other->setTextWidth(width);
          other->size();  // lays it out
          const QStringList lines = Lines(width == 0 ? *field->document() : *other);
          QVERIFY2(lines.size() >= 4, qPrintable(row.name + QStringLiteral(": ") + lines.join(QStringLiteral(" | "))));
          QCOMPARE(lines.join(QString()), QString(text).remove(QLatin1Char('\n')));
          int at = 0;
          for (const QString& line : lines) {
            at += line.size();
            if (at > pathStart && at < pathEnd)
              QVERIFY2(text[at - 1] == QLatin1Char('/') || (text[at - 1] == QLatin1Char('y') && (text[at] == QLatin1Char('y') || text[at] == QLatin1Char('/'))),
                       qPrintable(QString("%1, %2 pixels: %3").arg(row.name).arg(width).arg(line)));
            if (text[at] == QLatin1Char('\n')) ++at;
          }
        }

        // Copied whole, and a part across the path's lines.
        field->selectAll();
        field->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QTextCursor part(field->document());
        part.setPosition(field->toPlainText().indexOf(QStringLiteral("/")));
        part.setPosition(field->toPlainText().lastIndexOf(QStringLiteral("/")) + 1, QTextCursor::KeepAnchor);
        field->setTextCursor(part);
        field->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), row.path.left(row.path.lastIndexOf(QLatin1Char('/')) + 1));

        // A screen reader reads the message itself, not the text laid out:
        // its value and text, the places of the selection and the caret, and
        // the lines as the field shows them.
        marked += field->toPlainText() != text;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("ההודעה"));
        QCOMPARE(reader->text(QAccessible::Value), text);
        QVERIFY(reader->state().readOnly && reader->state().multiLine);
        QAccessibleTextInterface* said = reader->textInterface();
        QVERIFY(said != nullptr);
        QCOMPARE(said->characterCount(), text.size());
        QCOMPARE(said->text(0, said->characterCount()), text);
        int from = -1, to = -1;
        QCOMPARE(said->selectionCount(), 1);
        said->selection(0, &from, &to);
        QCOMPARE(from, pathStart);
        QCOMPARE(to, pathStart + row.path.lastIndexOf(QLatin1Char('/')) + 1);
        QCOMPARE(said->cursorPosition(), to);
        said->setSelection(0, pathStart + 1, pathEnd);  // the reader selects, the field copies
        field->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), row.path.mid(1));
        said->setCursorPosition(pathEnd);
        QCOMPARE(said->cursorPosition(), pathEnd);
        QCOMPARE(said->selectionCount(), 0);
        QStringList lines;
        for (int at = 0, start = -1, end = -1; at < said->characterCount(); at = end) {
          lines << said->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
          QCOMPARE(start, at);
          QVERIFY(end > start);
        }
        QCOMPARE(lines.join(QString()), text);
        QCOMPARE(lines.replaceInStrings(QStringLiteral("\n"), QString()), Lines(*field->document()));
        // Each character is where the reader says it is.
        for (int at : {0, pathStart, pathStart + 6, pathEnd - 1, int(text.size()) - 1}) {
          const QRect place = said->characterRect(at);
          QVERIFY2(place.width() > 0 && field->rect().contains(field->mapFromGlobal(place.center())),
                   qPrintable(QString::number(at)));
          QCOMPARE(said->offsetAtPoint(place.center()), at);
        }
        box->accept();
      });
      ShowErrorBox(nullptr, text);
      QVERIFY2(seen, row.name);
    }
    QCOMPARE(marked, 2);  // the names with spaces, hyphens, digits and Hebrew
  }

  // A bound below zero in a Hebrew sentence is written as a number is, its
  // minus on the left of its digits, and the sentence reads on around it:
  // "בין -90 ל-90" in the box of a refused place.
  void aNegativeBoundKeepsItsMinusLeftOfItsDigits() {
    SetErrorSinkForTesting({});
    TPlaceRec place;
    place.Name = "מקום";
    place.Latitude = 95.5;
    place.MisheyakirAngle = -11.5;
    place.StrictMisheyakirAngle = -10;
    const QString text = QString::fromStdString(PlaceProblem(place));
    const int between = text.indexOf(QStringLiteral("בין")), minus = text.indexOf(QLatin1Char('-'), between),
              to = text.indexOf(QStringLiteral("ל-"), minus);
    QVERIFY2(between > 0 && minus > between && to > minus, qPrintable(text));
    bool seen = false;
    WhenModal([&](QWidget* d) {
      seen = true;
      auto* field = d->findChild<QTextEdit*>(QStringLiteral("MessageText"));
      QVERIFY(field != nullptr);
      QAccessibleTextInterface* said = QAccessible::queryAccessibleInterface(field)->textInterface();
      const auto left = [said](int at) { return said->characterRect(at).left(); };
      const int nine = text.indexOf(QLatin1Char('9'), minus), zero = nine + 1;
      const int hyphen = to + 1, upperNine = text.indexOf(QLatin1Char('9'), hyphen);
      QVERIFY(text.mid(nine, 2) == QStringLiteral("90") && text.mid(upperNine, 2) == QStringLiteral("90"));
      // Right to left: "בין", then -90 (minus, 9, 0 from the left), then "ל", the hyphen, 90.
      QVERIFY(left(between) > left(zero));
      QVERIFY(left(minus) < left(nine) && left(nine) < left(zero));
      QVERIFY(left(to) > left(hyphen) && left(hyphen) > left(upperNine + 1));
      QVERIFY(left(upperNine) < left(upperNine + 1));
      QVERIFY(left(minus) > left(to));
      static_cast<QDialog*>(d)->accept();
    });
    ShowErrorBox(nullptr, text);
    QVERIFY(seen);
  }

  // Text without a path is laid out as it is.
  void aTextWithoutAPathIsLaidOutAsItIs() {
    SetErrorSinkForTesting({});
    const QString text = QStringLiteral("השם ") + QChar(0x2068) + QStringLiteral("\"בית שמש - עיר\"") + QChar(0x2069) +
                         QStringLiteral(" ארוך מ-15 תווים");
    bool seen = false;
    WhenModal([&](QWidget* d) {
      seen = true;
      auto* field = d->findChild<QTextEdit*>(QStringLiteral("MessageText"));
      QVERIFY(field != nullptr);
      QCOMPARE(field->toPlainText(), text);
      static_cast<QDialog*>(d)->accept();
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
