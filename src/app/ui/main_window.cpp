#include "app/ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QScopeGuard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/core/settings_file.h"
#include "app/core/startup_files.h"
#include "app/ui/about_panel.h"
#include "app/ui/document_status.h"
#include "app/ui/error_box.h"
#include "app/ui/export_commands.h"
#include "app/ui/floating_buttons.h"
#include "app/ui/magnifier.h"
#include "app/ui/places_editor.h"
#include "app/ui/main_window_style.h"
#include "app/ui/screen_fit.h"
#include "app/ui/top_panel.h"
#include "app/ui/user_input.h"
#include "app/ui/web_times_window.h"
#include "app/ui/week_view.h"
#include "app/ui/window_drag.h"
#include "app/ui/window_role.h"
#include "calendar/hebrew_numerals.h"
#include "export/day_hint.h"
#include "export/shabbat_times.h"
#include "export/year_grid.h"
#include "platform/file_opener.h"
#include "platform/program_files.h"
#include "platform/text.h"
#include "times/place_day_times.h"

namespace tov {
namespace {

constexpr int kFirstListedYear = 5770;
constexpr int kLastListedYear = 5885;
constexpr int kFirstShownYear = 5786;

// The zooms of the window: their menu items, the window's size limits and the
// size of its time texts.
struct ZoomLevel {
  const char* item;
  const char* caption;
  int zoom, height, width, points;
};
// 200 % has no size limits of its own.
// The least a window lowered to fit a small screen is laid out at.
constexpr int kSmallestZoom = 50;
constexpr ZoomLevel kZoomLevels[] = {{"N9", "רגיל", 100, 826, 1080, 12},
                                     {"N1251", "גדול 125%", 125, 1033, 1350, 14},
                                     {"d2", "גדול 150%", 150, 1240, 1620, 18},
                                     {"d1", "גדול 200%", 200, 0, 0, 24}};

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

std::vector<std::string> NamesOf(const std::vector<TPlaceRec>& places) {
  std::vector<std::string> names;
  names.reserve(places.size());
  for (const TPlaceRec& p : places) names.push_back(p.Name);
  return names;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, int tag = 0) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  if (tag != 0) a->setData(tag);
  return a;
}

QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* m = parent->addMenu(caption);
  m->setObjectName(QString::fromLatin1(name));
  m->menuAction()->setObjectName(QString::fromLatin1(name));
  m->setLayoutDirection(Qt::RightToLeft);
  m->setAccessibleName(caption);
  return m;
}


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

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TForm1"));
  InstallWindowRole();  // before a screen reader asks for it or for the windows it opens
  // Every window, menu and dialog of the program reads right to left; menus
  // take their text direction from the application.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  // And writes in the program's face, down to what Qt makes on its own (the
  // text of a label that takes the keyboard is laid out in this font first).
  QApplication::setFont(UiFont());
  setWindowTitle(QStringLiteral("טובנור – גרסה 3.2"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  // The background behind the week's picture; the magnifier fills with it
  // where it has no picture of the desktop.
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(QRgb(kMainWindowBackground)));
  setPalette(background);
  setAutoFillBackground(true);
  setFixedSize(kBaseWidth, kBaseHeight);
  fileOpener_ = std::make_unique<XdgOpener>();

  week_ = new WeekView(this);
  week_->SetHintSource([this](int weekday) { return DayHintText(weekday); });
  connect(week_, &WeekView::previousWeekRequested, this, &MainWindow::showPreviousWeek);
  connect(week_, &WeekView::todayRequested, this, &MainWindow::showToday);
  connect(week_, &WeekView::nextWeekRequested, this, &MainWindow::showNextWeek);
  topPanel_ = new TopPanel(this);
  yearList_ = topPanel_->YearList();
  placeList_ = topPanel_->PlaceList();
  documentStatus_ = topPanel_->DocumentStatus();
  exports_ = new ExportCommands(this, [this] { return ExportSource(); }, documentStatus_);
  connect(topPanel_, &TopPanel::yearChosen, this, &MainWindow::showChosenYear);
  connect(topPanel_, &TopPanel::placeChosen, this, &MainWindow::refreshWeek);
  connect(topPanel_, &TopPanel::writeEveryColumnRequested, exports_, &ExportCommands::exportAllColumnsTable);
  connect(topPanel_, &TopPanel::aboutRequested, this, &MainWindow::toggleAboutPanel);
  CreateMenus();
  CreateChrome();
  Rescale(kZoomLevels[0].zoom, kZoomLevels[0].points);
  RunCommand(this, [this] { PrepareStart(); });

  // The texts of the week until the first week is shown.
  week_->Paint(content_);
}

