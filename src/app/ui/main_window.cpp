#include "app/ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QFontMetrics>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/core/settings_file.h"
#include "app/core/startup_files.h"
#include "app/ui/about_panel.h"
#include "app/ui/column_set_window.h"
#include "app/ui/csv_options_dialog.h"
#include "app/ui/document_status.h"
#include "app/ui/error_box.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/floating_buttons.h"
#include "app/ui/grid_styles_window.h"
#include "app/ui/label_ex.h"
#include "app/ui/magnifier.h"
#include "app/ui/places_editor.h"
#include "app/ui/screen_fit.h"
#include "app/ui/user_input.h"
#include "app/ui/web_times_window.h"
#include "app/ui/week_background.h"
#include "app/ui/win_color.h"
#include "app/ui/window_drag.h"
#include "calendar/hebrew_numerals.h"
#include "documents/calendar_pages.h"
#include "documents/diaries.h"
#include "export/catalogue_tables.h"
#include "export/day_hint.h"
#include "export/reckoning_tables.h"
#include "export/shabbat_times.h"
#include "export/year_grid.h"
#include "platform/file_names.h"
#include "platform/program_files.h"
#include "times/place_day_times.h"
#include "zmanim/places.h"

namespace tov {
namespace {

// The day labels while the mouse rests on them, and otherwise.
constexpr uint32_t kDayHoverColor = 0x00FFFF;
constexpr uint32_t kDayColor = 0xFFFFFF;

void SetTextColor(QWidget* widget, QColor color) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, color);
  widget->setPalette(pal);
}

constexpr int kFirstListedYear = 5770;
constexpr int kLastListedYear = 5885;
constexpr int kFirstShownYear = 5786;

// The zooms of the window: its size limits and the size of its time texts.
struct ZoomLevel {
  int zoom, height, width, points;
};
// 200 % has no size limits of its own.
constexpr ZoomLevel kZoomLevels[] = {{100, 826, 1080, 12}, {125, 1033, 1350, 14}, {150, 1240, 1620, 18},
                                     {200, 0, 0, 24}};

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

std::vector<std::string> NamesOf(const std::vector<TPlaceRec>& places) {
  std::vector<std::string> names;
  names.reserve(places.size());
  for (const TPlaceRec& p : places) names.push_back(p.Name);
  return names;
}

const char* kStyleSheet = R"(
#TForm1 { background: #EFE3CB; }
#sPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2B5363, stop:1 #1E3D4C);
           border-bottom: 2px solid #A8834A; }
#sPanel1 QGroupBox { color: #F2E6D3; border: 1px solid #A8834A; border-radius: 5px; margin-top: 8px; }
#sPanel1 QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top right; padding: 0 4px; right: 8px; }
#sPanel1 QComboBox { background: #FBF5EA; color: #1E2A30; border: 1px solid #A8834A; border-radius: 3px; padding: 0 6px;
                     combobox-popup: 0; }
