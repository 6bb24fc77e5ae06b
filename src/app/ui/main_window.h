#pragma once
// The main window: the top panel with the year and place lists, one week of
// the shown year over its background picture, and the two command menus.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/label_geometry.h"
#include "app/core/week_content.h"
#include "app/ui/fonts.h"
#include "export/year_xl_rec.h"
#include "times/column_sets.h"
#include "times/year_model.h"
#include "zmanim/places.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace tov {

class AboutPanel;
class ColumnSetWindow;
class CsvOptionsDialog;
class DocumentStatusPanel;
struct DocumentTarget;
class FileOpener;
class FloatingButtons;
class GridStylesWindow;
class Magnifier;
class PlacesEditor;
class TLabelEx;
class WebTimesWindow;
class WeekBackground;
class WindowDragger;
struct TableSource;
struct YearTable;

class MainWindow : public QWidget {
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  static constexpr int kBaseWidth = 1080;
  static constexpr int kBaseHeight = 826;

  // Shows week n of the shown year; nothing when the model holds no such week.
  void ShowWeek(int n);

  // The window's state, read by the commands of other features and by tests.
  const TYearModel& Model() const { return model_; }
  int CurrentWeek() const { return currentWeek_; }
  uint8_t SafetyMargin() const { return safetyMargin_; }
  uint8_t ZoomPercent() const { return zoomPercent_; }
  const TColumnSet& ActiveColumnSet() const { return activeColumnSet_; }
  const TWeekContent& ShownWeek() const { return content_; }
  // The place of every day computation: the place list's text.
  std::string PlaceName() const;
  int DisplayMethod() const;

  QMenu* MoreActionsMenu() const { return moreActionsMenu_; }
  QMenu* SettingsMenu() const { return settingsMenu_; }
  // The last mouse point over the week's picture, in its own pixels.
  QPoint LastMousePos() const { return QPoint(lastMouseX_, lastMouseY_); }
  // The program that shows the terms of use (tests put their own).
  void SetFileOpener(std::unique_ptr<FileOpener> opener);

  // How long a day hint stays while the mouse rests on its label.
  static constexpr int kHintStayMs = 600000000;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
  // The user's commands; each runs guarded, so an error is shown and the
  // window goes on.
  void showNextWeek();
  void showPreviousWeek();
  void showToday();        // today's year in the list, its model built and today's week shown
  void showChosenYear();
  void refreshWeek();      // the current week again, for a new place or end-of-Sabbath rule
  void setSafetyMargin();  // asks for the minutes
  void showPlacesEditor();
  void saveSettings();
  void setZoom(int percent);
  void chooseDisplayMethod(int method);
  void openMagnifier();    // at LastMousePos
  void showWebTimesWindow();
  void toggleAboutPanel();
  void showTermsOfUse();
  // The day hint of a Hebrew-day label: built and the label yellow while the
  // mouse is on it, white again when it leaves (the hint text stays).
  void showDayHint(QLabel* day);
  void unhighlightDay(QLabel* day);
  // The printed documents: the calendar of the shown year for the selected
  // place, its Omer diary, and the family-purity log of years from it.
  void writePdfCalendar();
  void writeOmerDiary();
  void writeFamilyPurityDiary();
  // The yearly calendar grids, by the tag of their menu item, in the styles
  // window's current values; the styles window, and its designed values back.
  void exportYearGrid(int tag);
  // The Sabbaths and festival days of the shown year for the selected place.
  void exportShabbatTimes();
  void showGridStylesWindow();
  void restoreGridStyles();
  void exportAllColumnsTable();     // every catalogue column but two
  void exportCustomColumnsTable();  // the columns checked in the column window
  void showColumnSetWindow();
  // Every place of the list, a sheet each, in one .xls file; a modal dialog
  // shows the place being written and can cancel.
  void exportAllPlacesWorkbook();

private:
  // The labels of one row of the week (row 1 Sunday .. 7 Saturday).
  struct DayRowLabels {
    QLabel* dayName = nullptr;
    QLabel* hebrewDay = nullptr;
    QLabel* civilDay = nullptr;
    QLabel* roshChodesh = nullptr;
    QLabel* holiday = nullptr;
    QLabel* omer = nullptr;
    QLabel* dafYomi = nullptr;
    QLabel* shemaCaption = nullptr;
    QLabel* prayerCaption = nullptr;
    TLabelEx* shemaMga = nullptr;
    TLabelEx* shemaGra = nullptr;
    TLabelEx* prayerMga = nullptr;
    TLabelEx* prayerGra = nullptr;
    TLabelEx* sunrise = nullptr;
    TLabelEx* minchaGedola = nullptr;
    TLabelEx* plag = nullptr;
    TLabelEx* sunset = nullptr;
    QLabel* candlesOrEndCaption = nullptr;  // rows 1..6
    QLabel* candlesOrEndTime = nullptr;     // rows 1..6

    // The eight time labels, whose times have a size of their own.
    std::array<TLabelEx*, 8> Times() const {
      return {shemaMga, shemaGra, prayerMga, prayerGra, sunrise, minchaGedola, plag, sunset};
    }
  };

  // One widget at its place in pixels of the 100 % window, with its font.
  struct PlacedWidget {
    QWidget* widget;
    QRect base;
    Face face;
    int pixelSize;
    bool bold;
  };

