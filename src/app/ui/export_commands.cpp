#include "app/ui/export_commands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "app/core/startup_files.h"
#include "app/ui/column_set_window.h"
#include "app/ui/csv_options_dialog.h"
#include "app/ui/document_status.h"
#include "app/ui/error_box.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/grid_styles_window.h"
#include "app/ui/user_input.h"
#include "documents/calendar_pages.h"
#include "documents/diaries.h"
#include "export/catalogue_tables.h"
#include "export/shabbat_times.h"
#include "export/year_grid.h"
#include "platform/file_names.h"
#include "platform/file_opener.h"
#include "platform/program_files.h"
#include "times/place_day_times.h"

namespace tov {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// An AfterRow step of a long export: the pending events at most every 50 ms,
// so that the window is painted meanwhile.
std::function<void()> EventsNowAndThen(QEventLoop::ProcessEventsFlags flags) {
  auto sinceEvents = std::make_shared<QElapsedTimer>();
  sinceEvents->start();
  return [sinceEvents, flags] {
    if (sinceEvents->elapsed() < 50) return;
    QCoreApplication::processEvents(flags);
    sinceEvents->restart();
  };
}

// `flag` is set until the returned guard goes.
auto SetWhileInScope(bool& flag) {
  flag = true;
  return qScopeGuard([&flag] { flag = false; });
}

// The wait cursor until the returned guard goes.
auto WaitCursorWhileInScope() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

}  // namespace

ExportCommands::ExportCommands(QWidget* window, std::function<TExportSource()> source, DocumentStatusPanel* status)
    : QObject(window), window_(window), source_(std::move(source)), status_(status) {}

CsvOptionsDialog* ExportCommands::CsvOptions() {
  // Made at the first table export; it keeps its .csv answers for the next ones.
  if (csvOptionsDialog_ == nullptr) csvOptionsDialog_ = new CsvOptionsDialog(window_);
  return csvOptionsDialog_;
}

GridStylesWindow* ExportCommands::GridStyles() {
  if (gridStylesWindow_ == nullptr) {
    gridStylesWindow_ = new GridStylesWindow(window_);
    gridStylesWindow_->YearXLToForm(gridStyles_);
  }
  return gridStylesWindow_;
}

TYearXLRec ExportCommands::CurrentGridStyles() const {
  return gridStylesWindow_ != nullptr ? gridStylesWindow_->FormToYearXL() : gridStyles_;
}

ColumnSetWindow* ExportCommands::ColumnSets() {
  if (columnSetWindow_ == nullptr) {
    // The sample of the column window is today's times of the selected place.
    columnSetWindow_ = new ColumnSetWindow(
        [this] {
          const TExportSource s = source_();
          return SamplePlace{SelectedPlaceOrError(s.SelectedPlace()), s.Margin};
        },
        window_);
  }
  return columnSetWindow_;
}

ExportCommands::~ExportCommands() = default;

QString ExportCommands::ProposedName(const TExportSource& s, const std::string& prefix) {
  return Q(prefix + StripQuote(s.YearLetters));
}

void ExportCommands::exportReckoningTable(Reckoning reckoning) {
  const TReckoningRow& row = RowOf(reckoning);
  if (row.Table != nullptr) ExportYearTableFile(row.Table());
}

void ExportCommands::exportAllColumnsTable() { ExportYearTableFile(AllColumnsTable()); }

void ExportCommands::exportCustomColumnsTable() {
  // A window never opened has nothing checked.
  const TColumnSet chosen = columnSetWindow_ != nullptr ? columnSetWindow_->ChosenSet() : TColumnSet{};
  if (std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    // A sheet without columns would be written and opened without a word.
    ShowNoticeBox(window_, Q(std::string("לא נבחרה אף עמודה לייצוא המותאם אישית, ולכן לא נכתב קובץ. את העמודות בוחרים "
                                         "בחלון \"") + kColumnSetCommandCaption + "\" שבתפריט \"" + kTablesMenuCaption +
                             "\", ואחר כך מייצאים שוב."));
    return;
  }
  ExportYearTableFile(CustomColumnsTable(chosen));
}