#sPanel1 QComboBox QAbstractItemView { background: #FBF5EA; color: #1E2A30; selection-background-color: #2B5363; selection-color: white; }
#sPanel1 QToolButton { background: transparent; color: #F2E6D3; border: 1px solid #A8834A; border-radius: 4px; }
#sPanel1 QToolButton:disabled { color: #7E97A0; border-color: #5E7C86; }
#BPrev, #BToday, #BNext { background: transparent; border: none; color: #94612A; }
#BPrev:hover, #BToday:hover, #BNext:hover { color: #1E3D4C; }
QMenu { background: #FBF5EA; color: #1E2A30; border: 1px solid #A8834A; }
QMenu::item { padding: 4px 24px 4px 24px; }
QMenu::item:selected { background: #2B5363; color: white; }
QMenu::item:disabled { color: #A89A8A; }
QMenu::separator { height: 1px; background: #D9C4A3; margin: 3px 6px; }
QToolTip { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4FAFF, stop:1 #D6E9FA);
           color: #12324F; border: 1px solid #6F9CC8; border-radius: 4px; padding: 4px 6px; }
)";

}  // namespace

QAction* FindMenuItemByTag(QMenu* menu, int tag) {
  if (menu == nullptr) return nullptr;
  if (QAction* own = menu->menuAction(); own && own->data().isValid() && own->data().toInt() == tag)
    return own;
  for (QAction* a : menu->actions()) {
    if (a->menu() != nullptr) {
      if (QAction* found = FindMenuItemByTag(a->menu(), tag)) return found;
    } else if (a->data().isValid() && a->data().toInt() == tag) {
      return a;
    }
  }
  return nullptr;
}

template <class F>
void MainWindow::Guarded(F&& command) {
  RunCommand(this, std::forward<F>(command));
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TForm1"));
  // Every window, menu and dialog of the program reads right to left; menus
  // take their text direction from the application.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(QStringLiteral("טובנור – גרסה 3.2"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromUtf8(kStyleSheet));
  setFixedSize(kBaseWidth, kBaseHeight);

  page_ = new QWidget(this);
  page_->setObjectName(QStringLiteral("page"));
  CreateWeek();
  CreateTopPanel();
  CreateActions();
  CreateDocumentCommands();
  CreateChrome();
  SetTimeLabelsFontSize(kZoomLevels[0].points);
  Rescale();
  Guarded([this] { PrepareStart(); });

  // The other windows live from start-up to exit, made in this order after
  // the main window. Saving the places ends the program, since they take
  // effect at the next start.
  webTimesWindow_ = new WebTimesWindow(this);
  placesEditor_ = new PlacesEditor(this);
  gridStylesWindow_ = new GridStylesWindow(this);
  connect(placesEditor_, &PlacesEditor::endProgramRequested, this, [] { QCoreApplication::quit(); });
  // The sample of the column window is today's times of the day hint's place.
  columnSetWindow_ =
      new ColumnSetWindow([this] { return SamplePlace{ResolvePlace(PlaceName()), safetyMargin_}; }, this);
  // The texts of the week until the first week is shown.
  PaintWeek();
}

MainWindow::~MainWindow() = default;

int MainWindow::Scaled(int pixels) const {
  return static_cast<int>(std::lround(pixels * layoutZoom_ / 100.0));
}

void MainWindow::Place(QWidget* widget, QRect base, Face face, int pixelSize, bool bold) {
  placed_.push_back({widget, base, face, pixelSize, bold});
}

void MainWindow::Rescale() {
  auto s = [this](int v) { return Scaled(v); };
  page_->setGeometry(s(28), 0, s(1024), s(kBaseHeight));
  for (const PlacedWidget& p : placed_) {
    p.widget->setGeometry(s(p.base.x()), s(p.base.y()), s(p.base.width()), s(p.base.height()));
    p.widget->setFont(TovFont(p.face, s(p.pixelSize), p.bold));
  }
  FitLabelsToWidth();
  fridayFastEnd_->SetAddedFont(TovFont(Face::Display, s(16)));
  // The gap between a time and its caption grows with the window.
  for (TLabelEx* l : page_->findChildren<TLabelEx*>()) l->SetSpacing(s(4));
  const QFont ui = TovFont(Face::Ui, s(15), false);
  // Submenus are windows of their own and take no font from their menu.
  const auto setMenuFont = [&ui](QMenu* menu, const auto& self) -> void {
    menu->setFont(ui);
    for (QAction* a : menu->actions())
      if (a->menu() != nullptr) self(a->menu(), self);
  };
  for (QMenu* m : {moreActionsMenu_, settingsMenu_})
    if (m) setMenuFont(m, setMenuFont);
  setFont(ui);
  QToolTip::setFont(ui);
  aboutPanel_->SetZoom(layoutZoom_);
  // The buttons grow and move apart with the window; their menus keep
  // opening under them.
  menuButtons_->SetZoom(layoutZoom_);
  const auto scaled = [&s](QPoint p) { return QPoint(s(p.x()), s(p.y())); };
  menuButtons_->Button(0)->SetPopupOffset(scaled(kMoreActionsPopupOffset));
  menuButtons_->Button(1)->SetPopupOffset(scaled(kSettingsPopupOffset));
}

QLabel* MainWindow::AddLabel(const QByteArray& name, const QString& text, QRect base, int pixelSize,
                             bool bold, Qt::Alignment align, QColor color) {
  auto* label = new QLabel(text, page_);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(align | Qt::AlignVCenter);
  SetTextColor(label, color);
  Place(label, base, Face::Display, pixelSize, bold);
  return label;
}

TLabelEx* MainWindow::AddTimeLabel(const QByteArray& name, const QString& caption, QRect base,
                                   QColor captionColor, QColor timeColor) {
  auto* label = new TLabelEx(page_);
  label->setObjectName(QString::fromLatin1(name));
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetLayout(TLabelLayout::Center);
  label->SetAddedPosition(TAddedPosition::apLeft);
  label->SetCaption(caption);
  label->SetFontColor(captionColor);
  label->SetAddedFontColor(timeColor);
  Place(label, base, Face::Display, 16);
  return label;
}

void MainWindow::CreateWeek() {
  weekPicture_ = new WeekBackground(page_);
  weekPicture_->setObjectName(QStringLiteral("CalBG"));
  Place(weekPicture_, QRect(0, 55, kWeekPictureWidth, kWeekPictureHeight), Face::Display, 16);

  // Positions in pixels of the 100 % window; row j = 1 .. 7 is Sunday .. Saturday.
  // The texts that change with the week, and whether they show, are painted
  // from the week's content.
  static const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wendsday", "Thursday", "FriDay", "Shabat"};
  static const char* kShemaCaptionNames[7] = {"Label17", "Label15", "Label19", "Label21",
                                              "Label23", "Label25", "Label27"};
  static const char* kPrayerCaptionNames[7] = {"Label16", "Label18", "Label20", "Label22",
                                               "Label24", "Label26", "Label28"};
  constexpr int dayNameTop[7] = {228, 294, 362, 428, 493, 560, 626};
  constexpr int hebrewDayTop[7] = {228, 294, 361, 428, 492, 558, 628};
  constexpr int civilDayTop[7] = {228, 292, 360, 426, 492, 560, 626};
  constexpr int roshChodeshTop[7] = {218, 285, 351, 417, 484, 551, 617};
  constexpr int holidayTop[7] = {233, 300, 366, 432, 499, 566, 651};
  constexpr int omerTop[7] = {221, 287, 353, 420, 486, 553, 619};
  constexpr int dafYomiTop[7] = {268, 334, 401, 467, 534, 600, 666};
  constexpr int shemaMgaTop[7] = {218, 285, 351, 417, 484, 551, 617};
  constexpr int shemaGraTop[7] = {233, 300, 366, 432, 499, 566, 632};
  constexpr int prayerMgaTop[7] = {252, 319, 385, 451, 518, 585, 651};
  constexpr int prayerGraTop[7] = {267, 334, 400, 466, 533, 600, 666};
  constexpr int shemaCaptionTop[7] = {227, 294, 360, 426, 493, 560, 626};
  constexpr int prayerCaptionTop[7] = {261, 328, 394, 460, 527, 594, 660};
  constexpr int sunriseTop[7] = {218, 286, 353, 419, 484, 552, 618};
  constexpr int minchaGedolaTop[7] = {233, 301, 368, 434, 499, 567, 633};
  constexpr int plagTop[7] = {248, 316, 383, 449, 514, 582, 648};
  constexpr int sunsetTop[7] = {264, 332, 399, 465, 530, 598, 664};
  constexpr int candlesOrEndCaptionTop[6] = {235, 302, 369, 436, 503, 567};
  constexpr int candlesOrEndTimeTop[6] = {250, 317, 384, 451, 518, 582};

  // The Shema and prayer captions end a few pixels short of the dark day panel.
  constexpr int captionLeft = 771;
  const QColor white(Qt::white), black(Qt::black);
  const Qt::Alignment centre = Qt::AlignHCenter;
  // A right-to-left label draws "left" at its right edge and "right" at its left edge.
  const Qt::Alignment leading = Qt::AlignLeft, trailing = Qt::AlignRight;
  for (int j = 1; j <= 7; ++j) {
    DayRowLabels& r = rows_[j - 1];
    const int k = j - 1;
    // The labels of a family are named by their row: HDay1 .. HDay7.
    auto name = [j](const char* family) { return family + QByteArray::number(j); };
    r.dayName = AddLabel(kDayNames[k], QString::fromUtf8(HebrewWeekdayName(static_cast<Weekday>(j))),
                         QRect(851, dayNameTop[k], 69, 56), 24, true, centre, WinColor(0xD3E6F2));
    r.hebrewDay = AddLabel(name("HDay"), QString(), QRect(921, hebrewDayTop[k], 69, 56), 48, true, centre,
                           WinColor(kDayColor));
    r.hebrewDay->setProperty("Tag", j);
    r.civilDay = AddLabel(name("GDay"), QString(), QRect(30, civilDayTop[k], 69, 56), 48, true, centre, white);
    r.roshChodesh = AddLabel(name("RH"), QString(), QRect(350, roshChodeshTop[k], 337, 21), 16, true, leading,
                             WinColor(0x0000FF));
    r.holiday = AddLabel(name("Hol"), QString(), QRect(349, holidayTop[k], 337, 21), 16, true, leading,
                         WinColor(0x225184));
    r.omer = AddLabel(name("Omer"), QString(), QRect(j == 1 ? 262 : 263, omerTop[k], 114, 21), 13, false,
                      trailing, black);
    // At the top of its box: the candle-lighting caption begins just under it.
    r.omer->setAlignment(trailing | Qt::AlignTop);
    r.dafYomi = AddLabel(name("DY"), QString(), QRect(263, dafYomiTop[k], 234, 21), 16, true, trailing,
                         WinColor(0x427BB9));
    r.shemaMga = AddTimeLabel(name("KSMGA"), QStringLiteral(":מג\"א"), QRect(693, shemaMgaTop[k], 90, 23),
                              black, black);
    r.shemaGra = AddTimeLabel(name("KSGRA"), QStringLiteral(":גר\"א"), QRect(693, shemaGraTop[k], 90, 23),
                              black, black);
    r.prayerMga = AddTimeLabel(name("STMGA"), QStringLiteral(":מג\"א"), QRect(693, prayerMgaTop[k], 90, 23),
                               black, black);
    r.prayerGra = AddTimeLabel(name("STGRA"), QStringLiteral(":גר\"א"), QRect(693, prayerGraTop[k], 90, 23),
                               black, black);
    r.shemaCaption = AddLabel(kShemaCaptionNames[k], QStringLiteral("סו\"ז ק\"ש"),
                              QRect(captionLeft, shemaCaptionTop[k], 72, 21), 16, true, leading, black);
    r.prayerCaption = AddLabel(kPrayerCaptionNames[k], QStringLiteral("סו\"ז תפילה"),
                               QRect(captionLeft, prayerCaptionTop[k], 72, 21), 16, true, leading, black);
    const int narrow = j <= 2 ? 113 : 108, wide = j <= 2 ? 142 : 137;
    r.sunrise = AddTimeLabel(name("Netz"), QStringLiteral("הנץ החמה"), QRect(104, sunriseTop[k], narrow, 21),
                             white, white);
    r.minchaGedola = AddTimeLabel(name("MG"), QStringLiteral("מנחה גדולה"),
                                  QRect(104, minchaGedolaTop[k], wide, 21), white, white);
    r.plag = AddTimeLabel(name("Plag"), QStringLiteral("פלג המנחה"), QRect(104, plagTop[k], wide, 21), white,
                          white);
    r.sunset = AddTimeLabel(name("Sunset"), QStringLiteral("שקיעת החמה"), QRect(104, sunsetTop[k], wide, 21),
                            white, white);
    if (j <= 6) {
      r.candlesOrEndCaption = AddLabel(name("Tl"), QString(),
                                       QRect(269, candlesOrEndCaptionTop[k], 116, j == 4 ? 29 : 21), 16, true,
                                       centre, WinColor(0x2A6194));
      r.candlesOrEndTime = AddLabel(name("YTime"), QString(), QRect(269, candlesOrEndTimeTop[k], 116, 21), 16,
                                    true, centre, black);
    }
  }
  sabbathEndCaption_ = AddLabel("Label3", QStringLiteral("צאת השבת"), QRect(266, 633, 116, 21), 16, true,
                                centre, WinColor(0x2A6194));
  sabbathEndTime_ = AddLabel("TS7", QString(), QRect(266, 648, 116, 21), 16, true, centre, black);
  fridayFastEnd_ = AddTimeLabel("FastFri", QStringLiteral("יציאת הצום"), QRect(575, 585, 117, 23),
                                WinColor(0x225184), black);
  parasha_ = AddLabel("Parashat", QString(), QRect(28, 620, 961, 29), 21, true, centre, WinColor(0x2A6194));
  hebrewMonths_ = AddLabel("HMon", QString(), QRect(577, 121, 414, 56), 48, true, leading, WinColor(0x2A6194));
  placed_.back().face = Face::DisplayBlack;
  civilMonths_ = AddLabel("EMON", QString(), QRect(27, 121, 414, 56), 48, true, trailing, WinColor(0x2A6194));
  placed_.back().face = Face::DisplayBlack;

  auto weekButton = [this](const char* name, const QString& glyph, const QString& hint, int left) {
    auto* b = new QToolButton(page_);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(glyph);
    b->setToolTip(hint);
    b->setAccessibleName(hint);  // the glyph says nothing to a screen reader
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    Place(b, QRect(left, 82, 23, 22), Face::Ui, 19, false);
    return b;
  };
  // Arrows point the way the week moves in a right-to-left page.
  previousWeekButton_ = weekButton("BPrev", QStringLiteral("▶"), QStringLiteral("שבוע קודם"), 974);
  todayButton_ = weekButton("BToday", QStringLiteral("●"), QStringLiteral("היום"), 496);
  nextWeekButton_ = weekButton("BNext", QStringLiteral("◀"), QStringLiteral("שבוע הבא"), 25);
  connect(previousWeekButton_, &QToolButton::clicked, this, &MainWindow::showPreviousWeek);
  connect(todayButton_, &QToolButton::clicked, this, &MainWindow::showToday);
  connect(nextWeekButton_, &QToolButton::clicked, this, &MainWindow::showNextWeek);

  rightsLine_ = AddLabel("RR", QStringLiteral("© טובנור – לוח שנה עברי. כל הזכויות שמורות."),
                         QRect(0, 786, 1024, 24), 13, false, centre, WinColor(0x403A45));
}

void MainWindow::CreateTopPanel() {
  topPanel_ = new QWidget(this);
  topPanel_->setObjectName(QStringLiteral("sPanel1"));
  topPanel_->setAttribute(Qt::WA_StyledBackground);
  // The panel spans the whole window, above the page.
  Place(topPanel_, QRect(0, 0, kBaseWidth, 55), Face::Ui, 15, false);

  auto* separator = new QToolButton(topPanel_);
  separator->setObjectName(QStringLiteral("sSpeedButton4"));
  separator->setText(QStringLiteral("ט"));
  separator->setEnabled(false);
  Place(separator, QRect(1036, 10, 34, 34), Face::DisplayBlack, 22);

  auto* yearGroup = new QGroupBox(QStringLiteral("שנה"), topPanel_);
  Place(yearGroup, QRect(910, 0, 118, 52), Face::Ui, 13, true);
  yearList_ = new QComboBox(yearGroup);
  yearList_->setObjectName(QStringLiteral("HYear"));
  yearList_->setEditable(false);
  yearList_->setAccessibleName(yearGroup->title());
  yearList_->setMaxVisibleItems(32);
  Place(yearList_, QRect(8, 20, 102, 26), Face::Ui, 15, false);

  auto* placeGroup = new QGroupBox(QStringLiteral("אופק"), topPanel_);
  Place(placeGroup, QRect(720, 0, 182, 52), Face::Ui, 13, true);
  placeList_ = new QComboBox(placeGroup);
  placeList_->setObjectName(QStringLiteral("COfek"));
  placeList_->setEditable(false);
  placeList_->setMaxVisibleItems(32);
  placeList_->setToolTip(QStringLiteral("שמור הגדרות לקביעה כברירת מחדל"));
  placeList_->setAccessibleName(placeGroup->title());
  Place(placeList_, QRect(8, 20, 166, 26), Face::Ui, 15, false);

  // User choices only: the program's own selection changes run no command.
  connect(yearList_, &QComboBox::activated, this, &MainWindow::showChosenYear);
  connect(placeList_, &QComboBox::activated, this, &MainWindow::refreshWeek);

  topStrip_ = new QWidget(topPanel_);
  topStrip_->setObjectName(QStringLiteral("sPanel3"));
  Place(topStrip_, QRect(100, 0, 50, 55), Face::Ui, 15, false);

  auto* exportAll = new QToolButton(topPanel_);
  exportAll->setObjectName(QStringLiteral("sSpeedButton1"));
  exportAll->setText(QStringLiteral("▦"));
  exportAll->setToolTip(QStringLiteral("ייצא לאקסל מלא כל השיטות"));
  exportAll->setCursor(Qt::PointingHandCursor);
  exportAll->setAccessibleName(exportAll->toolTip());
  Place(exportAll, QRect(10, 10, 34, 34), Face::Ui, 20, false);
  connect(exportAll, &QToolButton::clicked, this, &MainWindow::exportAllColumnsTable);
  aboutButton_ = new QToolButton(topPanel_);
  aboutButton_->setObjectName(QStringLiteral("sSpeedButton3"));
  aboutButton_->setText(QStringLiteral("ℹ"));
  aboutButton_->setToolTip(QStringLiteral("אודות חישוב הזמנים"));
  aboutButton_->setAccessibleName(aboutButton_->toolTip());
  aboutButton_->setCursor(Qt::PointingHandCursor);
  Place(aboutButton_, QRect(50, 10, 34, 34), Face::Ui, 20, false);
  connect(aboutButton_, &QToolButton::clicked, this, &MainWindow::toggleAboutPanel);
}

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption, int tag) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  if (tag != 0) a->setData(tag);
  return a;
}

void MainWindow::CreateActions() {
  // Commands of later features stand in the menus with their captions, disabled.
  auto later = [](QAction* a) { a->setEnabled(false); };
  auto submenu = [](QMenu* parent, const char* name, const QString& caption) {
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->setLayoutDirection(Qt::RightToLeft);
    return m;
  };

  moreActionsMenu_ = new QMenu(QStringLiteral("פעולות נוספות"), this);
  moreActionsMenu_->setObjectName(QStringLiteral("AdAction"));
  allPlacesWorkbookAction_ = AddItem(moreActionsMenu_, "N2", QStringLiteral("שמור קובץ אקסל עם כל האופקים"));
  allPlacesWorkbookAction_->setVisible(false);
  connect(allPlacesWorkbookAction_, &QAction::triggered, this, &MainWindow::exportAllPlacesWorkbook);
  QMenu* methodWorkbooksMenu = submenu(moreActionsMenu_, "N13", QStringLiteral("ייצוא לאקסל לפי שיטות"));
  // The tables by reckoning share one command, told apart by their table.
  const struct {
    const char* name;
    const char* caption;
    const YearTable& (*table)();
  } reckonings[] = {
      {"N16", "לוח רגיל גר\"א\\רמ\"א", RegularTable},
      {"N22", "לוח הלכה למעשה", HalachaLeMaaseTable},
      {"N23", "לוח הלכה למעשה מורחב", nullptr},  // has no command at all
      {"N14", "לוח אור החיים", OrHaChaimTable},
      {"N21", "לוח כסא רחמים", KisseRachamimTable},
      {"N19", "לוח מעשה ניסים", MaaseNissimTable},
      {"N17", "לוח אירופאי", EuropeanTable},
      {"N15", "לשיטת חב\"ד (מורחב)", ChabadTable},
      {"N18", "הרב קורנבל", KornavelTable},
      {"N20", "הרב סלודין", SludinTable},
  };
  for (const auto& r : reckonings) {
    QAction* a = AddItem(methodWorkbooksMenu, r.name, QString::fromUtf8(r.caption));
    if (r.table == nullptr) {
      later(a);
      continue;
    }
    const auto table = r.table;
    connect(a, &QAction::triggered, this, [this, table] { ExportYearTableFile(table()); });
  }
  methodWorkbooksMenu->addSeparator()->setObjectName(QStringLiteral("N36"));
  QAction* columnSetAction = AddItem(methodWorkbooksMenu, "N12", QStringLiteral("קבע ייצוא מותאם אישית"));
  connect(columnSetAction, &QAction::triggered, this, &MainWindow::showColumnSetWindow);
  QAction* customTable = AddItem(methodWorkbooksMenu, "N37", QStringLiteral("ייצא מותאם אישית לפי קביעה"));
  connect(customTable, &QAction::triggered, this, &MainWindow::exportCustomColumnsTable);

  QMenu* specialExportMenu = submenu(moreActionsMenu_, "N26", QStringLiteral("ייצוא מיוחד"));
  connect(AddItem(specialExportMenu, "N24", QStringLiteral("זמני שבתות וחגים")), &QAction::triggered, this,
          &MainWindow::exportShabbatTimes);
  specialExportMenu->addSeparator()->setObjectName(QStringLiteral("N31"));
  // The yearly grids share one command, told apart by the item's tag.
  auto yearGrid = [this](QAction* a) { connect(a, &QAction::triggered, this, [this, a] { exportYearGrid(a->data().toInt()); }); };
  yearGrid(AddItem(specialExportMenu, "N25", QStringLiteral("לוח שנת לימודים"), 999));
  yearGrid(AddItem(specialExportMenu, "N29", QStringLiteral("לוח שנתי מתשרי עד אלול"), 1));
  yearGrid(AddItem(specialExportMenu, "k2", QStringLiteral("לוח שנתי מאלול עד אלול"), 2));
  yearGrid(AddItem(specialExportMenu, "k1", QStringLiteral("לוח שנתי דף היומי בבלי"), 11));
  yearGrid(AddItem(specialExportMenu, "N33", QStringLiteral("לוח שנתי דף שבועי בבלי"), 12));
  yearGrid(AddItem(specialExportMenu, "N34", QStringLiteral("לוח שנתי דף היומי ירושלמי"), 13));
  yearGrid(AddItem(specialExportMenu, "N35", QStringLiteral("לוח שנתי דף היומי ירושלמי עוז והדר"), 14));
  specialExportMenu->addSeparator()->setObjectName(QStringLiteral("N32"));
  connect(AddItem(specialExportMenu, "N30", QStringLiteral("הגדרות ייצוא לוחות שנתיים")), &QAction::triggered, this,
          &MainWindow::showGridStylesWindow);
  specialExportMenu->addSeparator()->setObjectName(QStringLiteral("N41"));
  connect(AddItem(specialExportMenu, "N40", QStringLiteral("שחזר הגדרות יצוא לברירת המחדל")), &QAction::triggered,
          this, &MainWindow::restoreGridStyles);
  specialExportMenu->addSeparator()->setObjectName(QStringLiteral("N42"));
  documentActions_[0] = AddItem(specialExportMenu, "N11", QStringLiteral("הפק את לוח התוכנה ל-PDF"));

  QMenu* zoomMenu = submenu(moreActionsMenu_, "N1", QStringLiteral("הגדלת מסך"));
  const struct {
    const char* name;
    const char* caption;
    int tag;
  } zooms[] = {{"N9", "רגיל", 100}, {"N1251", "גדול 125%", 125}, {"d2", "גדול 150%", 150}, {"d1", "גדול 200%", 200}};
  for (const auto& z : zooms) {
    QAction* a = AddItem(zoomMenu, z.name, QString::fromUtf8(z.caption), z.tag);
    const int tag = z.tag;
    connect(a, &QAction::triggered, this, [this, tag] { setZoom(tag); });
  }
  zoomMenu->addSeparator()->setObjectName(QStringLiteral("N39"));
  QAction* magnifierAction = AddItem(zoomMenu, "N10", QStringLiteral("זכוכית מגדלת"));
  connect(magnifierAction, &QAction::triggered, this, &MainWindow::openMagnifier);
  documentActions_[1] = AddItem(moreActionsMenu_, "N3", QStringLiteral("הפק יומן ספירת העומר"));
  documentActions_[2] = AddItem(moreActionsMenu_, "N4", QStringLiteral("הפק יומן נידה"));
  QAction* webTimesAction = AddItem(moreActionsMenu_, "TONET", QStringLiteral("זמנים מאתר 2NET"));
  connect(webTimesAction, &QAction::triggered, this, &MainWindow::showWebTimesWindow);

  settingsMenu_ = new QMenu(QStringLiteral("הגדרות"), this);
  settingsMenu_->setObjectName(QStringLiteral("Defs"));
  QAction* placesAction = AddItem(settingsMenu_, "N5", QStringLiteral("הגדרות ערים"));
  connect(placesAction, &QAction::triggered, this, &MainWindow::showPlacesEditor);
  QAction* marginAction = AddItem(settingsMenu_, "N7", QStringLiteral("הגדר טווח ביטחון בדקות"));
  connect(marginAction, &QAction::triggered, this, &MainWindow::setSafetyMargin);
  chazonIshEndAction_ = AddItem(settingsMenu_, "ShowCHI", QStringLiteral("מוצ\"ש לפי חזו\"א"));
  chazonIshEndAction_->setCheckable(true);
  // The item has checked or unchecked itself already.
  connect(chazonIshEndAction_, &QAction::triggered, this, &MainWindow::refreshWeek);
  displayMethodMenu_ = submenu(settingsMenu_, "N38", QStringLiteral("הגדר תצוגת לוח עזר לפי שיטה"));
  displayMethods_ = new QActionGroup(this);
  displayMethods_->setExclusive(true);
  const struct {
    const char* name;
    const char* caption;
  } methods[] = {{"LReg", "לוח רגיל גרא/רמא"},    {"LChabad", "שיטת חב\"ד"}, {"LOH", "לוח אור החיים"},
                 {"LKise", "לוח כסא רחמים"},        {"LHL", "לוח זמני הלכה למעשה"}, {"LKV", "הרב קורנבל"},
                 {"LSD", "סלודין"},                   {"LEurop", "לוח אירופאי"}, {"LMN", "לוח מעשה ניסים"},
                 {"LUser", "[שיטת משתמש אישית]"}};  // the user's own column set
  for (int i = 0; i < 10; ++i) {
    QAction* a = AddItem(displayMethodMenu_, methods[i].name, QString::fromUtf8(methods[i].caption), i + 1);
    a->setCheckable(true);
    a->setActionGroup(displayMethods_);
    const int tag = i + 1;
    connect(a, &QAction::triggered, this, [this, tag] { chooseDisplayMethod(tag); });
  }
  displayMethods_->actions().first()->setChecked(true);
  QAction* saveAction = AddItem(settingsMenu_, "N8", QStringLiteral("שמור הגדרות"));
  connect(saveAction, &QAction::triggered, this, &MainWindow::saveSettings);
  csvExportAction_ = AddItem(settingsMenu_, "DOCSV", QStringLiteral("ייצא לקובץ CSV ולא XLSX"));
  csvExportAction_->setCheckable(true);
  csvOptionsDialog_ = new CsvOptionsDialog(this);

  for (QMenu* m : {moreActionsMenu_, settingsMenu_}) m->setLayoutDirection(Qt::RightToLeft);
}

void MainWindow::CreateDocumentCommands() {
  connect(documentActions_[0], &QAction::triggered, this, &MainWindow::writePdfCalendar);
  connect(documentActions_[1], &QAction::triggered, this, &MainWindow::writeOmerDiary);
  connect(documentActions_[2], &QAction::triggered, this, &MainWindow::writeFamilyPurityDiary);
  // The status panel sits in the top panel's free stretch left of the menu buttons.
  documentStatus_ = new DocumentStatusPanel(topPanel_);
  Place(documentStatus_, QRect(150, 14, 245, 28), Face::Ui, 14, false);
  connect(documentStatus_, &DocumentStatusPanel::runningChanged, this, [this](bool running) {
    for (QAction* a : documentActions_) a->setEnabled(!running);
  });
}

QString MainWindow::AskPdfFileName() {
  return AskSaveFileName(this, QString(), QString(), {QStringLiteral("Pdf files"), QStringLiteral(".PDF")});
}

void MainWindow::RunDocument(const QString& chosenName,
                             const std::function<bool(const DocumentTarget&)>& draw) {
  DocumentTarget target;
  target.FileName = ForceExtension(chosenName.toStdString(), ".PDF");
  // A document that no program can show is not reported.
  target.Open = [this](const std::string& path) {
    if (fileOpener_) fileOpener_->Open(path);
  };
  target.Progress = documentStatus_;
  documentStatus_->Start();
  const auto finish = qScopeGuard([this] { documentStatus_->Finish(); });
  draw(target);
}

// Each command takes what it draws from the window before it starts: the
// window goes on answering the user while the pages are drawn.
void MainWindow::writePdfCalendar() {
  Guarded([this] {
    if (documentStatus_->Running() || placeList_->currentIndex() < 0 || !model_.IsBuilt()) return;
    const TPlaceRec place = ResolvePlace(PlaceName());
    const QString chosen = AskPdfFileName();
    if (chosen.isEmpty()) return;
    const TYearModel model = model_;
    const uint8_t margin = safetyMargin_;
    const TCalendarPictures pictures{ProgramFile(kCoverPictureFileName).string(),
                                     ProgramFile(kWeekPictureFileName).string()};
    RunDocument(chosen, [&](const DocumentTarget& target) {
      return WritePdfCalendar(model, place, margin, pictures, target);
    });
  });
}

void MainWindow::writeOmerDiary() {
  Guarded([this] {
    if (documentStatus_->Running() || !model_.IsBuilt()) return;
    const QString chosen = AskPdfFileName();
    if (chosen.isEmpty()) return;
    const THDateArray days = model_.YearDays;
    RunDocument(chosen, [&](const DocumentTarget& target) { return WriteOmerDiary(days, target); });
  });
}

void MainWindow::writeFamilyPurityDiary() {
  Guarded([this] {
    if (documentStatus_->Running() || !model_.IsBuilt()) return;
    // The count first, so that a cancel leaves no trace at all.
    int years = 1;
    if (!InputIntegerDialog(QStringLiteral("לכמה שנים קדימה תרצה להפיק את הלוח?"), QString(), 3, years) ||
        years < 1)
      return;
    const QString chosen = AskPdfFileName();
    if (chosen.isEmpty()) return;
    const int first = model_.Year;
    RunDocument(chosen, [first, years](const DocumentTarget& target) {
      return WriteFamilyPurityDiary(first, years, target);
    });
  });
}

void MainWindow::CreateChrome() {
  menuButtons_ = new FloatingButtons(topPanel_, moreActionsMenu_, settingsMenu_);

  aboutPanel_ = new AboutPanel(this);
  connect(aboutPanel_, &AboutPanel::TermsOfUseRequested, this, &MainWindow::showTermsOfUse);
  fileOpener_ = std::make_unique<XdgOpener>();

  magnifier_ = new Magnifier(this);

  // The last mouse point over the picture, for the magnifier.
  weekPicture_->setMouseTracking(true);
  weekPicture_->installEventFilter(this);
  // The Hebrew days show their hints.
  for (const DayRowLabels& r : rows_) r.hebrewDay->installEventFilter(this);

  // Pressing the left button almost anywhere on the window moves it. Buttons,
  // lists and the day labels' hints keep working: the dragger takes left
  // presses only, and the controls take their presses before their parents.
  windowDragger_ = new WindowDragger(this);
  windowDragger_->Register(this);
  windowDragger_->Register(weekPicture_);
  windowDragger_->Register(topStrip_);
  windowDragger_->Register(findChild<QWidget*>(QStringLiteral("sSpeedButton4")));
  for (QLabel* l : {rightsLine_, parasha_, hebrewMonths_, civilMonths_, sabbathEndCaption_, sabbathEndTime_})
    windowDragger_->Register(l);
  windowDragger_->Register(fridayFastEnd_);
  for (int k = 0; k < 7; ++k) {
    const DayRowLabels& r = rows_[k];
    for (QWidget* w : std::initializer_list<QWidget*>{
             r.dayName, r.hebrewDay, r.roshChodesh, r.holiday, r.omer, r.dafYomi, r.shemaCaption, r.prayerCaption,
             r.shemaGra, r.prayerMga, r.prayerGra, r.sunrise, r.minchaGedola, r.plag, r.sunset, r.candlesOrEndTime})
      windowDragger_->Register(w);
    // These three start no drag of their own.
    if (k != 6) windowDragger_->Register(r.civilDay);
    if (k != 3) windowDragger_->Register(r.shemaMga);
    if (k != 5) windowDragger_->Register(r.candlesOrEndCaption);
  }
}

void MainWindow::SetFileOpener(std::unique_ptr<FileOpener> opener) { fileOpener_ = std::move(opener); }

void MainWindow::PrepareStart() {
  // The places file, the pictures and the all-places marker; a problem with
  // one of them is reported and the window goes on with what it has.
  const TStartupFiles files = PrepareProgramFiles();
  for (const std::string& message : files.Messages) ShowErrorBox(this, Q(message));
  allPlacesWorkbookAction_->setVisible(files.ShowAllPlaces);

  yearList_->clear();
  for (int y = kFirstListedYear; y <= kLastListedYear; ++y) yearList_->addItem(Q(HebrewYearLetters(y)));

  // The list is sorted by name; each item keeps the record it stands for.
  listedPlaces_ = SortedPlaces(Places);
  const std::vector<std::string> names = NamesOf(listedPlaces_);
  placeList_->clear();
  for (const std::string& n : names) placeList_->addItem(Q(n));
  placeList_->setCurrentIndex(DefaultPlaceIndex(names));
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  RestoreSettingsAndShowToday();
  // Centred on the desktop at the size the settings gave it, all of it on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(CentreOver(frameGeometry().size(), area, area));
    KeepOnScreenWhenShown(this);
  }
}

