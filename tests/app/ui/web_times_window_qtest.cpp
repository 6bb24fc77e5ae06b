// The web-times window against a local server serving the stand-in service's pages.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/ui/editable_list_view.h"
#include "app/ui/error_box.h"
#include "app/ui/focus_ring.h"
#include "app/ui/web_times_window.h"
#include "platform/file_io.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "support/local_http_server.h"
#include "support/page_variants.h"
#include "support/stand_in_service.h"
#include "webtimes/service_address.h"
#include "dialog_answers.h"
#include "save_name_cases.h"
#include "window_test_support.h"

using namespace tov;
namespace chr = std::chrono;

namespace {

constexpr chr::year_month_day kFirstDay{chr::year{2025}, chr::September, chr::day{23}};  // 1 Tishrei 5786
constexpr int kDaysIn5786 = 354;

// Columns of the list.
constexpr int kDate = 1, kGDay = 2, kPortion = 10, kDawn = 11, kFirstTime = 11, kMinchaGedola = 20,
              kMinchaKetana = 21, kLastTime = 26, kCandles = 27, kSabbathEnd = 28, kBavli = 29;

std::string DateText(chr::year_month_day d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(d.day()),
                static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
  return buf;
}

const StandInYear& Year5786() {
  static const StandInYear year(5786);
  return year;
}

std::string AnnualPage(int days = kDaysIn5786) { return Year5786().AnnualPage({}, days); }

// What an older server might send: code page 1255, the first 100 days, and on the
// fifth day (27/09/2025) a Minchah Ketanah that is no time.
std::string LackingAnnualPage() {
  std::string page = AnnualPage(100);
  const size_t at = page.find("<td>03:40</td>", page.find(">27/09/2025<"));
  page.replace(at, 14, "<td>--:--</td>");
  return Utf8ToCp1255(page);
}

std::string ShabbatPage() { return Year5786().ShabbatPage(); }

enum class Serve { Good, NotFound, ServerError, NoRows, OtherYear, Lacking, NotFoundSlowly };

// Pages by path; what the annual page answers is the test's choice.
class ServicePages {
public:
  ServicePages()
      : annual_(AnnualPage()), shabbat_(ShabbatPage()),
        server_([this](const HttpRequestSeen& r) -> HttpReply {
          const bool annual = r.Target.rfind("/AnnualDayTimes.aspx?", 0) == 0;
          if (!annual && r.Target.rfind("/parasha.aspx?", 0) != 0) return {404, "no such page"};
          if (!annual) return {200, shabbat_};
          switch (mode_.load()) {
            case Serve::Good: return {200, annual_};
            case Serve::NotFound: return {404, "<html>not here</html>"};
            case Serve::ServerError: return {500, annual_};
            case Serve::NoRows: return {200, "<html><body>maintenance</body></html>"};
            case Serve::Lacking: return {200, LackingAnnualPage()};
            case Serve::NotFoundSlowly: {
              HttpReply r{404, "<html>not here</html>"};
              r.Delay = std::chrono::milliseconds(400);
              return r;
            }
            case Serve::OtherYear: {
              std::string page = annual_;
              for (size_t at = 0; (at = page.find("/2025<", at)) != std::string::npos;) page[at + 4] = '0';
              for (size_t at = 0; (at = page.find("/2026<", at)) != std::string::npos;) page[at + 4] = '1';
              return {200, page};
            }
          }
          return {500, ""};
        }) {}
  void Set(Serve mode) { mode_ = mode; }
  QString Base() const { return QString::fromStdString(server_.BaseAddress()); }
  std::vector<HttpRequestSeen> Requests() const { return server_.Requests(); }

private:
  std::string annual_, shabbat_;
  std::atomic<Serve> mode_{Serve::Good};
  LocalHttpServer server_;
};

// Presses "בצע" and waits for the fetch to end.
bool FetchAndWait(WebTimesWindow& w) {
  QSignalSpy ended(&w, &WebTimesWindow::fetchEnded);
  QTest::mouseClick(Child<QPushButton>(&w, "sButton1"), Qt::LeftButton);
  return ended.count() > 0 || ended.wait(20000);
}

void TypeAddress(WebTimesWindow& w, const QString& address) {
  auto* edit = Child<QLineEdit>(&w, "ServiceAddress");
  edit->setText(address);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Shows the window and types the service's address; false when it never showed.
bool ShowWithAddress(WebTimesWindow& w, const QString& address) {
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return false;
  TypeAddress(w, address);
  return true;
}

// With TOV_SHOT_DIR set (a run under a real display), the widget as a picture there.
void SaveShot(QWidget* w, const char* name) {
  if (!qEnvironmentVariableIsSet("TOV_SHOT_DIR")) return;
  QTest::qWait(200);
  w->grab().save(qEnvironmentVariable("TOV_SHOT_DIR") + "/" + name);
}

QStringList Row(TEditableListView* list, int item) {
  QStringList cells;
  for (int c = 0; c < list->ColumnCount(); ++c) cells.append(list->CellText(item, c));
  return cells;
}

}  // namespace

class WebTimesWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QStringList errors;