  void CreateWeek();
  void CreateTopPanel();
  void CreateActions();
  void CreateChrome();
  void CreateDocumentCommands();
  // Asks where a document goes; an empty text when the user cancels.
  QString AskPdfFileName();
  // Draws a document to the chosen name with the status panel showing its
  // progress; no other document starts meanwhile.
  void RunDocument(const QString& chosenName, const std::function<bool(const DocumentTarget&)>& draw);
  // The places file, the pictures, the colours and the two lists, before the
  // window is first shown.
  void PrepareStart();
  // The settings file and today's week, when the window is first shown.
  void RestoreSettingsAndShowToday();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int tag = 0);

  QLabel* AddLabel(const QByteArray& name, const QString& text, QRect base, int pixelSize, bool bold,
                   Qt::Alignment align, QColor color);
  TLabelEx* AddTimeLabel(const QByteArray& name, const QString& caption, QRect base, QColor captionColor,
                         QColor timeColor);
  void Place(QWidget* widget, QRect base, Face face, int pixelSize, bool bold = true);
  void Rescale();
  int Scaled(int pixels) const;

  template <class F>
  void Guarded(F&& command);
  void ApplySettingsFile();
  // The zoom's size limits, time text and layout, without storing the percent.
  void ApplyZoom(int zoom);
  void SetTimeLabelsFontSize(int points);
  void PaintWeek();
  void FitLabelsToWidth();
  // The column set of display method 1..10: a preset, or for 10 the user's
  // own from its file (none without the file).
  TColumnSet ColumnSetOfMethod(int method) const;
  // The proposed name of an export's file: `prefix` and the shown year's letters without their quote.
  QString ProposedName(const std::string& prefix) const;
  // The yearly day-by-day table of the shown year for the selected place:
  // asks for the file and writes the table, a .CSV or an .Xlsx by the
  // settings item; one export at a time, the window painted meanwhile.
  void ExportYearTableFile(const YearTable& table);
  // The same for any table: `write` is given the source, the selected place
  // and the file name.
  using TableWriter = std::function<void(const TableSource&, int place, const std::string& fileName)>;
  void ExportTableFile(const TableWriter& write);
  // The styles window's values as built, then YearXL.Def's when there is one.
  void LoadGridStyles();
  // The shown year, the listed places and the margin, for an export.
  TableSource ExportSource() const;

  // Unit state of the window.
  uint8_t safetyMargin_ = 0;
  uint8_t zoomPercent_ = 100;  // the setting
  int layoutZoom_ = 100;        // the zoom the window is laid out at
  int currentWeek_ = 0;
  TYearModel model_;
  TColumnSet activeColumnSet_{};
  TWeekContent content_ = WeekContentAsBuilt();
  std::vector<TPlaceRec> listedPlaces_;  // the place list's items, in list order

  QWidget* page_ = nullptr;  // the week, 1024 pixels wide, centred in the window
  QWidget* topPanel_ = nullptr;
  QWidget* topStrip_ = nullptr;
  QComboBox* yearList_ = nullptr;
  QComboBox* placeList_ = nullptr;
  WeekBackground* weekPicture_ = nullptr;
  QToolButton* previousWeekButton_ = nullptr;
  QToolButton* todayButton_ = nullptr;
  QToolButton* nextWeekButton_ = nullptr;
  QLabel* rightsLine_ = nullptr;
  QToolButton* aboutButton_ = nullptr;
  uint16_t lastMouseX_ = 0;
  uint16_t lastMouseY_ = 0;

  std::array<DayRowLabels, 7> rows_{};
  QLabel* sabbathEndCaption_ = nullptr;
  QLabel* sabbathEndTime_ = nullptr;
  QLabel* parasha_ = nullptr;
  QLabel* hebrewMonths_ = nullptr;
  QLabel* civilMonths_ = nullptr;
  TLabelEx* fridayFastEnd_ = nullptr;

  WebTimesWindow* webTimesWindow_ = nullptr;
  PlacesEditor* placesEditor_ = nullptr;
  GridStylesWindow* gridStylesWindow_ = nullptr;
  TYearXLRec yearXLDefaults_;
  ColumnSetWindow* columnSetWindow_ = nullptr;
  FloatingButtons* menuButtons_ = nullptr;
  WindowDragger* windowDragger_ = nullptr;
  AboutPanel* aboutPanel_ = nullptr;
  Magnifier* magnifier_ = nullptr;
  std::unique_ptr<FileOpener> fileOpener_;
  QMenu* moreActionsMenu_ = nullptr;
  QMenu* settingsMenu_ = nullptr;
  QMenu* displayMethodMenu_ = nullptr;
  QActionGroup* displayMethods_ = nullptr;
  QAction* chazonIshEndAction_ = nullptr;
  QAction* allPlacesWorkbookAction_ = nullptr;
  QAction* csvExportAction_ = nullptr;
  CsvOptionsDialog* csvOptionsDialog_ = nullptr;
  bool exportRunning_ = false;
  std::array<QAction*, 3> documentActions_{};  // the calendar, the Omer diary, the family-purity log
  DocumentStatusPanel* documentStatus_ = nullptr;

  std::vector<PlacedWidget> placed_;
  bool shown_ = false;
};

// The first action of the menu, depth first, whose tag (data) is `tag`.
QAction* FindMenuItemByTag(QMenu* menu, int tag);

}  // namespace tov