void MainWindow::RestoreSettingsAndShowToday() {
  LoadGridStyles();
  PresetRegular(activeColumnSet_);
  // A settings file that cannot be applied still leaves today's week on show.
  Guarded([this] { ApplySettingsFile(); });
  showToday();
}

void MainWindow::ApplySettingsFile() {
  const TSettingsLoad load = ReadSettingsFile(NamesOf(listedPlaces_));
  for (const std::string& message : load.Messages) ShowErrorBox(this, Q(message));
  if (!load.Found) return;
  const TSettingsRec& rec = load.Rec;
  placeList_->setCurrentIndex(rec.PlaceIndex >= 0 && rec.PlaceIndex < placeList_->count() ? rec.PlaceIndex : -1);
  safetyMargin_ = rec.Margin;
  chazonIshEndAction_->setChecked(rec.ChazonIshEnd);
  if (rec.Zoom != 100) {
    zoomPercent_ = rec.Zoom;
    ApplyZoom(rec.Zoom);
  }
  if (rec.Method >= 1 && rec.Method <= 10) {
    FindMenuItemByTag(displayMethodMenu_, rec.Method)->setChecked(true);
    activeColumnSet_ = ColumnSetOfMethod(rec.Method);
  }
}

TColumnSet MainWindow::ColumnSetOfMethod(int method) const {
  if (method != 10) return PresetOfMethod(method);
  if (!ProgramFileExists(kMyShitaFileName)) return TColumnSet{};
  return ReadColumnSetFile(ProgramFile(kMyShitaFileName).string());
}