void ExportCommands::ExportYearTableFile(const YearTable& table) {
  ExportTableFile([this, &table](const TExportSource& s, const std::string& fileName) {
    ExportYearTable(table, s, s.Selected, s.Selected, fileName, CsvOptions(), s.Opener);
  });
}

void ExportCommands::exportShabbatTimes() {
  ExportTableFile([this](const TExportSource& s, const std::string& fileName) {
    ExportShabbatTimes(s, s.Selected, s.Selected, fileName, CsvOptions(), s.Opener);
  });
}

void ExportCommands::ExportTableFile(const TableWriter& write) {
  RunCommand(window_, [this, &write] {
    TExportSource s = source_();
    if (exportRunning_ || s.Model == nullptr || !s.Model->IsBuilt()) return;
    SelectedPlaceOrError(s.SelectedPlace());  // told as the week tells it, before any dialog
    const QString extension = s.Csv ? QStringLiteral(".CSV") : QStringLiteral(".Xlsx");
    const QString chosen = AskSaveFileName(window_, QString(), ProposedName(s, "לוח "), extension);
    if (chosen.isEmpty()) return;
    const std::string fileName = chosen.toStdString();

    // The window is painted now and then; the user's input waits for the end.
    s.AfterRow = EventsNowAndThen(QEventLoop::ExcludeUserInputEvents);
    const auto running = SetWhileInScope(exportRunning_);
    const auto cursor = WaitCursorWhileInScope();
    write(s, fileName);
  });
}

void ExportCommands::exportAllPlacesWorkbook() {
  RunCommand(window_, [this] {
    // No place need be selected.
    TExportSource s = source_();
    if (exportRunning_ || s.Places.empty() || s.Model == nullptr || !s.Model->IsBuilt()) return;
    const QString chosen =
        AskSaveFileName(window_, QString(), ProposedName(s, "טובנור "), QStringLiteral(".Xls"));
    if (chosen.isEmpty()) return;
    const std::string fileName = chosen.toStdString();

    // A modal dialog names the place being written; its cancel stops the
    // export before anything is written.
    const int places = static_cast<int>(s.Places.size());
    QProgressDialog progress(window_);
    progress.setObjectName(QStringLiteral("AllPlacesProgress"));
    progress.setWindowTitle(QString::fromUtf8(kAllPlacesWorkbookCaption));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setRange(0, places);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    s.BeforeSheet = [&s, &progress](int p) {
      progress.setLabelText(Q(s.Places[p].Name));
      progress.setValue(p);
    };
    s.AfterRow = EventsNowAndThen(QEventLoop::AllEvents);
    s.Cancelled = [&progress] { return progress.wasCanceled(); };
    const auto running = SetWhileInScope(exportRunning_);
    ExportYearTable(AllColumnsTable(), s, 0, places - 1, fileName, nullptr, s.Opener);
  });
}

void ExportCommands::exportYearGrid(int tag) {
  RunCommand(window_, [this, tag] {
    const TExportSource s = source_();
    const TGridCommand* command = FindGridCommand(tag);
    if (!command || s.Model == nullptr || !s.Model->IsBuilt()) return;
    const TYearXLRec style = CurrentGridStyles();
    const QString chosen =
        AskSaveFileName(window_, QString(), ProposedName(s, command->FileWord), QStringLiteral(".XLSX"));
    if (chosen.isEmpty()) return;
    const auto cursor = WaitCursorWhileInScope();
    const TYearModel& m = *s.Model;
    ExportYearGrid(*command, {m.PrevYearDays, m.YearDays, m.Year, s.YearLetters}, style,
                   chosen.toStdString(), s.Opener);
  });
}

QString ExportCommands::AskPdfFileName() {
  return AskSaveFileName(window_, QString(), QString(), QStringLiteral(".PDF"),
                         {QStringLiteral("Pdf files"), QStringLiteral(".PDF")});
}