MainWindow::~MainWindow() = default;

void MainWindow::Rescale(int zoom, int timePoints) {
  layoutZoom_ = zoom;
  const auto scaled = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom / 100.0)); };
  topPanel_->SetZoom(zoom, kBaseWidth);
  week_->SetZoom(zoom, timePoints);
  week_->setGeometry(scaled(28), 0, scaled(WeekView::kWidth), scaled(WeekView::kHeight));
  const QFont ui = TovFont(Face::Ui, scaled(15), false);
  // Submenus are windows of their own and take no font from their menu.
  const auto setMenuFont = [&ui](QMenu* menu, const auto& self) -> void {
    menu->setFont(ui);
    for (QAction* a : menu->actions())
      if (a->menu() != nullptr) self(a->menu(), self);
  };
  for (QMenu* m : {moreActionsMenu_, settingsMenu_}) setMenuFont(m, setMenuFont);
  setFont(ui);
  QToolTip::setFont(ui);
  if (aboutPanel_ != nullptr) aboutPanel_->SetZoom(zoom);
  // The buttons grow and move apart with the window; their menus keep
  // opening under them.
  menuButtons_->SetZoom(zoom);
  const auto scaledPoint = [&scaled](QPoint p) { return QPoint(scaled(p.x()), scaled(p.y())); };
  menuButtons_->Button(0)->SetPopupOffset(scaledPoint(kMoreActionsPopupOffset));
  menuButtons_->Button(1)->SetPopupOffset(scaledPoint(kSettingsPopupOffset));
}