  std::filesystem::path AddressFile() const {
    return std::filesystem::path(dir.path().toStdString()) / kServiceAddressFileName;
  }

private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());  // the list separator is then ","
    QVERIFY(dir.isValid());
    SetProgramFolder(dir.path().toStdString());
    SetErrorSinkForTesting([this](const QString& text) { errors.append(text); });
  }

  void init() {
    errors.clear();
    std::filesystem::remove(AddressFile());
  }

  void ListsAndColumnsBeforeAnyFetch() {
    WebTimesWindow w;
    QCOMPARE(w.objectName(), QString("Form3"));
    QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
    // No address, no one to thank yet.
    QCOMPARE(w.windowTitle(), QString(" זמנים מהאינטרנט"));
    QVERIFY(!Child<QLabel>(&w, "sWebLabel1")->isVisibleTo(&w));

    auto* years = Child<QComboBox>(&w, "NYear");
    QCOMPARE(years->count(), 100);
    QCOMPARE(years->currentText(), QString("תשפו"));
    QCOMPARE(years->itemText(99), QString("תתפה"));
    auto* cities = Child<QComboBox>(&w, "NCity");
    QCOMPARE(cities->count(), 399);
    QCOMPARE(cities->currentText(), QString("בית שמש"));
    QCOMPARE(cities->itemText(398), QString("תרום"));
    auto* methods = Child<QComboBox>(&w, "NMethod");
    QCOMPARE(methods->count(), 4);
    QCOMPARE(methods->currentText(), QString("חזון שמים"));
    QCOMPARE(methods->itemText(3), QString("אור החיים"));

    TEditableListView* list = w.List();
    QCOMPARE(list->objectName(), QString("ToNet"));
    QCOMPARE(list->ColumnCount(), 32);
    QCOMPARE(list->Model()->Columns().front(), QString("ריק"));
    QCOMPARE(list->Model()->Columns()[kCandles], QString("הד\"נ"));
    QCOMPARE(list->Model()->Columns().back(), QString("רמב\"ם יומי"));
    QCOMPARE(list->header()->sectionSize(0), 1);
    QCOMPARE(list->header()->sectionSize(5), 350);
    QCOMPARE(list->ItemCount(), 0);
    QVERIFY(!Child<QWidget>(&w, "FetchProgress")->isVisibleTo(&w));
  }

  void TheSavedAddressIsShownAndABadOneTold() {
    {
      std::ofstream(AddressFile()) << "https://times.example/zmanim/\n";
      WebTimesWindow w;
      QCOMPARE(w.windowTitle(),
               QString(" זמנים מהאינטרנט באדיבות \u2068https://times.example/zmanim\u2069"));
      QVERIFY(Child<QLabel>(&w, "sWebLabel1")->isVisibleTo(&w));
      QCOMPARE(Child<QLineEdit>(&w, "ServiceAddress")->text(), QString("https://times.example/zmanim"));
      w.show();
      QTest::qWait(50);
      QCOMPARE(errors, QStringList());
    }
    std::ofstream(AddressFile()) << "ftp://times.example\n";
    WebTimesWindow w;
    QCOMPARE(w.ServiceAddress(), std::string());
    QCOMPARE(errors, QStringList());  // told when the window is first shown, not at start-up
    w.show();
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains(QString::fromUtf8(kServiceAddressFileName)));
    w.hide();
    w.show();
    QTest::qWait(50);
    QCOMPARE(errors.size(), 1);
  }

  // No address yet: "בצע" asks for one, keeps it, and the year is fetched with it.
  void AsksForTheAddressThenShowsTheYear() {
    ServicePages pages;
    WebTimesWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Child<QComboBox>(&w, "NMethod")->setCurrentIndex(3);

    bool asked = false;
    WhenModal([&](QWidget* dialog) {
      auto* ask = qobject_cast<QInputDialog*>(dialog);
      QVERIFY(ask);
      QCOMPARE(ask->layoutDirection(), Qt::RightToLeft);
      asked = true;
      SaveShot(ask, "web_times_ask_address.png");
      ask->setTextValue(pages.Base() + "/");
      ask->accept();
    });
    QVERIFY(FetchAndWait(w));
    QVERIFY(asked);
    QCOMPARE(errors, QStringList());

    // The address is kept in the program folder and shown.
    QCOMPARE(ReadServiceAddress(dir.path().toStdString()).Address, pages.Base().toStdString());
    QCOMPARE(w.windowTitle(), " זמנים מהאינטרנט באדיבות \u2068" + pages.Base() + "\u2069");
    QVERIFY(Child<QLabel>(&w, "sWebLabel1")->text().contains("לאתר הבית: "));
    QVERIFY(Child<QLabel>(&w, "sWebLabel1")->text().contains(pages.Base()));
    const std::vector<HttpRequestSeen> seen = pages.Requests();
    QCOMPARE(seen.size(), size_t{2});
    QCOMPARE(seen[0].Target, std::string("/AnnualDayTimes.aspx?hmonth=1&hyear=5786&placeId=8&methodId=3"));
    QCOMPARE(seen[1].Target, std::string("/parasha.aspx?hmonth=1&hyear=5786&placeId=8&methodId=3"));

    TEditableListView* list = w.List();
    QCOMPARE(list->ItemCount(), kDaysIn5786);
    const QRegularExpression clock("^([01]?[0-9]|2[0-3]):[0-5][0-9]$");
    for (int i = 0; i < kDaysIn5786; ++i) {
      const chr::year_month_day d{chr::sys_days{kFirstDay} + chr::days{i}};
      QCOMPARE(list->CellText(i, kDate), QString::fromStdString(DateText(d)));
      QCOMPARE(list->CellText(i, kGDay), QString::number(static_cast<unsigned>(d.day())));
      QCOMPARE(list->CellText(i, kDawn), QString::fromStdString(StandInYear::DawnOf(i)));
      for (int c = kFirstTime; c <= kLastTime; ++c)
        QVERIFY2(clock.match(list->CellText(i, c)).hasMatch(),
                 qPrintable(QString("row %1 column %2: %3").arg(i).arg(c).arg(list->CellText(i, c))));
      QCOMPARE(list->CellText(i, kMinchaGedola),
               QString(static_cast<unsigned>(d.day()) % 2 == 1 ? "13:05" : "12:40"));
      QCOMPARE(list->CellText(i, kMinchaKetana), QString("15:40"));
      QCOMPARE(list->CellText(i, kBavli), QString("ברכות ב"));
    }
    // Friday 26/09/2025 and the Sabbath after it: the Sabbath's row holds its portion,
    // candle lighting and end; the weekday holds none.
    QCOMPARE(list->CellText(3, kDate), QString("26/09/2025"));
    QCOMPARE(list->CellText(3, 6), QString("שישי"));
    QCOMPARE(list->CellText(3, kPortion), QString());
    QCOMPARE(list->CellText(3, kCandles), QString());
    QCOMPARE(list->CellText(4, 6), QString("שבת"));
    QCOMPARE(list->CellText(4, kPortion), QString("וילך"));
    QCOMPARE(list->CellText(4, kCandles), QString("17:04"));
    QCOMPARE(list->CellText(4, kSabbathEnd), QString("18:04"));
    QCOMPARE(list->CellText(0, kCandles), QString("17:00"));  // Rosh Hashanah

    if (qEnvironmentVariableIsSet("TOV_SHOT_DIR")) {
      SaveShot(&w, "web_times_start.png");
      list->scrollTo(list->Model()->index(0, 31));
      SaveShot(&w, "web_times_end.png");
    }
  }

  // A failed or unusable answer is told, and the year already shown stays.
  void AFailureIsToldAndTheListKept() {
    ServicePages pages;
    WebTimesWindow w;
    QVERIFY(ShowWithAddress(w, pages.Base()));
    QVERIFY(FetchAndWait(w));
    TEditableListView* list = w.List();
    QCOMPARE(list->ItemCount(), kDaysIn5786);
    const QStringList sabbath = Row(list, 4);

    struct Case {
      const char* name;
      Serve mode;
      QString address;  // "" for the live server
      const char* said;
    };
    const QString closed = "http://127.0.0.1:" + QString::number(LocalHttpServer::ClosedPort());
    const Case cases[] = {
        {"404", Serve::NotFound, "", "404"},
        {"500", Serve::ServerError, "", "500"},
        {"a page without rows", Serve::NoRows, "", "AnnualDayTimes.aspx"},
        {"rows of another year", Serve::OtherYear, "", "תשפו"},
        {"a closed port", Serve::Good, closed, ""},
    };
    for (const Case& c : cases) {
      errors.clear();
      pages.Set(c.mode);
      TypeAddress(w, c.address.isEmpty() ? pages.Base() : c.address);
      QVERIFY2(FetchAndWait(w), c.name);
      QVERIFY2(errors.size() == 1, c.name);
      QVERIFY2(errors[0].contains(QString::fromUtf8(c.said)), qPrintable(c.name + (": " + errors[0])));
      QVERIFY2(list->ItemCount() == kDaysIn5786, c.name);
      QVERIFY2(Row(list, 4) == sabbath, c.name);
      QVERIFY2(Child<QPushButton>(&w, "sButton1")->isEnabled(), c.name);
      QVERIFY2(w.StatusText() == errors[0], c.name);  // and it stays in the status line
    }

    // An address that may not be asked is refused before anything is sent.
    errors.clear();
    pages.Set(Serve::Good);
    const size_t sent = pages.Requests().size();
    TypeAddress(w, "http://times.example");
    QCOMPARE(errors.size(), 1);
    QCOMPARE(w.ServiceAddress(), closed.toStdString());
    QTest::mouseClick(Child<QPushButton>(&w, "sButton1"), Qt::LeftButton);
    QVERIFY(!w.IsFetching());
    QCOMPARE(errors.size(), 2);
    QCOMPARE(pages.Requests().size(), sent);
    QCOMPARE(Row(list, 4), sabbath);
  }

  // A year the page holds only in part is shown, and what it lacks is said in the
  // status line, with no box over the list.
  void WhatThePageLacksIsInTheStatusLine() {
    ServicePages pages;
    WebTimesWindow w;
    QVERIFY(ShowWithAddress(w, pages.Base()));
    pages.Set(Serve::Lacking);
    QVERIFY(FetchAndWait(w));
    QCOMPARE(errors, QStringList());

    TEditableListView* list = w.List();
    QCOMPARE(list->ItemCount(), 100);
    QCOMPARE(list->CellText(4, kBavli), QString("ברכות ב"));  // read as code page 1255
    QCOMPARE(list->CellText(4, kPortion), QString("וילך"));
    QCOMPARE(list->CellText(4, kMinchaKetana), QString());
    QCOMPARE(list->CellText(4, kMinchaKetana + 1), QString("16:55"));
    QCOMPARE(w.StatusText(),
             QString("לא ניתן היה לקרוא בדף הזמנים את הזמן בעמודה \"מנחה קטנה\" ביום "
                     "\u2068" "27/09/2025\u2069 (בדף: \u2068--:--\u2069); התא נשאר ריק.\n"
                     "בדף הזמנים היו רק 100 מתוך 354 ימי השנה; הימים החסרים אינם ברשימה."));
    auto* status = Child<QLabel>(&w, "FetchStatus");
    QVERIFY(status->isVisible());
    QVERIFY(status->geometry().top() >= list->geometry().bottom());
    SaveShot(&w, "web_times_notes.png");

    // A whole year again: nothing to say.
    pages.Set(Serve::Good);
    QVERIFY(FetchAndWait(w));
    QCOMPARE(list->ItemCount(), kDaysIn5786);
    QCOMPARE(w.StatusText(), QString());
    QVERIFY(!status->isVisible());
  }

  // A fetch that fails after the user closed the window waits for the window: in
  // its status line, and in a box when it is next shown.
  void AFailureAfterTheWindowClosedWaitsForIt() {
    ServicePages pages;
    WebTimesWindow w;
    QVERIFY(ShowWithAddress(w, pages.Base()));
    pages.Set(Serve::NotFoundSlowly);
    QSignalSpy ended(&w, &WebTimesWindow::fetchEnded);
    QTest::mouseClick(Child<QPushButton>(&w, "sButton1"), Qt::LeftButton);
    QVERIFY(w.IsFetching());
    w.close();
    QVERIFY(ended.wait(5000));
    QCOMPARE(errors, QStringList());
    QVERIFY2(w.StatusText().contains("404"), qPrintable(w.StatusText()));

    w.show();
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(errors[0], w.StatusText());
    SaveShot(&w, "web_times_failure.png");
    w.hide();
    w.show();
    QTest::qWait(50);
    QCOMPARE(errors.size(), 1);  // told once
  }

  // Tab reaches the buttons, Enter presses the focused one, Esc closes the window.
  void TheKeyboardAlone() {
    ServicePages pages;
    WebTimesWindow w;
    QVERIFY(ShowWithAddress(w, pages.Base()));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* years = Child<QComboBox>(&w, "NYear");
    auto* fetch = Child<QPushButton>(&w, "sButton1");
    years->setFocus();
    QTRY_VERIFY(years->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(Child<QComboBox>(&w, "NCity")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(Child<QComboBox>(&w, "NMethod")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(fetch->hasFocus());

    QSignalSpy ended(&w, &WebTimesWindow::fetchEnded);
    QTest::keyClick(fetch, Qt::Key_Return);
    QVERIFY(ended.count() > 0 || ended.wait(20000));
    QCOMPARE(w.List()->ItemCount(), kDaysIn5786);
    QVERIFY(fetch->hasFocus());  // back on the button once the fetch is done
    QTest::keyClick(fetch, Qt::Key_Tab);
    QVERIFY(Child<QPushButton>(&w, "sButton3")->hasFocus());

    // The first Esc leaves the cell being edited, unchanged; the next closes the window.
    TEditableListView* list = w.List();
    list->BeginEdit(4, kPortion);
    QVERIFY(list->IsEditing());
    QTest::keyClicks(list->Editor(), "x");
    QTest::keyClick(list->Editor(), Qt::Key_Escape);
    QVERIFY(!list->IsEditing());
    QVERIFY(w.isVisible());
    QCOMPARE(list->CellText(4, kPortion), QString("וילך"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(errors, QStringList());
  }

  // While the service is slow the window goes on; cancel ends the fetch silently.
  void CancelStopsASlowFetch() {
    LocalHttpServer slow([](const HttpRequestSeen&) {
      HttpReply r{200, AnnualPage()};
      r.Delay = std::chrono::seconds(30);
      return r;
    });
    WebTimesWindow w;
    QVERIFY(ShowWithAddress(w, QString::fromStdString(slow.BaseAddress())));
    QSignalSpy ended(&w, &WebTimesWindow::fetchEnded);
    QTest::mouseClick(Child<QPushButton>(&w, "sButton1"), Qt::LeftButton);
    QVERIFY(w.IsFetching());
    QVERIFY(!Child<QPushButton>(&w, "sButton1")->isEnabled());
    QVERIFY(!Child<QPushButton>(&w, "sButton3")->isEnabled());
    QVERIFY(!Child<QComboBox>(&w, "NCity")->isEnabled());
    QVERIFY(Child<QWidget>(&w, "FetchProgress")->isVisible());

    // The window answers while the request waits.
    QTest::qWait(300);
    QVERIFY(ended.isEmpty());
    SaveShot(&w, "web_times_fetching.png");
    Child<QComboBox>(&w, "NYear")->setCurrentIndex(1);  // disabled, but the loop runs

    const auto start = chr::steady_clock::now();
    QTest::mouseClick(Child<QPushButton>(&w, "CancelFetch"), Qt::LeftButton);
    QVERIFY(ended.wait(5000));
    QVERIFY(chr::steady_clock::now() - start < chr::seconds(3));
    QCOMPARE(errors, QStringList());
    QCOMPARE(w.List()->ItemCount(), 0);
    QVERIFY(!w.IsFetching());
    QVERIFY(Child<QPushButton>(&w, "sButton1")->isEnabled());
    QVERIFY(!Child<QWidget>(&w, "FetchProgress")->isVisible());
  }

  // A window closed in the middle of a fetch stops it and goes at once.
  void ClosingDuringAFetch() {
    LocalHttpServer slow([](const HttpRequestSeen&) {
      HttpReply r{200, "x"};
      r.Delay = std::chrono::seconds(30);
      return r;
    });
    const auto start = chr::steady_clock::now();
    {
      WebTimesWindow w;
      TypeAddress(w, QString::fromStdString(slow.BaseAddress()));
      QTest::mouseClick(Child<QPushButton>(&w, "sButton1"), Qt::LeftButton);
      QVERIFY(w.IsFetching());
      QTest::qWait(100);
    }
    QVERIFY(chr::steady_clock::now() - start < chr::seconds(3));
    QCoreApplication::processEvents();
    QCOMPARE(errors, QStringList());
  }

  void ExportWritesTheListAsShownAndEdited() {
    ServicePages pages;
    WebTimesWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* exportButton = Child<QPushButton>(&w, "sButton3");

    // Nothing to write yet: told, and no dialog comes up.
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(errors.size(), 1);

    TypeAddress(w, pages.Base());
    QVERIFY(FetchAndWait(w));
    TEditableListView* list = w.List();
    list->BeginEdit(4, kPortion);
    QVERIFY(list->IsEditing());
    list->Editor()->setText("וילך, שבת שובה");
    list->EndEdit(true);

    const QString chosen = dir.filePath("שנה.xls");  // .CSV is added
    bool asked = false;
    WhenModal([&](QWidget* dialog) {
      QVERIFY(qobject_cast<QFileDialog*>(dialog));
      asked = true;
      ChooseFile(dialog, chosen.toStdString());
    });
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(errors.size(), 1);

    QFile file(dir.filePath("שנה.xls.CSV"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!QFile::exists(chosen));
    const QString text = QString::fromStdString(Cp1255ToUtf8(bytes.toStdString()));
    QStringList lines = text.split("\r\n");
    QCOMPARE(lines.takeLast(), QString());  // the last line ends with CR LF too
    QCOMPARE(lines.size(), 1 + kDaysIn5786);
    const QStringList header = lines[0].split(',');
    QCOMPARE(header.size(), 32);
    QCOMPARE(header[0], QString("ריק"));
    QCOMPARE(header[kCandles], QString("\"הד\"\"נ\""));
    QCOMPARE(lines[1].split(',').size(), 32);
    QCOMPARE(lines[1].split(',')[kDate], QString("23/09/2025"));
    QCOMPARE(lines[1].split(',')[kMinchaGedola], QString("13:05"));
    // The edited portion holds the separator: quoted, so the row keeps 32 fields.
    QVERIFY2(lines[5].contains(",\"וילך, שבת שובה\","), qPrintable(lines[5]));
    QVERIFY(lines[5].contains(",17:04,18:04,"));

    // Each kind of name typed, each file there: the file named is written.
    CheckSaveNames(dir.filePath("names").toStdString(), ".CSV",
                   [&] { QTest::mouseClick(exportButton, Qt::LeftButton); });
    QCOMPARE(errors.size(), 1);

    // A file that cannot be made: said in Hebrew, with the file and what to do.
    const std::string nowhere = dir.filePath("אין/כזו").toStdString() + "/שנה.CSV";
    w.ExportCsv(QString::fromStdString(nowhere));
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors[1], QString::fromStdString(CannotSaveText(nowhere, ENOENT)));
  }

  // Pages laid out, spelled or sent otherwise than the usual: each year is shown
  // with every Sabbath its page has, and what is missing is said in the status
  // line, with no box over the list.
  void PagesOfEveryFormAreShownOrTold() {
    using Layout = StandInYear::Layout;
    using Months = StandInYear::Months;
    const StandInYear& y5786 = Year5786();
    const StandInYear y5787(5787);
    // 36 days given again after the year, with another dawn.
    std::string again;
    for (int i = 0; i < 36; ++i) {
      std::string row = y5786.AnnualRow(i);
      row.replace(row.find(StandInYear::DawnOf(i)), 5, "05:17");
      again += row;
    }
    // The annual page with its tags in capitals and no cell closed.
    std::string looseAnnual = y5786.AnnualPage();
    for (const auto& [from, to] : {std::pair{"<tr", "<TR"}, {"</tr>", "</TR>"}, {"<td", "<TD"}, {"</td>", ""}})
      for (size_t at = 0; (at = looseAnnual.find(from, at)) != std::string::npos;)
        looseAnnual.replace(at, std::strlen(from), to);
    // 04/10/2025 given again at the end, with another end of the Sabbath.
    std::string twice = y5786.ShabbatPage();
    twice.insert(twice.rfind("</table>"), "<tr class=\"parashaTime\"><td>י״ב בתשרי</td><td translate=\"no\">האזינו"
                                          "</td><td>17:11</td><td>18:55</td></tr>\n");
    struct Case {
      const char* name;
      const StandInYear* year;
      std::string annual, shabbat;
      QString status;          // how the status line begins; "" for an empty one
      std::set<int> noSabbath;  // days whose Sabbath cells stay empty; -1: all
    };
    const Case cases[] = {
        {"no line breaks", &y5786, y5786.AnnualPage(), y5786.ShabbatPage({Layout::Minified}), "", {}},
        {"a cell a line", &y5786, y5786.AnnualPage(), y5786.ShabbatPage({Layout::CellPerLine}), "", {}},
        {"אדר ראשון, אדר שני", &y5787, y5787.AnnualPage(),
         y5787.ShabbatPage({Layout::RowPerLine, Months::AdarInWords, false}), "", {}},
        {"חשון, סיון", &y5786, y5786.AnnualPage(), y5786.ShabbatPage({Layout::RowPerLine, Months::OneVav, false}),
         "", {}},
        {"days given twice", &y5786, y5786.AnnualPage() + again, y5786.ShabbatPage(),
         "בדף הזמנים מופיעים 36 ימים יותר מפעם אחת, ובזמנים שונים, הראשון בהם \u2068" "23/09/2025\u2069; "
         "ברשימה מוצגים לכל יום הזמנים שבשורה הראשונה שלו.",
         {}},
        {"the Sabbath page an error page", &y5786, y5786.AnnualPage(),
         "<html><body><h1>Runtime Error</h1></body></html>",
         "דף השבתות לא נקרא, ולכן עמודות הפרשה, הדלקת הנרות ומוצאי השבת ריקות. בדף ", {-1}},
        {"markup of another hand", &y5786, looseAnnual,
         y5786.ShabbatPage({Layout::RowPerLine, Months::AsFormatted, true, true, true}), "", {}},
        {"a Sabbath given twice", &y5786, y5786.AnnualPage(), twice,
         "בדף השבתות מופיע היום \u2068" "04/10/2025\u2069 יותר מפעם אחת, ובערכים שונים; ברשימה מוצגים הערכים "
         "שבשורה הראשונה שלו.",
         {}},
        {"UTF-16", &y5786, InUtf16(y5786.AnnualPage(), false), InUtf16(y5786.ShabbatPage(), true), "", {}},
        {"two Sabbaths without a row", &y5786, y5786.AnnualPage(),
         StandInYear::WithoutRowOf(StandInYear::WithoutRowOf(y5786.ShabbatPage(), 11), 25),
         "בדף השבתות אין שורה ל-2 מתוך 50 השבתות של השנה, הראשונה בהן שבת \u2068" "04/10/2025\u2069 "
         "(י״ב בתשרי ה׳תשפ״ו); הפרשה וזמני השבת שלהן ריקים ברשימה.",
         {11, 25}},
    };
    WebTimesWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TEditableListView* list = w.List();
    for (const Case& c : cases) {
      errors.clear();
      LocalHttpServer server([&](const HttpRequestSeen& r) {
        return HttpReply{200, r.Target.rfind("/parasha.aspx?", 0) == 0 ? c.shabbat : c.annual};
      });
      TypeAddress(w, QString::fromStdString(server.BaseAddress()));
      Child<QComboBox>(&w, "NYear")->setCurrentIndex(c.year->Days().front().HYear - 5786);
      QVERIFY2(FetchAndWait(w), c.name);
      QVERIFY2(errors.isEmpty(), c.name);
      QVERIFY2(c.status.isEmpty() ? w.StatusText().isEmpty() : w.StatusText().startsWith(c.status),
               qPrintable(c.name + (": " + w.StatusText())));
      QVERIFY2(list->ItemCount() == c.year->DayCount(), c.name);
      for (int i = 0; i < c.year->DayCount(); ++i) {
        const bool shown = c.year->HasShabbatRow(i) && !c.noSabbath.contains(i) && !c.noSabbath.contains(-1);
        const QStringList got{list->CellText(i, kPortion), list->CellText(i, kCandles), list->CellText(i, kSabbathEnd)};
        const QStringList want = shown ? QStringList{QString::fromStdString(c.year->PortionOf(i)),
                                                     QString::fromStdString(StandInYear::CandleOf(i)),
                                                     QString::fromStdString(StandInYear::EndOf(i))}
                                       : QStringList{"", "", ""};
        QVERIFY2(got == want, qPrintable(QString("%1, %2: %3").arg(c.name, list->CellText(i, kDate), got.join('|'))));
        QVERIFY2(list->CellText(i, kDawn) == QString::fromStdString(StandInYear::DawnOf(i)), c.name);
      }
      if (!c.status.isEmpty()) SaveShot(&w, (std::string("web_times_status_") + std::to_string(&c - cases) + ".png").c_str());
    }
  }

  // The page variants (support/page_variants.h) in the window: each year shown
  // with every day's own values, and what differs said in the status line, a
  // note a line, with no box over the list.
  void EveryPageVariantShownOrToldInTheStatusLine() {
    WebTimesWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TEditableListView* list = w.List();
    int shot = 0;
    for (const PageVariant& variant : PageVariants(Year5786())) {
      const QString name = QString::fromStdString(variant.Name);
      const StandInYear& year = *variant.In;
      errors.clear();
      LocalHttpServer server(ServedPagesOf(variant));
      TypeAddress(w, QString::fromStdString(server.BaseAddress()));
      Child<QComboBox>(&w, "NYear")->setCurrentIndex(year.Days().front().HYear - 5786);
      QVERIFY2(FetchAndWait(w), qPrintable(name));
      QVERIFY2(errors.isEmpty(), qPrintable(name + ": " + errors.join(" | ")));
      QVERIFY2(list->ItemCount() == year.DayCount(), qPrintable(name));
      for (int i = 0; i < year.DayCount(); ++i) {
        for (const auto& [column, value] : variant.ExpectedOn(i))
          QVERIFY2(list->CellText(i, static_cast<int>(column)) == QString::fromStdString(value),
                   qPrintable(QString("%1, day %2, column %3: %4").arg(name).arg(i).arg(column)
                                  .arg(list->CellText(i, static_cast<int>(column)))));
      }
      const QStringList lines = w.StatusText().isEmpty() ? QStringList() : w.StatusText().split('\n');
      QVERIFY2(lines.size() == static_cast<qsizetype>(variant.Notes.size()), qPrintable(name + ": " + w.StatusText()));
      for (size_t k = 0; k < variant.Notes.size(); ++k)
        QVERIFY2(lines[static_cast<qsizetype>(k)].startsWith(QString::fromStdString(variant.Notes[k])),
                 qPrintable(name + ": " + lines[static_cast<qsizetype>(k)]));
      if (!variant.Notes.empty()) SaveShot(&w, ("web_times_variant_" + std::to_string(shot++) + ".png").c_str());
    }
  }

  // The saved address as editors write it, and an address refused for a character.
  void AnAddressFileWithAMarkAndARefusedCharacter() {
    std::ofstream(AddressFile()) << "\xEF\xBB\xBFhttps://times.example/zmanim\r\n";
    WebTimesWindow w;
    QCOMPARE(w.ServiceAddress(), std::string("https://times.example/zmanim"));
    w.show();
    QTest::qWait(50);
    QCOMPARE(errors, QStringList());

    TypeAddress(w, "https://times.example/זמנים");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains("את התו \u2068\"ז\"\u2069 במקום ה-23"), qPrintable(errors[0]));
    QCOMPARE(w.ServiceAddress(), std::string("https://times.example/zmanim"));
  }

  // The home link takes the keyboard; its focus ring leaves every letter in sight.
  void TheHomeLinksRingHidesNoLetter() {
    InstallFocusRing(*qApp);
    WebTimesWindow w;
    QVERIFY(ShowWithAddress(w, "https://times.example"));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* link = Child<QLabel>(&w, "sWebLabel1");
    Child<QLineEdit>(&w, "ServiceAddress")->setFocus(Qt::MouseFocusReason);
    QTest::qWait(50);
    const QImage plain = link->grab().toImage();
    // Where the text is drawn: every pixel unlike the corner's.
    QRect text;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x)
        if (plain.pixel(x, y) != plain.pixel(0, 0)) text |= QRect(x, y, 1, 1);
    QVERIFY(!text.isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(link->hasFocus());
    QWidget* ring = link->findChild<QWidget*>("FocusRing");
    QVERIFY(ring != nullptr && ring->isVisible());
    QCOMPARE(ring->geometry(), link->rect());
    SaveShot(&w, "web_times_home_link_focused.png");
    SaveShot(link, "web_times_home_link.png");
    const QRect clear = link->rect().adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
    QVERIFY2(clear.contains(text), qPrintable(QString("text %1,%2 %3x%4 in a label of %5x%6")
                                                  .arg(text.x()).arg(text.y()).arg(text.width())
                                                  .arg(text.height()).arg(link->width()).arg(link->height())));
  }
};

QTEST_MAIN(WebTimesWindowTest)
#include "web_times_window_qtest.moc"