void ExportCommands::RunDocument(const QString& fileName, FileOpener* opener,
                                 const std::function<bool(const DocumentTarget&)>& draw) {
  DocumentTarget target;
  target.FileName = fileName.toStdString();
  // A document that no program can show is not reported.
  target.Open = [opener](const std::string& path) {
    if (opener) opener->Open(path);
  };
  target.Progress = status_;
  status_->Start();
  const auto finish = qScopeGuard([this] { status_->Finish(); });
  draw(target);
}

// Each document takes what it draws before it starts: the window goes on
// answering the user while the pages are drawn.
void ExportCommands::writePdfCalendar() {
  RunCommand(window_, [this] {
    const TExportSource s = source_();
    if (status_->Running() || s.Model == nullptr || !s.Model->IsBuilt()) return;
    const TPlaceRec place = SelectedPlaceOrError(s.SelectedPlace());
    const QString chosen = AskPdfFileName();
    if (chosen.isEmpty()) return;
    const TYearModel model = *s.Model;
    const TCalendarPictures pictures{ProgramFile(kCoverPictureFileName).string(),
                                     ProgramFile(kWeekPictureFileName).string()};
    RunDocument(chosen, s.Opener, [&](const DocumentTarget& target) {
      return WritePdfCalendar(model, place, s.Margin, pictures, target);
    });
  });
}

void ExportCommands::writeOmerDiary() {
  RunCommand(window_, [this] {
    const TExportSource s = source_();
    if (status_->Running() || s.Model == nullptr || !s.Model->IsBuilt()) return;
    const QString chosen = AskPdfFileName();
    if (chosen.isEmpty()) return;
    const THDateArray days = s.Model->YearDays;
    RunDocument(chosen, s.Opener, [&](const DocumentTarget& target) { return WriteOmerDiary(days, target); });
  });
}

void ExportCommands::writeFamilyPurityDiary() {
  RunCommand(window_, [this] {
    const TExportSource s = source_();
    if (status_->Running() || s.Model == nullptr || !s.Model->IsBuilt()) return;
    // The count first, so that a cancel leaves no trace at all.
    int years = 1;
    if (!InputIntegerDialog(QStringLiteral("לכמה שנים קדימה תרצה להפיק את הלוח?"), QString(), 3, years) ||
        years < 1)
      return;
    const QString chosen = AskPdfFileName();
    if (chosen.isEmpty()) return;
    const int first = s.Model->Year;
    RunDocument(chosen, s.Opener, [first, years](const DocumentTarget& target) {
      return WriteFamilyPurityDiary(first, years, target);
    });
  });
}

void ExportCommands::showColumnSetWindow() {
  RunCommand(window_, [this] {
    ColumnSetWindow* w = ColumnSets();
    w->SetFolder(ProgramFolder());
    w->show();
    w->raise();
    w->activateWindow();
  });
}

void ExportCommands::LoadGridStyles() {
  gridStyles_ = YearXLDesigned();
  if (!ProgramFileExists(kYearXLFileName)) return;
  try {
    gridStyles_ = ReadYearXLFile(ProgramFile(kYearXLFileName));
    if (gridStylesWindow_ != nullptr) gridStylesWindow_->YearXLToForm(gridStyles_);
  } catch (const YearXLFileError& e) {
    // The file stays as it is until the user saves the styles.
    ShowErrorBox(window_, Q(e.what()) + QStringLiteral("\nנקבעו הגדרות ברירת המחדל."));
  }
}

void ExportCommands::showGridStylesWindow() {
  RunCommand(window_, [this] {
    GridStylesWindow* w = GridStyles();
    w->show();
    w->raise();
    w->activateWindow();
  });
}

void ExportCommands::restoreGridStyles() {
  if (!ConfirmDialog(QStringLiteral("שחזור לברירת המחדל"), QStringLiteral("אתה בטוח שאתה רוצה לשחזר לברירת המחדל?")))
    return;
  gridStyles_ = YearXLDesigned();
  if (gridStylesWindow_ != nullptr) gridStylesWindow_->YearXLToForm(gridStyles_);
}

}  // namespace tov