void MainWindow::CreateMenus() {
  ExportCommands* x = exports_;
  moreActionsMenu_ = new QMenu(QStringLiteral("פעולות נוספות"), this);
  moreActionsMenu_->setObjectName(QStringLiteral("AdAction"));
  allPlacesWorkbookAction_ = AddItem(moreActionsMenu_, "N2", QString::fromUtf8(kAllPlacesWorkbookCaption));
  allPlacesWorkbookAction_->setVisible(false);
  connect(allPlacesWorkbookAction_, &QAction::triggered, x, &ExportCommands::exportAllPlacesWorkbook);

  // The tables by reckoning, in their menu's order.
  QMenu* tablesMenu = AddSubmenu(moreActionsMenu_, "N13", QString::fromUtf8(kTablesMenuCaption));
  std::vector<const TReckoningRow*> tables;
  for (const TReckoningRow& r : Reckonings())
    if (r.TableItem) tables.push_back(&r);
  std::sort(tables.begin(), tables.end(), [](auto* a, auto* b) { return a->TableOrder < b->TableOrder; });
  for (const TReckoningRow* r : tables) {
    const Reckoning id = r->Id;
    connect(AddItem(tablesMenu, r->TableItem.Name, QString::fromUtf8(r->TableItem.Caption)), &QAction::triggered, x,
            [x, id] { x->exportReckoningTable(id); });
    if (r->UnwrittenTableItem)
      AddItem(tablesMenu, r->UnwrittenTableItem.Name, QString::fromUtf8(r->UnwrittenTableItem.Caption))
          ->setEnabled(false);
  }
  tablesMenu->addSeparator()->setObjectName(QStringLiteral("N36"));
  connect(AddItem(tablesMenu, "N12", QString::fromUtf8(kColumnSetCommandCaption)), &QAction::triggered, x,
          &ExportCommands::showColumnSetWindow);
  connect(AddItem(tablesMenu, "N37", QStringLiteral("ייצא מותאם אישית לפי קביעה")), &QAction::triggered, x,
          &ExportCommands::exportCustomColumnsTable);

  QMenu* specialMenu = AddSubmenu(moreActionsMenu_, "N26", QStringLiteral("ייצוא מיוחד"));
  connect(AddItem(specialMenu, "N24", QString::fromUtf8(kShabbatTimesCaption)), &QAction::triggered, x,
          &ExportCommands::exportShabbatTimes);
  specialMenu->addSeparator()->setObjectName(QStringLiteral("N31"));
  // The yearly grids share one command, told apart by the item's tag.
  for (const TGridCommand& g : GridCommands) {
    const int tag = g.Tag;
    connect(AddItem(specialMenu, g.MenuItem, QString::fromUtf8(g.Caption), tag), &QAction::triggered, x,
            [x, tag] { x->exportYearGrid(tag); });
  }
  specialMenu->addSeparator()->setObjectName(QStringLiteral("N32"));
  connect(AddItem(specialMenu, "N30", QStringLiteral("הגדרות ייצוא לוחות שנתיים")), &QAction::triggered, x,
          &ExportCommands::showGridStylesWindow);
  specialMenu->addSeparator()->setObjectName(QStringLiteral("N41"));
  connect(AddItem(specialMenu, "N40", QStringLiteral("שחזר הגדרות יצוא לברירת המחדל")), &QAction::triggered, x,
          &ExportCommands::restoreGridStyles);
  specialMenu->addSeparator()->setObjectName(QStringLiteral("N42"));
  documentActions_.push_back(AddItem(specialMenu, "N11", QStringLiteral("הפק את לוח התוכנה ל-PDF")));
  connect(documentActions_.back(), &QAction::triggered, x, &ExportCommands::writePdfCalendar);

  QMenu* zoomMenu = AddSubmenu(moreActionsMenu_, "N1", QStringLiteral("הגדלת מסך"));
  for (const ZoomLevel& z : kZoomLevels) {
    const int zoom = z.zoom;
    connect(AddItem(zoomMenu, z.item, QString::fromUtf8(z.caption), zoom), &QAction::triggered, this,
            [this, zoom] { setZoom(zoom); });
  }
  zoomMenu->addSeparator()->setObjectName(QStringLiteral("N39"));
  connect(AddItem(zoomMenu, "N10", QStringLiteral("זכוכית מגדלת")), &QAction::triggered, this,
          &MainWindow::openMagnifier);
  documentActions_.push_back(AddItem(moreActionsMenu_, "N3", QStringLiteral("הפק יומן ספירת העומר")));
  connect(documentActions_.back(), &QAction::triggered, x, &ExportCommands::writeOmerDiary);
  documentActions_.push_back(AddItem(moreActionsMenu_, "N4", QStringLiteral("הפק יומן נידה")));
  connect(documentActions_.back(), &QAction::triggered, x, &ExportCommands::writeFamilyPurityDiary);
  connect(documentStatus_, &DocumentStatusPanel::runningChanged, this, [this](bool running) {
    for (QAction* a : documentActions_) a->setEnabled(!running);
  });
  connect(AddItem(moreActionsMenu_, "TONET", QStringLiteral("זמנים מאתר 2NET")), &QAction::triggered, this,
          &MainWindow::showWebTimesWindow);

  settingsMenu_ = new QMenu(QStringLiteral("הגדרות"), this);
  settingsMenu_->setObjectName(QStringLiteral("Defs"));
  connect(AddItem(settingsMenu_, "N5", QStringLiteral("הגדרות ערים")), &QAction::triggered, this,
          &MainWindow::showPlacesEditor);
  connect(AddItem(settingsMenu_, "N7", QStringLiteral("הגדר טווח ביטחון בדקות")), &QAction::triggered, this,
          &MainWindow::setSafetyMargin);
  chazonIshEndAction_ = AddItem(settingsMenu_, "ShowCHI", QStringLiteral("מוצ\"ש לפי חזו\"א"));
  chazonIshEndAction_->setCheckable(true);
  // The item has checked or unchecked itself already.
  connect(chazonIshEndAction_, &QAction::triggered, this, &MainWindow::refreshWeek);
  displayMethodMenu_ = AddSubmenu(settingsMenu_, "N38", QStringLiteral("הגדר תצוגת לוח עזר לפי שיטה"));
  displayMethods_ = new QActionGroup(this);
  displayMethods_->setExclusive(true);
  for (const TReckoningRow& r : Reckonings()) {
    QAction* a = AddItem(displayMethodMenu_, r.Method.Name, QString::fromUtf8(r.Method.Caption),
                         static_cast<int>(r.Id));
    a->setCheckable(true);
    a->setActionGroup(displayMethods_);
    const Reckoning id = r.Id;
    connect(a, &QAction::triggered, this, [this, id] { chooseDisplayMethod(id); });
  }
  displayMethods_->actions().first()->setChecked(true);
  QAction* save = AddItem(settingsMenu_, "N8", QStringLiteral("שמור הגדרות"));
  connect(save, &QAction::triggered, this, &MainWindow::saveSettings);
  csvExportAction_ = AddItem(settingsMenu_, "DOCSV", QStringLiteral("ייצא לקובץ CSV ולא XLSX"));
  csvExportAction_->setCheckable(true);

  for (QMenu* m : {moreActionsMenu_, settingsMenu_}) {
    m->setAccessibleName(m->title());  // a popup menu has no title of its own to be read by
    m->setLayoutDirection(Qt::RightToLeft);
    m->setStyleSheet(QString::fromUtf8(kPopupStyleSheet));  // their submenus are their children
  }

  // The keys desktop programs have: the window holds the items so that their
  // keys work while the menus are closed.
  save->setShortcut(QKeySequence::Save);
  FindMenuItemByTag(zoomMenu, 100)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  addActions({save, FindMenuItemByTag(zoomMenu, 100)});
}