std::string MainWindow::PlaceName() const { return placeList_->currentText().toStdString(); }

int MainWindow::DisplayMethod() const {
  const QAction* checked = displayMethods_->checkedAction();
  return checked ? checked->data().toInt() : 0;
}

void MainWindow::ShowWeek(int n) {
  if (!model_.HasWeek(n)) return;
  TWeekSettings settings;
  settings.Place = PlaceName();
  settings.Margin = safetyMargin_;
  settings.ChazonIsh = chazonIshEndAction_->isChecked();
  // The days filled before an error keep their new texts, the later ones
  // their old texts; the error then goes on to the command's handler.
  try {
    FillWeekContent(model_.YearWeeks[n], settings, content_);
  } catch (...) {
    PaintWeek();
    throw;
  }
  PaintWeek();
}

void MainWindow::PaintWeek() {
  const TWeekContent& c = content_;
  for (int k = 0; k < 7; ++k) {
    const TDayRow& d = c.Rows[k];
    const DayRowLabels& r = rows_[k];
    r.hebrewDay->setText(Q(d.HDay));
    r.civilDay->setText(Q(d.GDay));
    r.omer->setText(Q(d.Omer));
    r.holiday->setText(Q(d.Holiday));
    r.roshChodesh->setText(Q(d.RoshChodesh));
    r.dafYomi->setText(Q(d.Daf));
    r.shemaMga->SetAddedCaption(Q(d.ShemaMga));
    r.shemaGra->SetAddedCaption(Q(d.ShemaGra));
    r.prayerMga->SetAddedCaption(Q(d.TefilaMga));
    r.prayerGra->SetAddedCaption(Q(d.TefilaGra));
    r.sunrise->SetAddedCaption(Q(d.Netz));
    r.minchaGedola->SetAddedCaption(Q(d.MinchaGedola));
    r.plag->SetAddedCaption(Q(d.Plag));
    r.sunset->SetAddedCaption(Q(d.Sunset));
    if (r.candlesOrEndCaption != nullptr) {
      r.candlesOrEndCaption->setText(Q(d.CandlesOrEndCaption));
      r.candlesOrEndCaption->setVisible(d.CandlesOrEndCaptionVisible);
      r.candlesOrEndTime->setText(Q(d.CandlesOrEndTime));
      r.candlesOrEndTime->setVisible(d.CandlesOrEndTimeVisible);
    }
  }
  hebrewMonths_->setText(Q(c.HebrewMonths));
  civilMonths_->setText(Q(c.GregorianMonths));
  parasha_->setText(Q(c.Parasha));
  fridayFastEnd_->SetAddedCaption(Q(c.FridayFastEnd));
  fridayFastEnd_->setVisible(c.FridayFastEndVisible);
  sabbathEndCaption_->setText(Q(c.SabbathEndCaption));
  sabbathEndCaption_->setVisible(c.SabbathEndVisible);
  sabbathEndTime_->setVisible(c.SabbathEndVisible);
  sabbathEndTime_->setText(Q(c.SabbathEnd));
  FitLabelsToWidth();
}

