#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/ui/file_dialogs.h"
#include "app/ui/qt_hebrew.h"
#include "dialog_answers.h"
#include "save_name_cases.h"

namespace tov {
namespace {

bool HasHebrew(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA; });
}

const FileType kCsv{QStringLiteral("קובץ CSV"), QStringLiteral(".CSV")};

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

private slots:
  void initTestCase() {
    QVERIFY(InstallQtHebrew(*qApp));
    QVERIFY(dir_.isValid());
  }

  void saveDialogOffersTheProposedNameAndType() {
    const QString proposed = dir_.filePath(QStringLiteral("ערים.CSV"));
    for (const char* name : {"old.csv", "notes.txt"}) {
      QFile f(dir_.filePath(QLatin1String(name)));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // What the dialog showed, read while it is up and checked once it is closed.
    struct Seen {
      QString title, name, type;
      Qt::LayoutDirection direction = Qt::LeftToRight;
      QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
      QString folder;
      QStringList buttons;
      QStringList listed;
    } seen;
    WhenModal([&](QWidget* d) {
      auto* dialog = qobject_cast<QFileDialog*>(d);
      auto* nameEdit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (dialog != nullptr) {
        seen.title = dialog->windowTitle();
        seen.direction = dialog->layoutDirection();
        seen.mode = dialog->acceptMode();
        seen.folder = dialog->directory().absolutePath();
        seen.name = nameEdit->text();
        seen.type = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons())
          seen.buttons << b->text();
        auto* list = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
          seen.listed << list->model()->index(r, 0, list->rootIndex()).data().toString();
      }
      AcceptFileDialog(d);
    });
    QCOMPARE(AskSaveFileName(nullptr, QStringLiteral("יצא ל-CSV"), proposed, kCsv.Extension, kCsv), proposed);
    QCOMPARE(seen.title, QStringLiteral("יצא ל-CSV"));
    QCOMPARE(seen.direction, Qt::RightToLeft);
    QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    QCOMPARE(seen.folder, QDir(dir_.path()).absolutePath());
    QCOMPARE(seen.name, QStringLiteral("ערים.CSV"));
    // The type shows its caption alone; its patterns still choose the files.
    QCOMPARE(seen.type, QStringLiteral("קובץ CSV"));
    QCOMPARE(seen.listed, QStringList{QStringLiteral("old.csv")});
    // Qt's own buttons speak Hebrew.
    QCOMPARE(seen.buttons.size(), 2);
    for (const QString& b : seen.buttons) QVERIFY2(HasHebrew(b), qPrintable(b));
  }

  void aNameWithoutExtensionGetsTheTypes() {
    WhenModal([](QWidget* d) { ChooseFile(d, "לוח"); });
    const QString chosen =
        AskSaveFileName(nullptr, QStringLiteral("x"), dir_.filePath(QStringLiteral("a.CSV")), kCsv.Extension, kCsv);
    QCOMPARE(chosen, dir_.filePath(QStringLiteral("לוח.CSV")));

    // The next dialog starts in the folder of the last choice.
    QString startedIn;
    WhenModal([&](QWidget* d) {
      startedIn = qobject_cast<QFileDialog*>(d)->directory().absolutePath();
      qobject_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(AskSaveFileName(nullptr, QStringLiteral("x"), QStringLiteral("b.CSV"), kCsv.Extension, kCsv), QString());
    QCOMPARE(startedIn, QDir(dir_.path()).absolutePath());
  }

  // The name given back is the file written, and the only file asked about.
  void theFileWrittenIsTheOneAskedAbout() {
    CheckSaveNames(dir_.filePath(QStringLiteral("names")).toStdString(), ".PDF", [] {
      const QString written = AskSaveFileName(nullptr, QStringLiteral("x"), QString(), QStringLiteral(".PDF"),
                                              {QStringLiteral("Pdf files"), QStringLiteral(".PDF")});
      if (!written.isEmpty()) std::ofstream(written.toStdString(), std::ios::binary) << "new";
    });
  }

  // A folder that is not there, typed with its slash, names no file: the
  // dialog says so and stays up.
  void aMissingFolderTypedIsNoFileName() {
    QStringList told;
    {
      DialogAnswers<QFileDialog> files([&](QFileDialog* d) { ChooseFile(d, dir_.filePath("nosuch/").toStdString()); });
      DialogAnswers<QMessageBox> boxes([&](QMessageBox* box) {
        told << box->text();
        auto* files = qobject_cast<QDialog*>(box->parentWidget());
        box->button(QMessageBox::Ok)->click();
        QMetaObject::invokeMethod(files, [files] { files->reject(); }, Qt::QueuedConnection);
      });
      QCOMPARE(AskSaveFileName(nullptr, QStringLiteral("x"), QString(), QStringLiteral(".PDF"),
                               {QStringLiteral("Pdf files"), QStringLiteral(".PDF")}),
               QString());
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QStringLiteral("אינה קיימת")), qPrintable(told[0]));
    QVERIFY(!QFileInfo::exists(dir_.filePath("nosuch")));
  }

  void openDialogTakesAnExistingFile() {
    QFile file(dir_.filePath(QStringLiteral("Places.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    WhenModal([&](QWidget* d) { ChooseFile(d, file.fileName().toStdString()); });
    QCOMPARE(AskOpenFileName(nullptr, QStringLiteral("פתח"), kCsv), file.fileName());
  }
};

}  // namespace tov

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tov::FileDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "file_dialogs_qtest.moc"