void MainWindow::CreateChrome() {
  menuButtons_ = new FloatingButtons(topPanel_, moreActionsMenu_, settingsMenu_);
  // F10, Shift+F10 and the menu key open the first menu, as a menu bar's would.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_F10), QKeySequence(Qt::SHIFT | Qt::Key_F10),
                                  QKeySequence(Qt::Key_Menu)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { menuButtons_->Button(0)->OpenMenu(true); });
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &MainWindow::toggleAboutPanel);

  // Pressing the left button almost anywhere on the window moves it. Buttons,
  // lists and the day labels' hints keep working: the dragger takes left
  // presses only, and the controls take their presses before their parents.
  windowDragger_ = new WindowDragger(this);
  windowDragger_->Register(this);
  for (QWidget* w : topPanel_->DragHandles()) windowDragger_->Register(w);
  for (QWidget* w : week_->DragHandles()) windowDragger_->Register(w);

  // Tab goes as a reader does, right to left and down: the lists, the menus,
  // the buttons of the band, then the week.
  std::vector<QWidget*> chain = topPanel_->FocusChain();
  chain.insert(chain.begin() + 2, {menuButtons_->Button(1), menuButtons_->Button(0)});
  for (QWidget* w : week_->FocusChain()) chain.push_back(w);
  for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::SetFileOpener(std::unique_ptr<FileOpener> opener) { fileOpener_ = std::move(opener); }

QPoint MainWindow::LastMousePos() const { return week_->LastMousePos(); }

void MainWindow::PrepareStart() {
  // The places file, the pictures and the all-places marker; a problem with
  // one of them is reported and the window goes on with what it has.
  TStartupFiles files = PrepareProgramFiles();
  for (const std::string& message : files.Messages) ShowErrorBox(this, Q(message));
  allPlacesWorkbookAction_->setVisible(files.ShowAllPlaces);

  yearList_->clear();
  for (int y = kFirstListedYear; y <= kLastListedYear; ++y) yearList_->addItem(Q(HebrewYearLetters(y)));

  // The list is sorted by name; each item keeps the record it stands for.
  places_ = std::move(files.Places);
  listedPlaces_ = SortedPlaces(places_);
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
  // Centred on the desktop at the size the settings gave it, all of it and its
  // frame on the screen: for the frame expected, then again for the one the
  // window manager gave it.
  const auto place = [this] {
    ApplyZoom(zoomPercent_);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      setGeometry(QRect(PlaceWindow(size(), area, area, ExpectedFrame(this)).topLeft(), size()));
    }
  };
  place();
  PlaceAgainWhenFramed(this, place);
}

void MainWindow::RestoreSettingsAndShowToday() {
  exports_->LoadGridStyles();
  activeColumnSet_ = PresetOf(Reckoning::Regular);
  // A settings file that cannot be applied still leaves today's week on show.
  RunCommand(this, [this] { ApplySettingsFile(); });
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
  if (const std::optional<Reckoning> method = ReckoningOfNumber(rec.Method)) {
    FindMenuItemByTag(displayMethodMenu_, rec.Method)->setChecked(true);
    activeColumnSet_ = ColumnSetOf(*method);
  }
}