void MainWindow::FitLabelsToWidth() {
  // A text wider than its label (a long month caption, a long holiday) is
  // written smaller rather than cut off.
  for (const PlacedWidget& p : placed_) {
    auto* label = qobject_cast<QLabel*>(p.widget);
    if (label == nullptr || label->text().isEmpty()) continue;
    const int full = Scaled(p.pixelSize);
    int size = full;
    QFont font = TovFont(p.face, size, p.bold);
    while (size > full * 6 / 10 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
      font = TovFont(p.face, --size, p.bold);
    }
    if (label->font() != font) label->setFont(font);
  }
}

void MainWindow::showNextWeek() {
  Guarded([this] {
    if (!model_.IsBuilt()) return;
    currentWeek_ = currentWeek_ >= model_.LastWeek() ? 0 : currentWeek_ + 1;
    ShowWeek(currentWeek_);
  });
}

void MainWindow::showPreviousWeek() {
  Guarded([this] {
    if (!model_.IsBuilt()) return;
    currentWeek_ = currentWeek_ <= 0 ? model_.LastWeek() : currentWeek_ - 1;
    ShowWeek(currentWeek_);
  });
}

void MainWindow::showToday() {
  Guarded([this] {
    const int y = HebrewYearOfToday();
    const int index = y - kFirstListedYear;
    yearList_->setCurrentIndex(index >= 0 && index < yearList_->count() ? index : -1);
    BuildYearModel(static_cast<uint16_t>(y), model_);
    currentWeek_ = WeekOfToday(model_);
    ShowWeek(currentWeek_);
  });
}

