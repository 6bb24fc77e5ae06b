#pragma once
// The main window: the top panel with the year and place lists, the week
// page, and the two command menus. It keeps the shown year, the selected
// place and the settings, and wires the lists, the buttons and the menus to
// the week page and to the export commands.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/week_content.h"
#include "export/column_sets.h"
#include "export/reckonings.h"
#include "times/year_model.h"
#include "zmanim/places.h"

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;

namespace tov {

class AboutPanel;
class DocumentStatusPanel;
class ExportCommands;
class FileOpener;
class FloatingButtons;
class Magnifier;
class PlacesEditor;
class TopPanel;
class WebTimesWindow;
class WeekView;
class WindowDragger;
struct TExportSource;

class MainWindow : public QWidget {
  Q_OBJECT

public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  static constexpr int kBaseWidth = 1080;
  static constexpr int kBaseHeight = 826;

  // The zoom the window is laid out at for the zoom `wanted` in `room` (the
  // screen's available area less the window's frame): the largest zoom level up
  // to it that fits, else the largest percent that fits, 50 at least.
  static int ZoomThatFits(int wanted, QSize room);

  // Shows week n of the shown year; nothing when the model holds no such week.
  void ShowWeek(int n);

  // The window's state, read by tests.
  const TYearModel& Model() const { return model_; }
  int CurrentWeek() const { return currentWeek_; }
  uint8_t SafetyMargin() const { return safetyMargin_; }
  uint8_t ZoomPercent() const { return zoomPercent_; }
  const TColumnSet& ActiveColumnSet() const { return activeColumnSet_; }
  const TWeekContent& ShownWeek() const { return content_; }
  // The place of every day computation: the record of the place list's
  // selected item; none when no item is selected.
  const TPlaceRec* SelectedPlace() const;
  Reckoning DisplayMethod() const;

  QMenu* MoreActionsMenu() const { return moreActionsMenu_; }
  QMenu* SettingsMenu() const { return settingsMenu_; }
  // The last mouse point over the week's picture, in its own pixels.
  QPoint LastMousePos() const;
  // The program that shows written files and the terms of use (tests put their own).
  void SetFileOpener(std::unique_ptr<FileOpener> opener);

protected:
  void showEvent(QShowEvent* event) override;

private slots:
  // The user's commands; each shows its error and the window goes on.
  void showNextWeek();
  void showPreviousWeek();
  void showToday();        // today's year in the list, its model built and today's week shown
  void showChosenYear();
  void refreshWeek();      // the current week again, for a new place or end-of-Sabbath rule
  void setSafetyMargin();  // asks for the minutes
  void showPlacesEditor();
  void saveSettings();
  void setZoom(int percent);
  void chooseDisplayMethod(Reckoning method);
  void openMagnifier();    // at LastMousePos
  void showWebTimesWindow();
  void toggleAboutPanel();
  void showTermsOfUse();

private:
  void CreateMenus();
  void CreateChrome();
  // The places file, the pictures and the two lists, before the window is first shown.
  void PrepareStart();
  // The settings file and today's week, when the window is first shown.
  void RestoreSettingsAndShowToday();
  void ApplySettingsFile();
  // The zoom's size limits, time texts and layout, without storing the percent.
  void ApplyZoom(int zoom);
  // The panel, the week, the menus and the floating parts for a zoom.
  void Rescale(int zoom, int timePoints);
  // The column set of a display method: its preset, or the user's own from
  // its file (none without the file).
  TColumnSet ColumnSetOf(Reckoning method) const;
  // The hint of weekday 1..7 of the shown week.
  std::optional<std::string> DayHintText(int weekday) const;
  // What an export reads of the window now.
  TExportSource ExportSource() const;

  uint8_t safetyMargin_ = 0;
  uint8_t zoomPercent_ = 100;  // the setting
  int layoutZoom_ = 0;         // the zoom the window is laid out at, lowered to fit the screen
  int currentWeek_ = 0;
  TYearModel model_;
  TColumnSet activeColumnSet_{};
  TWeekContent content_ = WeekContentAsBuilt();
  std::vector<TPlaceRec> places_;        // the places of this run, in the places file's order
  std::vector<TPlaceRec> listedPlaces_;  // the place list's items, in list order

  TopPanel* topPanel_ = nullptr;
  WeekView* week_ = nullptr;
  QComboBox* yearList_ = nullptr;   // the panel's
  QComboBox* placeList_ = nullptr;  // the panel's

  ExportCommands* exports_ = nullptr;
  DocumentStatusPanel* documentStatus_ = nullptr;
  WebTimesWindow* webTimesWindow_ = nullptr;
  PlacesEditor* placesEditor_ = nullptr;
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
  std::vector<QAction*> documentActions_;  // the calendar, the Omer diary, the family-purity diary

  bool shown_ = false;
};

// The first action of the menu, depth first, whose tag (data) is `tag`.
QAction* FindMenuItemByTag(QMenu* menu, int tag);

}  // namespace tov