TColumnSet MainWindow::ColumnSetOf(Reckoning method) const {
  if (RowOf(method).Preset != nullptr) return PresetOf(method);
  if (!ProgramFileExists(kMyShitaFileName)) return TColumnSet{};
  return ReadColumnSetFile(ProgramFile(kMyShitaFileName).string());
}

const TPlaceRec* MainWindow::SelectedPlace() const {
  const int i = placeList_->currentIndex();
  return i >= 0 && i < static_cast<int>(listedPlaces_.size()) ? &listedPlaces_[i] : nullptr;
}

Reckoning MainWindow::DisplayMethod() const {
  const QAction* checked = displayMethods_->checkedAction();
  return ReckoningOfNumber(checked ? checked->data().toInt() : 0).value_or(Reckoning::Regular);
}

void MainWindow::ShowWeek(int n) {
  if (!model_.HasWeek(n)) return;
  // The days filled before an error keep their new texts, the later ones
  // their old texts; the error then goes on to the command's handler.
  const auto paint = qScopeGuard([this] { week_->Paint(content_); });
  FillWeekContent(model_.YearWeeks[n], {SelectedPlace(), safetyMargin_, chazonIshEndAction_->isChecked()},
                  content_);
}

std::optional<std::string> MainWindow::DayHintText(int weekday) const {
  if (weekday < 1 || weekday > 7 || !model_.HasWeek(currentWeek_)) return std::nullopt;
  const THDateRec& day = model_.YearWeeks[currentWeek_][weekday - 1];
  const TPlaceRec& place = SelectedPlaceOrError(SelectedPlace());
  const TDayInfo info = DayInfoForPlace(safetyMargin_, day.Date, place);
  return BuildDayTimesText(info, HintDayOf(day), false, day.Date, activeColumnSet_, place, safetyMargin_,
                           DayTimesVariant::Hint);
}

TExportSource MainWindow::ExportSource() const {
  TExportSource s;
  s.Model = &model_;
  s.Places = listedPlaces_;
  s.Selected = SelectedPlace() != nullptr ? placeList_->currentIndex() : -1;
  s.Margin = safetyMargin_;
  s.Csv = csvExportAction_->isChecked();
  s.YearLetters = yearList_->currentText().toStdString();
  s.Opener = fileOpener_.get();
  return s;
}

void MainWindow::showNextWeek() {
  RunCommand(this, [this] {
    if (!model_.IsBuilt()) return;
    currentWeek_ = currentWeek_ >= model_.LastWeek() ? 0 : currentWeek_ + 1;
    ShowWeek(currentWeek_);
  });
}

void MainWindow::showPreviousWeek() {
  RunCommand(this, [this] {
    if (!model_.IsBuilt()) return;
    currentWeek_ = currentWeek_ <= 0 ? model_.LastWeek() : currentWeek_ - 1;
    ShowWeek(currentWeek_);
  });
}

void MainWindow::showToday() {
  RunCommand(this, [this] {
    const int y = HebrewYearOfToday();
    const int index = y - kFirstListedYear;
    yearList_->setCurrentIndex(index >= 0 && index < yearList_->count() ? index : -1);
    BuildYearModel(static_cast<uint16_t>(y), model_);
    currentWeek_ = WeekOfToday(model_);
    ShowWeek(currentWeek_);
  });
}