void MainWindow::showChosenYear() {
  Guarded([this] {
    const int i = yearList_->currentIndex();
    if (i < 0) return;
    int y = kFirstListedYear + i;
    // The listed years before the first supported one show that year.
    if (y < kFirstShownYear) {
      yearList_->setCurrentIndex(kFirstShownYear - kFirstListedYear);
      y = kFirstShownYear;
    }
    BuildYearModel(static_cast<uint16_t>(y), model_);
    currentWeek_ = 0;
    ShowWeek(0);
  });
}

void MainWindow::refreshWeek() {
  Guarded([this] { ShowWeek(currentWeek_); });
}

void MainWindow::saveSettings() {
  Guarded([this] {
    TSettingsRec rec;
    rec.Margin = safetyMargin_;
    rec.ChazonIshEnd = chazonIshEndAction_->isChecked();
    rec.PlaceIndex = static_cast<int16_t>(placeList_->currentIndex());
    rec.Zoom = zoomPercent_;
    rec.Method = static_cast<uint8_t>(DisplayMethod());
    WriteSettingsFile(rec);
  });
}

void MainWindow::chooseDisplayMethod(int method) {
  // The item has checked itself already; the week stays as it is, since only
  // the day hint reads the column set.
  Guarded([this, method] {
    if (method >= 1 && method <= 10) activeColumnSet_ = ColumnSetOfMethod(method);
  });
}

