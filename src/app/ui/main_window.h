#pragma once
// The main window: the top panel with the year and place lists, one week of
// the shown year over its background picture, and the two command menus.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/label_geometry.h"
#include "app/core/week_content.h"
#include "app/ui/fonts.h"
#include "times/column_sets.h"
#include "times/year_model.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace tov {

class TAboutPanel;
class FileOpener;
class TFloatingButtons;
class TForm3;
class TForm5;
class TLabelEx;
class TMagnifier;
class TWeekBackground;
class TWindowDragger;

// The labels of one row of the week (row 1 Sunday .. 7 Saturday).
struct TWeekRowLabels {
  QLabel* dayName = nullptr;
  QLabel* hDay = nullptr;
  QLabel* gDay = nullptr;
  QLabel* rh = nullptr;
  QLabel* hol = nullptr;
  QLabel* omer = nullptr;
  QLabel* dy = nullptr;
  QLabel* shemaHead = nullptr;
  QLabel* prayerHead = nullptr;
  TLabelEx* ksMga = nullptr;
  TLabelEx* ksGra = nullptr;
  TLabelEx* stMga = nullptr;
  TLabelEx* stGra = nullptr;
  TLabelEx* netz = nullptr;
  TLabelEx* mg = nullptr;
  TLabelEx* plag = nullptr;
  TLabelEx* sunset = nullptr;
  QLabel* tl = nullptr;     // rows 1..6
  QLabel* yTime = nullptr;  // rows 1..6
};

class TForm1 : public QWidget {
  Q_OBJECT

public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  static constexpr int kBaseWidth = 1080;
  static constexpr int kBaseHeight = 826;

  // Commands of the window (also called by tests); each runs guarded.
  void BNextClick();
  void BPrevClick();
  void BTodayClick();
  void HYearChange();
  void COfekChange();
  void ShowCHIClick();
  void N5Click();
  void N7Click();
  void N8Click();
  void N9Click(int zoom);
  void LRegClick(int method);
  void N10Click();             // the magnifier at LastMousePos
  void TONETClick();           // the web-times window
  void sSpeedButton3Click();   // the about panel shown or hidden
  void sWebLabel2Click();      // the terms of use
  // The day hint of a Hebrew-day label: built and the label yellow on entry,
  // white again on leaving (the hint stays).
  void HDay1MouseEnter(QLabel* label);
  void HDay1MouseLeave(QLabel* label);

  void ApplyZoom(int zoom);
  void SetTimeLabelsFontSize(int points);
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

  QMenu* AdActionMenu() const { return adAction_; }
  QMenu* DefsMenu() const { return defs_; }
  const std::array<TWeekRowLabels, 7>& Rows() const { return rows_; }
  // The last mouse point over the week's picture, in its own pixels.
  QPoint LastMousePos() const { return QPoint(lastMouseX_, lastMouseY_); }
  TFloatingButtons* FloatButtons() const { return fbtn_; }
  TAboutPanel* AboutPanel() const { return hPanel_; }
  TMagnifier* Magnifier() const { return mag_; }
  TForm3* WebTimesWindow() const { return form3_; }
  // The program that shows the terms of use (tests put their own).
  void SetFileOpener(std::unique_ptr<FileOpener> opener);

  // How long a day hint stays while the mouse rests on its label.
  static constexpr int kHintStayMs = 600000000;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // One widget at its place in pixels of the 100 % window, with its font.
  struct TPlaced {
    QWidget* widget;
    QRect base;
    TFace face;
    int pixelSize;
    bool bold;
  };

  void FormCreate();
  void FormShow();
  void CreateTopPanel();
  void CreateWeek();
  void CreateMenus();
  void CreateChrome();
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int tag = 0);

  QLabel* AddLabel(const char* name, const QString& text, QRect base, int pixelSize, bool bold,
                   Qt::Alignment align, QColor color);
  TLabelEx* AddTimeLabel(const char* name, const QString& caption, QRect base, QColor captionColor,
                         QColor timeColor);
  void Place(QWidget* widget, QRect base, TFace face, int pixelSize, bool bold = true);
  void Rescale();
  int Scaled(int pixels) const;

  template <class F>
  void Guarded(F&& command);
  void ApplySettingsFile();
  // Today's year in the list, its model built and the week of today shown.
  void ShowToday();
  void PaintWeek();
  void FitLabelsToWidth();
  TColumnSet ReadMyShitaDef() const;

  // Unit state of the window.
  uint8_t safetyMargin_ = 0;
  uint8_t zoomPercent_ = 100;  // the setting
  int layoutZoom_ = 100;        // the zoom the window is laid out at
  int timeTextPixels_ = 16;
  int currentWeek_ = 0;
  TYearModel model_;
  TColumnSet activeColumnSet_{};
  TWeekContent content_ = WeekContentAsBuilt();

  QWidget* page_ = nullptr;  // the week, 1024 pixels wide, centred in the window
  QWidget* sPanel1_ = nullptr;
  QWidget* sPanel3_ = nullptr;
  QComboBox* hYear_ = nullptr;
  QComboBox* cOfek_ = nullptr;
  TWeekBackground* calBG_ = nullptr;
  QToolButton* bPrev_ = nullptr;
  QToolButton* bToday_ = nullptr;
  QToolButton* bNext_ = nullptr;
  QLabel* rr_ = nullptr;
  QToolButton* sSpeedButton3_ = nullptr;
  uint16_t lastMouseX_ = 0;
  uint16_t lastMouseY_ = 0;

  std::array<TWeekRowLabels, 7> rows_{};
  QLabel* label3_ = nullptr;
  QLabel* ts7_ = nullptr;
  QLabel* parashat_ = nullptr;
  QLabel* hMon_ = nullptr;
  QLabel* eMon_ = nullptr;
  TLabelEx* fastFri_ = nullptr;

  TForm3* form3_ = nullptr;  // the web-times window
  TForm5* form5_ = nullptr;  // the places editor
  TFloatingButtons* fbtn_ = nullptr;
  TWindowDragger* dragger_ = nullptr;
  TAboutPanel* hPanel_ = nullptr;
  TMagnifier* mag_ = nullptr;
  std::unique_ptr<FileOpener> opener_;
  QMenu* adAction_ = nullptr;
  QMenu* defs_ = nullptr;
  QAction* showCHI_ = nullptr;
  QAction* n2_ = nullptr;
  QAction* n10_ = nullptr;
  QAction* tonet_ = nullptr;
  QMenu* n38_ = nullptr;
  QActionGroup* methods_ = nullptr;

  std::vector<TPlaced> placed_;
  bool shown_ = false;
};

// The first action of the menu, depth first, whose tag (data) is `tag`.
QAction* FindMenuItemByTag(QMenu* menu, int tag);

}  // namespace tov
