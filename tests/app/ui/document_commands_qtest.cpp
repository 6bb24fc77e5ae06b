// The window's document commands: the PDF calendar, the Omer diary and the
// family-purity log, each run with its dialogs answered.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "app/ui/document_status.h"
#include "app/ui/main_window.h"
#include "calendar/hdater.h"
#include "dialog_answers.h"
#include "platform/date.h"
#include "times/place_day_times.h"
#include "window_test_support.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

// The count dialog gets `text` typed and confirmed, or is cancelled.
Answer TypeYears(const char* text) {
  return [text](QWidget* d) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("value"));
    if (edit == nullptr) return Refuse(d, "the count dialog");
    edit->setText(QString::fromLatin1(text));
    d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  };
}
Answer CancelYears() {
  return [](QWidget* d) {
    if (d->findChild<QLineEdit*>(QStringLiteral("value")) == nullptr) return Refuse(d, "the count dialog");
    d->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
  };
}

int PdfPages(const fs::path& file) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

class DocumentCommandsTest : public WindowTest {
  Q_OBJECT

private:
  static bool CommandsEnabled(MainWindow* w) {
    return Item(w, "N11")->isEnabled() && Item(w, "N3")->isEnabled() && Item(w, "N4")->isEnabled();
  }
  static bool CommandsDisabled(MainWindow* w) {
    return !Item(w, "N11")->isEnabled() && !Item(w, "N3")->isEnabled() && !Item(w, "N4")->isEnabled();
  }
  static DocumentStatusPanel* Status(MainWindow* w) {
    return w->findChild<DocumentStatusPanel*>(QStringLiteral("sPanel2"));
  }
  void WriteOldFile(const fs::path& file) { std::ofstream(file, std::ios::binary) << "old"; }

private slots:
  void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
  void init() {
    // 2 Tishrei 5786: the shown year is 5786.
    QVERIFY(BeginTest("tovanor-documents", EncodeDate(2025, 9, 24) + 0.4));
  }
  void cleanup() { EndTest(); }

  void eachCommandWritesItsDocumentAndOpensIt() {
    auto w = Start();
    QCOMPARE(w->Model().Year, 5786);
    const int weeks = static_cast<int>(w->Model().YearWeeks.size());
    const int logPages = (HebrewYearLength(5786) + 50) / 51;
    const int twoYearPages = (HebrewYearLength(5786) + HebrewYearLength(5787) + 50) / 51;
    struct Row {
      const char* name;
      const char* item;
      const char* years;  // the count typed first, or none
      const char* typed;  // the name chosen, without the extension the command adds
      int pages;
    } rows[] = {
        {"calendar", "N11", nullptr, "luach", weeks + 1},
        {"omer diary", "N3", nullptr, "omer", 1},
        {"family-purity log", "N4", "1", "log", logPages},
        {"two years of the log", "N4", "2", "log2", twoYearPages},
    };
    for (const Row& row : rows) {
      const QByteArray name(row.name);
      std::deque<Answer> answers;
      if (row.years != nullptr) answers.push_back(TypeYears(row.years));
      answers.push_back(ChooseFile(folder_ / row.typed));
      DialogAnswersInOrder dialogs(std::move(answers));
      opened_.clear();
      Item(w.get(), row.item)->trigger();

      const fs::path written = folder_ / (std::string(row.typed) + ".PDF");
      QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
      QVERIFY2(dialogs.Unexpected().isEmpty(), name);
      QCOMPARE(dialogs.Seen(), row.years ? 2 : 1);
      QVERIFY2(fs::exists(written), name);
      QCOMPARE(PdfPages(written), row.pages);
      QCOMPARE(opened_.size(), 1u);
      QCOMPARE(opened_[0], written);
      QVERIFY(!Status(w.get())->isVisible());
      QVERIFY(CommandsEnabled(w.get()));
    }
  }

  void aCancelledOrEmptyCountAsksNothingMore() {
    auto w = Start();
    const fs::path old = folder_ / "log.PDF";
    WriteOldFile(old);
    const std::set<std::string> before = Listing(folder_);
    const struct {
      const char* name;
      Answer answer;
    } rows[] = {{"cancelled", CancelYears()}, {"zero", TypeYears("0")}, {"negative", TypeYears("-3")}};
    for (const auto& row : rows) {
      DialogAnswersInOrder dialogs({row.answer});
      Item(w.get(), "N4")->trigger();
      QVERIFY2(dialogs.Unexpected().isEmpty(), row.name);
      QCOMPARE(dialogs.Seen(), 1);
      QCOMPARE(Listing(folder_), before);
      QCOMPARE(ReadBytes(old), std::string("old"));
    }
    QVERIFY(opened_.empty());
    QCOMPARE(errors_, QStringList());
  }