void MainWindow::showPlacesEditor() {
  Guarded([this] {
    placesEditor_->FillList(Places);
    placesEditor_->show();
    placesEditor_->raise();
  });
}

void MainWindow::setSafetyMargin() {
  Guarded([this] {
    int value = safetyMargin_;
    if (InputIntegerDialog(QStringLiteral("הגדר טווח ביטחון בדקות"), QString(), 1, value))
      safetyMargin_ = static_cast<uint8_t>(value & 0xFF);
    ShowWeek(currentWeek_);
  });
}

void MainWindow::setZoom(int percent) {
  Guarded([this, percent] {
    zoomPercent_ = static_cast<uint8_t>(percent);
    ApplyZoom(percent);
  });
}

void MainWindow::openMagnifier() {
  Guarded([this] { magnifier_->Open(LastMousePos()); });
}

void MainWindow::showWebTimesWindow() {
  Guarded([this] {
    webTimesWindow_->show();
    webTimesWindow_->raise();
    webTimesWindow_->activateWindow();
  });
}

void MainWindow::toggleAboutPanel() {
  Guarded([this] { aboutPanel_->Toggle(); });
}

void MainWindow::showTermsOfUse() {
  // A document that no program can show is not reported.
  Guarded([this] { ShowTermsOfUse(ProgramPack(), *fileOpener_); });
}

void MainWindow::showDayHint(QLabel* day) {
  // An error (an unknown place) leaves the colour and the hint as they were.
  Guarded([this, day] {
    const int d = day->property("Tag").toInt();
    if (d < 1 || d > 7 || !model_.HasWeek(currentWeek_)) return;
    const THDateRec& record = model_.YearWeeks[currentWeek_][d - 1];
    const TDateTime date = record.Date;
    const TPlaceRec place = ResolvePlace(PlaceName());
    const TDayInfo info = DayInfoForPlace(safetyMargin_, date, place);
    const std::string text = BuildDayTimesText(info, HintDayOf(record), false, date, activeColumnSet_, place,
                                               safetyMargin_, DayTimesVariant::Hint);
    SetTextColor(day, WinColor(kDayHoverColor));
    day->setToolTip(Q(text));
  });
}