void MainWindow::showChosenYear() {
  RunCommand(this, [this] {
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
  RunCommand(this, [this] { ShowWeek(currentWeek_); });
}

void MainWindow::saveSettings() {
  RunCommand(this, [this] {
    TSettingsRec rec;
    rec.Margin = safetyMargin_;
    rec.ChazonIshEnd = chazonIshEndAction_->isChecked();
    rec.PlaceIndex = static_cast<int16_t>(placeList_->currentIndex());
    rec.Zoom = zoomPercent_;
    rec.Method = static_cast<uint8_t>(DisplayMethod());
    WriteSettingsFile(rec);
  });
}

void MainWindow::chooseDisplayMethod(Reckoning method) {
  // The item has checked itself already; the week stays as it is, since only
  // the day hint reads the column set.
  RunCommand(this, [this, method] { activeColumnSet_ = ColumnSetOf(method); });
}

void MainWindow::showPlacesEditor() {
  RunCommand(this, [this] {
    // Made when first opened. Saving the places ends the program, since they
    // take effect at the next start.
    if (placesEditor_ == nullptr) {
      placesEditor_ = new PlacesEditor(this);
      connect(placesEditor_, &PlacesEditor::endProgramRequested, this, [] { QCoreApplication::quit(); });
    }
    placesEditor_->FillList(places_);
    placesEditor_->show();
    placesEditor_->raise();
  });
}

void MainWindow::setSafetyMargin() {
  RunCommand(this, [this] {
    int value = safetyMargin_;
    if (InputIntegerDialog(QStringLiteral("הגדר טווח ביטחון בדקות"), QString(), 1, value))
      safetyMargin_ = static_cast<uint8_t>(value & 0xFF);
    ShowWeek(currentWeek_);
  });
}

void MainWindow::setZoom(int percent) {
  RunCommand(this, [this, percent] {
    zoomPercent_ = static_cast<uint8_t>(percent);
    ApplyZoom(percent);
  });
}

void MainWindow::openMagnifier() {
  RunCommand(this, [this] {
    if (magnifier_ == nullptr) magnifier_ = new Magnifier(this);  // made when first opened
    magnifier_->Open(LastMousePos());
  });
}

void MainWindow::showWebTimesWindow() {
  RunCommand(this, [this] {
    // Made when first opened, then kept with what it fetched.
    if (webTimesWindow_ == nullptr) webTimesWindow_ = new WebTimesWindow(this);
    webTimesWindow_->show();
    webTimesWindow_->raise();
    webTimesWindow_->activateWindow();
  });
}

void MainWindow::toggleAboutPanel() {
  RunCommand(this, [this] {
    // Made when first opened, then shown and hidden.
    if (aboutPanel_ == nullptr) {
      aboutPanel_ = new AboutPanel(this);
      aboutPanel_->SetZoom(layoutZoom_);
      connect(aboutPanel_, &AboutPanel::TermsOfUseRequested, this, &MainWindow::showTermsOfUse);
    }
    aboutPanel_->Toggle();
  });
}

void MainWindow::showTermsOfUse() {
  // A document that no program can show is not reported.
  RunCommand(this, [this] { ShowTermsOfUse(ProgramPack(), *fileOpener_); });
}

int MainWindow::ZoomThatFits(int wanted, QSize room) {
  // A zoom larger than the screen is lowered to the largest that fits, below
  // 100 % too, so that the whole window and its menu buttons stay in reach.
  const auto fits = [&room](int zoom) {
    return kBaseWidth * zoom <= room.width() * 100 && kBaseHeight * zoom <= room.height() * 100;
  };
  int zoom = 0;
  for (const ZoomLevel& l : kZoomLevels)
    if (l.zoom <= wanted && fits(l.zoom)) zoom = l.zoom;
  if (zoom == 0)
    zoom = std::max(kSmallestZoom, std::min(room.width() * 100 / kBaseWidth, room.height() * 100 / kBaseHeight));
  return zoom;
}

void MainWindow::ApplyZoom(int wanted) {
  const auto levelOf = [](int zoom) -> const ZoomLevel* {
    for (const ZoomLevel& l : kZoomLevels)
      if (l.zoom == zoom) return &l;
    return nullptr;
  };
  if (levelOf(wanted) == nullptr) return;
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  const QSize room =
      screen != nullptr ? screen->availableGeometry().size().shrunkBy(ExpectedFrame(this)) : QSize(1 << 20, 1 << 20);
  const int zoom = ZoomThatFits(wanted, room);
  const ZoomLevel* level = levelOf(zoom);
  if (zoom != layoutZoom_)
    Rescale(zoom, level != nullptr ? level->points : std::max(6, (kZoomLevels[0].points * zoom + 50) / 100));
  if (level != nullptr && level->width == 0) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(kBaseWidth * zoom / 100, kBaseHeight * zoom / 100);
  } else if (level != nullptr) {
    setFixedSize(level->width, level->height);
  } else {
    setFixedSize(kBaseWidth * zoom / 100, kBaseHeight * zoom / 100);
  }
  topPanel_->ShowNote(zoom == wanted ? QString()
                                     : QStringLiteral("המסך קטן מהגדלה של %1; החלון מוצג בגודל %2")
                                           .arg(QString::fromStdString(Isolated(std::to_string(wanted) + "%")),
                                                QString::fromStdString(Isolated(std::to_string(zoom) + "%"))));
  // The window grows from its corner; what would leave the screen moves back onto it.
  KeepOnScreen(this);
}

}  // namespace tov