  void theCommandsWaitWhileADocumentIsDrawnAndAStopKeepsTheOldFile() {
    const struct {
      const char* name;
      bool closeWindow;
    } rows[] = {{"stop button", false}, {"window closed", true}};
    for (const auto& row : rows) {
      auto w = Start();
      const fs::path old = folder_ / "log.PDF";
      WriteOldFile(old);
      const std::set<std::string> before = Listing(folder_);

      // Looks at the window while the log of three years is drawn; some
      // pages in, tries a second document and stops the first.
      bool sawRun = false, stopped = false, disabledDuringRun = false, nothingShownMidway = false;
      QString caption;
      int maximum = 0;
      QTimer during;
      connect(&during, &QTimer::timeout, [&] {
        DocumentStatusPanel* status = Status(w.get());
        if (stopped || !status->isVisible()) return;
        auto* bar = status->findChild<QProgressBar*>(QStringLiteral("progress"));
        if (!sawRun) {
          sawRun = true;
          disabledDuringRun = CommandsDisabled(w.get());
          caption = status->findChild<QLabel*>(QStringLiteral("caption"))->text();
          maximum = bar->maximum();
        }
        if (bar->value() < 300) return;
        stopped = true;
        // The document being written has no name in the folder yet.
        nothingShownMidway = Listing(folder_) == before;
        Item(w.get(), "N11")->trigger();
        Item(w.get(), "N4")->trigger();
        if (row.closeWindow)
          w->close();
        else
          status->CancelButton()->click();
      });
      during.start(0);
      // The old log is there: the save dialog asks before it is replaced.
      DialogAnswersInOrder dialogs({TypeYears("3"), ChooseFile(folder_ / "log"), ConfirmReplace()});
      Item(w.get(), "N4")->trigger();
      during.stop();

      QVERIFY2(stopped, row.name);
      QVERIFY(disabledDuringRun);
      QVERIFY(nothingShownMidway);
      QCOMPARE(caption, QStringLiteral("תשפ\"ו"));
      QCOMPARE(maximum, HebrewYearLength(5786) + HebrewYearLength(5787) + HebrewYearLength(5788));
      QVERIFY2(dialogs.Unexpected().isEmpty(), qPrintable(dialogs.Unexpected().join('\n')));
      QCOMPARE(dialogs.Seen(), 3);
      QCOMPARE(ReadBytes(old), std::string("old"));
      QCOMPARE(Listing(folder_), before);
      QVERIFY(opened_.empty());
      QCOMPARE(errors_, QStringList());
      QVERIFY(!Status(w.get())->isVisible());
      QVERIFY(CommandsEnabled(w.get()));
    }
  }

  void aFailureIsShownAndTheCommandsComeBack() {
    auto w = Start();
    fs::remove(folder_ / "TovanorA.JPG");
    const std::set<std::string> before = Listing(folder_);
    DialogAnswersInOrder dialogs({ChooseFile(folder_ / "luach")});
    Item(w.get(), "N11")->trigger();
    QCOMPARE(dialogs.Seen(), 1);
    QVERIFY2(dialogs.Unexpected().isEmpty(), qPrintable(dialogs.Unexpected().join('\n')));
    QCOMPARE(errors_.size(), 1);
    QCOMPARE(Listing(folder_), before);
    QVERIFY(opened_.empty());
    QVERIFY(!Status(w.get())->isVisible());
    QVERIFY(CommandsEnabled(w.get()));
  }

  void theCalendarNeedsASelectedPlace() {
    auto w = Start();
    w->findChild<QComboBox*>(QStringLiteral("COfek"))->setCurrentIndex(-1);
    const std::set<std::string> before = Listing(folder_);
    DialogAnswersInOrder dialogs({});
    Item(w.get(), "N11")->trigger();
    QCOMPARE(dialogs.Seen(), 0);
    QVERIFY(dialogs.Unexpected().isEmpty());
    QCOMPARE(errors_, QStringList{QString::fromUtf8(NoPlaceSelectedError().what())});
    QCOMPARE(Listing(folder_), before);
  }
};

}  // namespace tov

QTEST_MAIN(tov::DocumentCommandsTest)
#include "document_commands_qtest.moc"