// The hint itself closes when the mouse leaves the label's rectangle.
void MainWindow::unhighlightDay(QLabel* day) { SetTextColor(day, WinColor(kDayColor)); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == weekPicture_) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      lastMouseX_ = static_cast<uint16_t>(std::clamp(p.x(), 0, 0xFFFF));
      lastMouseY_ = static_cast<uint16_t>(std::clamp(p.y(), 0, 0xFFFF));
    }
    return false;
  }
  auto* label = qobject_cast<QLabel*>(watched);
  const bool dayLabel =
      label != nullptr &&
      std::any_of(rows_.begin(), rows_.end(), [label](const DayRowLabels& r) { return r.hebrewDay == label; });
  if (!dayLabel) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
      showDayHint(label);
      break;
    case QEvent::Leave:
      unhighlightDay(label);
      break;
    case QEvent::ToolTip: {
      // The hint stays while the mouse is on the label; an empty one is not shown.
      const QString text = label->toolTip();
      if (text.isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, label, label->rect(), kHintStayMs);
      return true;
    }
    default:
      break;
  }
  return false;
}

void MainWindow::SetTimeLabelsFontSize(int points) {
  const QFont font = TovFont(Face::Display, PointsToPixels(points));
  for (const DayRowLabels& row : rows_)
    for (TLabelEx* l : row.Times()) l->SetAddedFont(font);
}

void MainWindow::ApplyZoom(int zoom) {
  const ZoomLevel* level = nullptr;
  for (const ZoomLevel& l : kZoomLevels)
    if (l.zoom == zoom) level = &l;
  if (level == nullptr) return;
  SetTimeLabelsFontSize(level->points);
  layoutZoom_ = zoom;
  Rescale();
  if (level->width == 0) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(kBaseWidth * 2, kBaseHeight * 2);
  } else {
    setFixedSize(level->width, level->height);
  }
  // The window grows from its corner; what would leave the screen moves back onto it.
  KeepOnScreen(this);
}

void MainWindow::exportAllColumnsTable() { ExportYearTableFile(AllColumnsTable()); }
// The checks of the column window as they are when the command starts.
void MainWindow::exportCustomColumnsTable() { ExportYearTableFile(CustomColumnsTable(columnSetWindow_->ChosenSet())); }

void MainWindow::showColumnSetWindow() {
  Guarded([this] {
    columnSetWindow_->SetFolder(ProgramFolder());
    columnSetWindow_->show();
    columnSetWindow_->raise();
    columnSetWindow_->activateWindow();
  });
}

TableSource MainWindow::ExportSource() const {
  TableSource source;
  source.YearDays = &model_.YearDays;
  source.PlaceList = listedPlaces_;
  source.SelectedPlace = placeList_->currentIndex();
  source.Margin = safetyMargin_;
  return source;
}

QString MainWindow::ProposedName(const std::string& prefix) const {
  return Q(prefix + StripQuote(yearList_->currentText().toStdString()));
}

void MainWindow::ExportYearTableFile(const YearTable& table) {
  ExportTableFile([this, &table](const TableSource& source, int place, const std::string& fileName) {
    ExportYearTable(table, source, place, place, fileName, csvOptionsDialog_, fileOpener_.get());
  });
}

void MainWindow::exportShabbatTimes() {
  ExportTableFile([this](const TableSource& source, int place, const std::string& fileName) {
    const std::string letters = yearList_->currentText().toStdString();
    ExportShabbatTimes(source, {model_.PrevYearDays.back(), letters}, place, place, fileName, csvOptionsDialog_,
                       fileOpener_.get());
  });
}

void MainWindow::ExportTableFile(const TableWriter& write) {
  Guarded([this, &write] {
    const int place = placeList_->currentIndex();
    if (exportRunning_ || place < 0 || !model_.IsBuilt()) return;
    const QString chosen = AskSaveFileName(this, QString(), ProposedName("לוח "), FileType{});
    if (chosen.isEmpty()) return;
    const std::string fileName =
        ForceExtension(chosen.toStdString(), csvExportAction_->isChecked() ? ".CSV" : ".Xlsx");

    TableSource source = ExportSource();
    // The window is painted now and then; the user's input waits for the end.
    source.AfterRow = EventsNowAndThen(QEventLoop::ExcludeUserInputEvents);
    const auto running = SetWhileInScope(exportRunning_);
    const auto cursor = WaitCursorWhileInScope();
    write(source, place, fileName);
  });
}

void MainWindow::LoadGridStyles() {
  yearXLDefaults_ = gridStylesWindow_->FormToYearXL();
  if (!ProgramFileExists(kYearXLFileName)) return;
  try {
    gridStylesWindow_->YearXLToForm(ReadYearXLFile(ProgramFile(kYearXLFileName)));
  } catch (const YearXLFileError& e) {
    // The file stays as it is until the user saves the styles.
    ShowErrorBox(this, Q(e.what()) + QStringLiteral("\nנקבעו הגדרות ברירת המחדל."));
  }
}

void MainWindow::showGridStylesWindow() {
  gridStylesWindow_->show();
  gridStylesWindow_->raise();
  gridStylesWindow_->activateWindow();
}

void MainWindow::restoreGridStyles() {
  if (ConfirmDialog(QStringLiteral("שחזור לברירת המחדל"), QStringLiteral("אתה בטוח שאתה רוצה לשחזר לברירת המחדל?")))
    gridStylesWindow_->YearXLToForm(yearXLDefaults_);
}

void MainWindow::exportYearGrid(int tag) {
  Guarded([this, tag] {
    const TGridCommand* command = FindGridCommand(tag);
    if (!command || !model_.IsBuilt()) return;
    const TYearXLRec style = gridStylesWindow_->FormToYearXL();
    const std::string letters = yearList_->currentText().toStdString();
    const QString chosen = AskSaveFileName(this, QString(), ProposedName(command->FileWord), FileType{});
    if (chosen.isEmpty()) return;
    const auto cursor = WaitCursorWhileInScope();
    ExportYearGrid(*command, {model_.PrevYearDays, model_.YearDays, model_.Year, letters}, style,
                   ForceExtension(chosen.toStdString(), ".XLSX"), fileOpener_.get());
  });
}

void MainWindow::exportAllPlacesWorkbook() {
  Guarded([this] {
    // No place need be selected.
    if (exportRunning_ || listedPlaces_.empty() || !model_.IsBuilt()) return;
    const QString chosen = AskSaveFileName(this, QString(), ProposedName("טובנור "), FileType{});
    if (chosen.isEmpty()) return;
    const std::string fileName = ForceExtension(chosen.toStdString(), ".Xls");

    // A modal dialog names the place being written; its cancel stops the
    // export before anything is written.
    const int places = static_cast<int>(listedPlaces_.size());
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("AllPlacesProgress"));
    progress.setWindowTitle(allPlacesWorkbookAction_->text());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setRange(0, places);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    TableSource source = ExportSource();
    source.BeforeSheet = [this, &progress](int p) {
      progress.setLabelText(Q(listedPlaces_[p].Name));
      progress.setValue(p);
    };
    source.AfterRow = EventsNowAndThen(QEventLoop::AllEvents);
    source.Cancelled = [&progress] { return progress.wasCanceled(); };
    const auto running = SetWhileInScope(exportRunning_);
    ExportYearTable(AllColumnsTable(), source, 0, places - 1, fileName, nullptr, fileOpener_.get());
  });
}

}  // namespace tov
