#pragma once
// The export and document commands of the main window's menus: the yearly
// tables, the Sabbath table, the grids, the PDF documents, and the two
// windows that shape the exports (the column set and the grid styles). Each
// command reads what it exports from one source record (export/export_source.h)
// that the main window fills when the command starts, asks for the file, and
// writes it.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "export/export_source.h"
#include "export/reckonings.h"
#include "export/year_xl_rec.h"

class QWidget;

namespace tov {

class ColumnSetWindow;
class CsvOptionsDialog;
class DocumentStatusPanel;
struct DocumentTarget;
class FileOpener;
class GridStylesWindow;

// The caption of the all-places command, also the title of its progress.
inline constexpr const char* kAllPlacesWorkbookCaption = "שמור קובץ אקסל עם כל האופקים";
// The menu of the yearly tables and its command that opens the custom column
// set window, as the menus show them and the notices name them.
inline constexpr const char* kTablesMenuCaption = "ייצוא לאקסל לפי שיטות";
inline constexpr const char* kColumnSetCommandCaption = "קבע ייצוא מותאם אישית";

class ExportCommands : public QObject {
  Q_OBJECT

public:
  // `window` parents the dialogs; `status` shows a document's progress.
  ExportCommands(QWidget* window, std::function<TExportSource()> source, DocumentStatusPanel* status);
  ~ExportCommands() override;

  // The grid styles as designed, then YearXL.Def's when there is one (a
  // damaged file is reported and the designed values stay).
  void LoadGridStyles();

public slots:
  void exportReckoningTable(Reckoning reckoning);
  void exportAllColumnsTable();     // every catalogue column but two
  void exportCustomColumnsTable();  // the columns checked in the column window when it starts
  // Every place of the list, a sheet each, in one .xls file; a modal dialog
  // shows the place being written and can cancel.
  void exportAllPlacesWorkbook();
  void exportShabbatTimes();        // the Sabbaths and festival days of the shown year
  // The yearly calendar grids, by the tag of their menu item, in the styles
  // window's current values.
  void exportYearGrid(int tag);
  // The printed documents: the calendar of the shown year for the selected
  // place, its Omer diary, and the family-purity diary of years from it.
  void writePdfCalendar();
  void writeOmerDiary();
  void writeFamilyPurityDiary();
  void showColumnSetWindow();
  void showGridStylesWindow();
  void restoreGridStyles();  // asks first

private:
  // A yearly table of the shown year for the selected place: asks for the
  // file and writes it, a .CSV or an .Xlsx by the settings item; one export
  // at a time, the window painted meanwhile. `write` is given the source and
  // the file name.
  using TableWriter = std::function<void(const TExportSource&, const std::string& fileName)>;
  void ExportTableFile(const TableWriter& write);
  void ExportYearTableFile(const YearTable& table);
  // The proposed file name: `prefix` and the shown year's letters without their quote.
  static QString ProposedName(const TExportSource& s, const std::string& prefix);
  // The .PDF file to write; empty when cancelled.
  QString AskPdfFileName();
  // Draws a document to the file with the status panel showing its
  // progress; no other document starts meanwhile.
  void RunDocument(const QString& fileName, FileOpener* opener,
                   const std::function<bool(const DocumentTarget&)>& draw);

  // The two windows are made when first opened and then kept, with what they hold.
  GridStylesWindow* GridStyles();
  CsvOptionsDialog* CsvOptions();
  ColumnSetWindow* ColumnSets();
  // The styles window's values once it is made, else the loaded styles.
  TYearXLRec CurrentGridStyles() const;

  QWidget* window_;
  std::function<TExportSource()> source_;
  DocumentStatusPanel* status_;
  CsvOptionsDialog* csvOptionsDialog_ = nullptr;
  GridStylesWindow* gridStylesWindow_ = nullptr;
  ColumnSetWindow* columnSetWindow_ = nullptr;
  TYearXLRec gridStyles_;  // what the styles window starts with
  bool exportRunning_ = false;
};

}  // namespace tov
