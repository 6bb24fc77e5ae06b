#include "app/ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QFontMetrics>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/core/settings_file.h"
#include "app/core/startup_files.h"
#include "app/ui/about_panel.h"
#include "app/ui/error_box.h"
#include "app/ui/floating_buttons.h"
#include "app/ui/label_ex.h"
#include "app/ui/magnifier.h"
#include "app/ui/places_editor.h"
#include "app/ui/user_input.h"
#include "app/ui/web_times_window.h"
#include "app/ui/week_background.h"
#include "app/ui/win_color.h"
#include "app/ui/window_drag.h"
#include "calendar/hebrew_numerals.h"
#include "export/day_hint.h"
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
constexpr const char* kMyShitaFileName = "MyShita.Def";

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

const char* kStyleSheet = R"(
#TForm1 { background: #EFE3CB; }
#sPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2B5363, stop:1 #1E3D4C);
           border-bottom: 2px solid #A8834A; }
#sPanel1 QGroupBox { color: #F2E6D3; border: 1px solid #A8834A; border-radius: 5px; margin-top: 8px; }
#sPanel1 QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top right; padding: 0 4px; right: 8px; }
#sPanel1 QComboBox { background: #FBF5EA; color: #1E2A30; border: 1px solid #A8834A; border-radius: 3px; padding: 0 6px; }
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
void TForm1::Guarded(F&& command) {
  RunCommand(this, std::forward<F>(command));
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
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
  CreateMenus();
  CreateChrome();
  Rescale();
  Guarded([this] { FormCreate(); });

  // The other windows live from start-up to exit, made in this order after
  // the main window. Saving the places ends the program, since they take
  // effect at the next start.
  form3_ = new TForm3(this);
  form5_ = new TForm5(this);
  connect(form5_, &TForm5::endProgramRequested, this, [] { QCoreApplication::quit(); });
}

TForm1::~TForm1() = default;

int TForm1::Scaled(int pixels) const {
  return static_cast<int>(std::lround(pixels * layoutZoom_ / 100.0));
}

void TForm1::Place(QWidget* widget, QRect base, TFace face, int pixelSize, bool bold) {
  placed_.push_back({widget, base, face, pixelSize, bold});
}

void TForm1::Rescale() {
  auto s = [this](int v) { return Scaled(v); };
  page_->setGeometry(s(28), 0, s(1024), s(kBaseHeight));
  for (const TPlaced& p : placed_) {
    p.widget->setGeometry(s(p.base.x()), s(p.base.y()), s(p.base.width()), s(p.base.height()));
    p.widget->setFont(TovFont(p.face, s(p.pixelSize), p.bold));
  }
  FitLabelsToWidth();
  // The time texts have sizes of their own per zoom.
  for (const TWeekRowLabels& row : rows_)
    for (TLabelEx* l : {row.ksMga, row.ksGra, row.stMga, row.stGra, row.netz, row.mg, row.plag, row.sunset})
      l->SetAddedFont(TovFont(TFace::Display, timeTextPixels_));
  fastFri_->SetAddedFont(TovFont(TFace::Display, s(16)));
  // The gap between a time and its caption grows with the window.
  for (TLabelEx* l : page_->findChildren<TLabelEx*>()) l->SetSpacing(s(4));
  const QFont ui = TovFont(TFace::Ui, s(15), false);
  for (QMenu* m : {adAction_, defs_})
    if (m) m->setFont(ui);
  setFont(ui);
  QToolTip::setFont(ui);
  hPanel_->SetZoom(layoutZoom_);
  // The buttons grow and move apart with the window; their menus keep
  // opening under them.
  fbtn_->SetZoom(layoutZoom_);
  fbtn_->Button(0)->SetPopupOffset(QPoint(s(kMoreActionsPopupOffset.x()), s(kMoreActionsPopupOffset.y())));
  fbtn_->Button(1)->SetPopupOffset(QPoint(s(kSettingsPopupOffset.x()), s(kSettingsPopupOffset.y())));
}

QLabel* TForm1::AddLabel(const char* name, const QString& text, QRect base, int pixelSize, bool bold,
                         Qt::Alignment align, QColor color) {
  auto* label = new QLabel(text, page_);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(align | Qt::AlignVCenter);
  SetTextColor(label, color);
  Place(label, base, TFace::Display, pixelSize, bold);
  return label;
}

TLabelEx* TForm1::AddTimeLabel(const char* name, const QString& caption, QRect base, QColor captionColor,
                               QColor timeColor) {
  auto* label = new TLabelEx(page_);
  label->setObjectName(QString::fromLatin1(name));
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetLayout(TLabelLayout::Center);
  label->SetAddedPosition(TAddedPosition::apLeft);
  label->SetCaption(caption);
  label->SetAddedCaption(QStringLiteral("00:00"));
  label->SetFontColor(captionColor);
  label->SetAddedFontColor(timeColor);
  Place(label, base, TFace::Display, 16);
  return label;
}

void TForm1::CreateWeek() {
  calBG_ = new TWeekBackground(page_);
  calBG_->setObjectName(QStringLiteral("CalBG"));
  Place(calBG_, QRect(0, 55, kWeekPictureWidth, kWeekPictureHeight), TFace::Display, 16);

  // Positions in pixels of the 100 % window; row j = 1 .. 7 is Sunday .. Saturday.
  static const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wendsday", "Thursday", "FriDay", "Shabat"};
  static const char* kDayTexts[7] = {"ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שבת"};
  static const char* kShemaHeads[7] = {"Label17", "Label15", "Label19", "Label21", "Label23", "Label25", "Label27"};
  static const char* kPrayerHeads[7] = {"Label16", "Label18", "Label20", "Label22", "Label24", "Label26", "Label28"};
  constexpr int dayNameTop[7] = {228, 294, 362, 428, 493, 560, 626};
  constexpr int hDayTop[7] = {228, 294, 361, 428, 492, 558, 628};
  constexpr int gDayTop[7] = {228, 292, 360, 426, 492, 560, 626};
  constexpr int rhTop[7] = {218, 285, 351, 417, 484, 551, 617};
  constexpr int holTop[7] = {233, 300, 366, 432, 499, 566, 651};
  constexpr int omerTop[7] = {221, 287, 353, 420, 486, 553, 619};
  constexpr int dyTop[7] = {268, 334, 401, 467, 534, 600, 666};
  constexpr int ksMgaTop[7] = {218, 285, 351, 417, 484, 551, 617};
  constexpr int ksGraTop[7] = {233, 300, 366, 432, 499, 566, 632};
  constexpr int stMgaTop[7] = {252, 319, 385, 451, 518, 585, 651};
  constexpr int stGraTop[7] = {267, 334, 400, 466, 533, 600, 666};
  constexpr int shemaHeadTop[7] = {227, 294, 360, 426, 493, 560, 626};
  constexpr int prayerHeadTop[7] = {261, 328, 394, 460, 527, 594, 660};
  constexpr int netzTop[7] = {218, 286, 353, 419, 484, 552, 618};
  constexpr int mgTop[7] = {233, 301, 368, 434, 499, 567, 633};
  constexpr int plagTop[7] = {248, 316, 383, 449, 514, 582, 648};
  constexpr int sunsetTop[7] = {264, 332, 399, 465, 530, 598, 664};
  constexpr int tlTop[6] = {235, 302, 369, 436, 503, 567};
  constexpr int yTimeTop[6] = {250, 317, 384, 451, 518, 582};

  const QColor white(Qt::white), black(Qt::black);
  const Qt::Alignment centre = Qt::AlignHCenter;
  // A right-to-left label draws "left" at its right edge and "right" at its left edge.
  const Qt::Alignment leading = Qt::AlignLeft, trailing = Qt::AlignRight;
  for (int j = 1; j <= 7; ++j) {
    TWeekRowLabels& r = rows_[j - 1];
    const int k = j - 1;
    const QByteArray n = QByteArray::number(j);
    r.dayName = AddLabel(kDayNames[k], QString::fromUtf8(kDayTexts[k]), QRect(851, dayNameTop[k], 69, 56), 24,
                         true, centre, WinColor(0xD3E6F2));
    r.hDay = AddLabel(("HDay" + n).constData(), QString(), QRect(921, hDayTop[k], 69, 56), 48, true, centre,
                      WinColor(kDayColor));
    r.hDay->setProperty("Tag", j);
    r.gDay = AddLabel(("GDay" + n).constData(), QString(), QRect(30, gDayTop[k], 69, 56), 48, true, centre, white);
    r.rh = AddLabel(("RH" + n).constData(), QString(), QRect(350, rhTop[k], 337, 21), 16, true, leading,
                    WinColor(0x0000FF));
    r.hol = AddLabel(("Hol" + n).constData(), QString(), QRect(349, holTop[k], 337, 21), 16, true, leading,
                     WinColor(0x225184));
    r.omer = AddLabel(("Omer" + n).constData(), QString(), QRect(j == 1 ? 262 : 263, omerTop[k], 114, 21), 13,
                      false, trailing, black);
    r.dy = AddLabel(("DY" + n).constData(), QStringLiteral("הדף היומי:"), QRect(263, dyTop[k], 234, 21), 16, true,
                    trailing, WinColor(0x427BB9));
    r.ksMga = AddTimeLabel(("KSMGA" + n).constData(), QStringLiteral(":מג\"א"), QRect(693, ksMgaTop[k], 90, 23),
                           black, black);
    r.ksGra = AddTimeLabel(("KSGRA" + n).constData(), QStringLiteral(":גר\"א"), QRect(693, ksGraTop[k], 90, 23),
                           black, black);
    r.stMga = AddTimeLabel(("STMGA" + n).constData(), QStringLiteral(":מג\"א"), QRect(693, stMgaTop[k], 90, 23),
                           black, black);
    r.stGra = AddTimeLabel(("STGRA" + n).constData(), QStringLiteral(":גר\"א"), QRect(693, stGraTop[k], 90, 23),
                           black, black);
    r.shemaHead = AddLabel(kShemaHeads[k], QStringLiteral("סו\"ז ק\"ש"), QRect(776, shemaHeadTop[k], 72, 21), 16,
                           true, leading, black);
    r.prayerHead = AddLabel(kPrayerHeads[k], QStringLiteral("סו\"ז תפילה"), QRect(776, prayerHeadTop[k], 72, 21),
                            16, true, leading, black);
    const int narrow = j <= 2 ? 113 : 108, wide = j <= 2 ? 142 : 137;
    r.netz = AddTimeLabel(("Netz" + n).constData(), QStringLiteral("הנץ החמה"), QRect(104, netzTop[k], narrow, 21),
                          white, white);
    r.mg = AddTimeLabel(("MG" + n).constData(), QStringLiteral("מנחה גדולה"), QRect(104, mgTop[k], wide, 21), white,
                        white);
    r.plag = AddTimeLabel(("Plag" + n).constData(), QStringLiteral("פלג המנחה"), QRect(104, plagTop[k], wide, 21),
                          white, white);
    r.sunset = AddTimeLabel(("Sunset" + n).constData(), QStringLiteral("שקיעת החמה"),
                            QRect(104, sunsetTop[k], wide, 21), white, white);
    if (j <= 6) {
      r.tl = AddLabel(("Tl" + n).constData(), QStringLiteral("הדלקת נרות שבת"),
                      QRect(269, tlTop[k], 116, j == 4 ? 29 : 21), 16, true, centre, WinColor(0x2A6194));
      r.yTime = AddLabel(("YTime" + n).constData(), QStringLiteral("00:00"), QRect(269, yTimeTop[k], 116, 21), 16,
                         true, centre, black);
      r.tl->setVisible(j == 6);
      r.yTime->setVisible(j == 6);
    }
  }
  label3_ = AddLabel("Label3", QStringLiteral("צאת השבת"), QRect(266, 633, 116, 21), 16, true, centre,
                     WinColor(0x2A6194));
  ts7_ = AddLabel("TS7", QStringLiteral("00:00"), QRect(266, 648, 116, 21), 16, true, centre, black);
  fastFri_ = AddTimeLabel("FastFri", QStringLiteral("יציאת הצום"), QRect(575, 585, 117, 23), WinColor(0x225184), black);
  fastFri_->hide();
  parashat_ = AddLabel("Parashat", QString(), QRect(28, 620, 961, 29), 21, true, centre, WinColor(0x2A6194));
  hMon_ = AddLabel("HMon", QString(), QRect(577, 121, 414, 56), 48, true, leading, WinColor(0x2A6194));
  placed_.back().face = TFace::DisplayBlack;
  eMon_ = AddLabel("EMON", QString(), QRect(27, 121, 414, 56), 48, true, trailing, WinColor(0x2A6194));
  placed_.back().face = TFace::DisplayBlack;

  auto weekButton = [this](const char* name, const QString& glyph, const QString& hint, int left) {
    auto* b = new QToolButton(page_);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(glyph);
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    Place(b, QRect(left, 82, 23, 22), TFace::Ui, 19, false);
    return b;
  };
  // Arrows point the way the week moves in a right-to-left page.
  bPrev_ = weekButton("BPrev", QStringLiteral("▶"), QStringLiteral("שבוע קודם"), 974);
  bToday_ = weekButton("BToday", QStringLiteral("●"), QStringLiteral("היום"), 496);
  bNext_ = weekButton("BNext", QStringLiteral("◀"), QStringLiteral("שבוע הבא"), 25);
  connect(bPrev_, &QToolButton::clicked, this, [this] { BPrevClick(); });
  connect(bToday_, &QToolButton::clicked, this, [this] { BTodayClick(); });
  connect(bNext_, &QToolButton::clicked, this, [this] { BNextClick(); });

  rr_ = AddLabel("RR", QStringLiteral("© טובנור – לוח שנה עברי. כל הזכויות שמורות."), QRect(0, 786, 1024, 24), 13,
                 false, centre, WinColor(0x403A45));
}

void TForm1::CreateTopPanel() {
  sPanel1_ = new QWidget(this);
  sPanel1_->setObjectName(QStringLiteral("sPanel1"));
  sPanel1_->setAttribute(Qt::WA_StyledBackground);
  // The panel spans the whole window, above the page.
  Place(sPanel1_, QRect(0, 0, kBaseWidth, 55), TFace::Ui, 15, false);

  auto* separator = new QToolButton(sPanel1_);
  separator->setObjectName(QStringLiteral("sSpeedButton4"));
  separator->setText(QStringLiteral("ט"));
  separator->setEnabled(false);
  Place(separator, QRect(1036, 10, 34, 34), TFace::DisplayBlack, 22);

  auto* yearGroup = new QGroupBox(QStringLiteral("שנה"), sPanel1_);
  Place(yearGroup, QRect(910, 0, 118, 52), TFace::Ui, 13, true);
  hYear_ = new QComboBox(yearGroup);
  hYear_->setObjectName(QStringLiteral("HYear"));
  hYear_->setEditable(false);
  Place(hYear_, QRect(8, 20, 102, 26), TFace::Ui, 15, false);

  auto* placeGroup = new QGroupBox(QStringLiteral("אופק"), sPanel1_);
  Place(placeGroup, QRect(720, 0, 182, 52), TFace::Ui, 13, true);
  cOfek_ = new QComboBox(placeGroup);
  cOfek_->setObjectName(QStringLiteral("COfek"));
  cOfek_->setEditable(false);
  cOfek_->setMaxVisibleItems(32);
  cOfek_->setToolTip(QStringLiteral("שמור הגדרות לקביעה כברירת מחדל"));
  Place(cOfek_, QRect(8, 20, 166, 26), TFace::Ui, 15, false);

  // User choices only: the program's own selection changes run no command.
  connect(hYear_, &QComboBox::activated, this, [this](int) { HYearChange(); });
  connect(cOfek_, &QComboBox::activated, this, [this](int) { COfekChange(); });

  sPanel3_ = new QWidget(sPanel1_);
  sPanel3_->setObjectName(QStringLiteral("sPanel3"));
  Place(sPanel3_, QRect(100, 0, 50, 55), TFace::Ui, 15, false);

  auto* exportAll = new QToolButton(sPanel1_);
  exportAll->setObjectName(QStringLiteral("sSpeedButton1"));
  exportAll->setText(QStringLiteral("▦"));
  exportAll->setToolTip(QStringLiteral("ייצא לאקסל מלא כל השיטות"));
  exportAll->setEnabled(false);
  Place(exportAll, QRect(10, 10, 34, 34), TFace::Ui, 20, false);
  sSpeedButton3_ = new QToolButton(sPanel1_);
  sSpeedButton3_->setObjectName(QStringLiteral("sSpeedButton3"));
  sSpeedButton3_->setText(QStringLiteral("ℹ"));
  sSpeedButton3_->setToolTip(QStringLiteral("אודות חישוב הזמנים"));
  sSpeedButton3_->setCursor(Qt::PointingHandCursor);
  Place(sSpeedButton3_, QRect(50, 10, 34, 34), TFace::Ui, 20, false);
  connect(sSpeedButton3_, &QToolButton::clicked, this, [this] { sSpeedButton3Click(); });
}

QAction* TForm1::AddItem(QMenu* menu, const char* name, const QString& caption, int tag) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  if (tag != 0) a->setData(tag);
  return a;
}

void TForm1::CreateMenus() {
  // Commands of later features stand in the menus with their captions, disabled.
  auto later = [](QAction* a) { a->setEnabled(false); };
  auto submenu = [](QMenu* parent, const char* name, const QString& caption) {
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->setLayoutDirection(Qt::RightToLeft);
    return m;
  };

  adAction_ = new QMenu(QStringLiteral("פעולות נוספות"), this);
  adAction_->setObjectName(QStringLiteral("AdAction"));
  n2_ = AddItem(adAction_, "N2", QStringLiteral("שמור קובץ אקסל עם כל האופקים"));
  later(n2_);
  n2_->setVisible(false);
  QMenu* n13 = submenu(adAction_, "N13", QStringLiteral("ייצוא לאקסל לפי שיטות"));
  later(AddItem(n13, "N16", QStringLiteral("לוח רגיל גר\"א\\רמ\"א")));
  later(AddItem(n13, "N22", QStringLiteral("לוח הלכה למעשה")));
  later(AddItem(n13, "N23", QStringLiteral("לוח הלכה למעשה מורחב")));  // has no command at all
  later(AddItem(n13, "N14", QStringLiteral("לוח אור החיים")));
  later(AddItem(n13, "N21", QStringLiteral("לוח כסא רחמים")));
  later(AddItem(n13, "N19", QStringLiteral("לוח מעשה ניסים")));
  later(AddItem(n13, "N17", QStringLiteral("לוח אירופאי")));
  later(AddItem(n13, "N15", QStringLiteral("לשיטת חב\"ד (מורחב)")));
  later(AddItem(n13, "N18", QStringLiteral("הרב קורנבל")));
  later(AddItem(n13, "N20", QStringLiteral("הרב סלודין")));
  n13->addSeparator()->setObjectName(QStringLiteral("N36"));
  later(AddItem(n13, "N12", QStringLiteral("קבע ייצוא מותאם אישית")));
  later(AddItem(n13, "N37", QStringLiteral("ייצא מותאם אישית לפי קביעה")));

  QMenu* n26 = submenu(adAction_, "N26", QStringLiteral("ייצוא מיוחד"));
  later(AddItem(n26, "N24", QStringLiteral("זמני שבתות וחגים")));
  n26->addSeparator()->setObjectName(QStringLiteral("N31"));
  later(AddItem(n26, "N25", QStringLiteral("לוח שנת לימודים"), 999));
  later(AddItem(n26, "N29", QStringLiteral("לוח שנתי מתשרי עד אלול"), 1));
  later(AddItem(n26, "k2", QStringLiteral("לוח שנתי מאלול עד אלול"), 2));
  later(AddItem(n26, "k1", QStringLiteral("לוח שנתי דף היומי בבלי"), 11));
  later(AddItem(n26, "N33", QStringLiteral("לוח שנתי דף שבועי בבלי"), 12));
  later(AddItem(n26, "N34", QStringLiteral("לוח שנתי דף היומי ירושלמי"), 13));
  later(AddItem(n26, "N35", QStringLiteral("לוח שנתי דף היומי ירושלמי עוז והדר"), 14));
  n26->addSeparator()->setObjectName(QStringLiteral("N32"));
  later(AddItem(n26, "N30", QStringLiteral("הגדרות ייצוא לוחות שנתיים")));
  n26->addSeparator()->setObjectName(QStringLiteral("N41"));
  later(AddItem(n26, "N40", QStringLiteral("שחזר הגדרות יצוא לברירת המחדל")));
  n26->addSeparator()->setObjectName(QStringLiteral("N42"));
  later(AddItem(n26, "N11", QStringLiteral("הפק את לוח התוכנה ל-PDF")));

  QMenu* n1 = submenu(adAction_, "N1", QStringLiteral("הגדלת מסך"));
  const struct {
    const char* name;
    const char* caption;
    int tag;
  } zooms[] = {{"N9", "רגיל", 100}, {"N1251", "גדול 125%", 125}, {"d2", "גדול 150%", 150}, {"d1", "גדול 200%", 200}};
  for (const auto& z : zooms) {
    QAction* a = AddItem(n1, z.name, QString::fromUtf8(z.caption), z.tag);
    const int tag = z.tag;
    connect(a, &QAction::triggered, this, [this, tag] { N9Click(tag); });
  }
  n1->addSeparator()->setObjectName(QStringLiteral("N39"));
  n10_ = AddItem(n1, "N10", QStringLiteral("זכוכוית מגדלת"));
  connect(n10_, &QAction::triggered, this, [this] { N10Click(); });
  later(AddItem(adAction_, "N3", QStringLiteral("הפק יומן ספירת העומר")));
  later(AddItem(adAction_, "N4", QStringLiteral("הפק יומן נידה")));
  tonet_ = AddItem(adAction_, "TONET", QStringLiteral("זמנים מאתר 2NET"));
  connect(tonet_, &QAction::triggered, this, [this] { TONETClick(); });

  defs_ = new QMenu(QStringLiteral("הגדרות"), this);
  defs_->setObjectName(QStringLiteral("Defs"));
  connect(AddItem(defs_, "N5", QStringLiteral("הגדרות ערים")), &QAction::triggered, this, [this] { N5Click(); });
  connect(AddItem(defs_, "N7", QStringLiteral("הגדר טווח ביטחון בדקות")), &QAction::triggered, this,
          [this] { N7Click(); });
  showCHI_ = AddItem(defs_, "ShowCHI", QStringLiteral("מוצ\"ש לפי חזו\"א"));
  showCHI_->setCheckable(true);
  connect(showCHI_, &QAction::triggered, this, [this] { ShowCHIClick(); });
  n38_ = submenu(defs_, "N38", QStringLiteral("הגדר תצוגת לוח עזר לפי שיטה"));
  methods_ = new QActionGroup(this);
  methods_->setExclusive(true);
  const struct {
    const char* name;
    const char* caption;
  } methods[] = {{"LReg", "לוח רגיל גרא/רמא"},    {"LChabad", "שיטת חב\"ד"}, {"LOH", "לוח אור החיים"},
                 {"LKise", "לוח כסא רחמים"},        {"LHL", "לוח זמני הלכה למעשה"}, {"LKV", "הרב קורנבל"},
                 {"LSD", "סלודין"},                   {"LEurop", "לוח אירופאי"}, {"LMN", "לוח מעשה ניסים"}};
  for (int i = 0; i < 9; ++i) {
    QAction* a = AddItem(n38_, methods[i].name, QString::fromUtf8(methods[i].caption), i + 1);
    a->setCheckable(true);
    a->setActionGroup(methods_);
    const int tag = i + 1;
    connect(a, &QAction::triggered, this, [this, tag] { LRegClick(tag); });
  }
  methods_->actions().first()->setChecked(true);
  connect(AddItem(defs_, "N8", QStringLiteral("שמור הגדרות")), &QAction::triggered, this, [this] { N8Click(); });
  QAction* docsv = AddItem(defs_, "DOCSV", QStringLiteral("ייצא לקובץ CSV ולא XLSX"));
  docsv->setCheckable(true);

  for (QMenu* m : {adAction_, defs_}) m->setLayoutDirection(Qt::RightToLeft);
}

void TForm1::CreateChrome() {
  fbtn_ = new TFloatingButtons(sPanel1_, adAction_, defs_);

  hPanel_ = new TAboutPanel(this);
  connect(hPanel_, &TAboutPanel::TermsOfUseRequested, this, [this] { sWebLabel2Click(); });
  opener_ = std::make_unique<XdgOpener>();

  mag_ = new TMagnifier(this);

  // The last mouse point over the picture, for the magnifier.
  calBG_->setMouseTracking(true);
  calBG_->installEventFilter(this);
  // The Hebrew days show their hints.
  for (const TWeekRowLabels& r : rows_) r.hDay->installEventFilter(this);

  // Pressing the left button almost anywhere on the window moves it. Buttons,
  // lists and the day labels' hints keep working: the dragger takes left
  // presses only, and the controls take their presses before their parents.
  dragger_ = new TWindowDragger(this);
  dragger_->Register(this);
  dragger_->Register(calBG_);
  dragger_->Register(sPanel3_);
  dragger_->Register(findChild<QWidget*>(QStringLiteral("sSpeedButton4")));
  for (QLabel* l : {rr_, parashat_, hMon_, eMon_, label3_, ts7_}) dragger_->Register(l);
  dragger_->Register(fastFri_);
  for (int k = 0; k < 7; ++k) {
    const TWeekRowLabels& r = rows_[k];
    for (QWidget* w : std::initializer_list<QWidget*>{
             r.dayName, r.hDay, r.rh, r.hol, r.omer, r.dy, r.shemaHead, r.prayerHead, r.ksGra, r.stMga,
             r.stGra, r.netz, r.mg, r.plag, r.sunset, r.yTime})
      dragger_->Register(w);
    // These three start no drag of their own.
    if (k != 6) dragger_->Register(r.gDay);
    if (k != 3) dragger_->Register(r.ksMga);
    if (k != 5) dragger_->Register(r.tl);
  }
}

void TForm1::SetFileOpener(std::unique_ptr<FileOpener> opener) { opener_ = std::move(opener); }

void TForm1::FormCreate() {
  // The user's own column set, the tenth display method.
  QAction* own = AddItem(n38_, "LUser", QStringLiteral("[שיטת משתמש אישית]"), 10);
  own->setCheckable(true);
  own->setActionGroup(methods_);
  connect(own, &QAction::triggered, this, [this] { LRegClick(10); });

  // The places file, the pictures and the all-places marker; a problem with
  // one of them is reported and the window goes on with what it has.
  const TStartupFiles files = PrepareProgramFiles();
  for (const std::string& message : files.Messages) ShowErrorBox(this, Q(message));
  n2_->setVisible(files.ShowAllPlaces);

  // Colours set at start.
  for (const TWeekRowLabels& r : rows_) SetTextColor(r.dayName, WinColor(0xD3E6F2));
  for (QToolButton* b : {bPrev_, bNext_, bToday_}) {
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, WinColor(0x2A6194));
    b->setPalette(pal);
  }

  hYear_->clear();
  for (int y = kFirstListedYear; y <= kLastListedYear; ++y) hYear_->addItem(Q(HebrewYearLetters(y)));

  std::vector<QString> names;
  for (const TPlaceRec& p : Places) names.push_back(Q(p.Name));
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  cOfek_->clear();
  for (const QString& n : names) cOfek_->addItem(n);
  cOfek_->setCurrentIndex(DefaultPlaceIndex(cOfek_->count()));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  FormShow();
  // Centred on the desktop at the size the settings gave it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm1::FormShow() {
  PresetRegular(activeColumnSet_);
  // A settings file that cannot be applied still leaves today's week on show.
  Guarded([this] { ApplySettingsFile(); });
  Guarded([this] { ShowToday(); });
}

void TForm1::ShowToday() {
    const int y = HebrewYearOfToday();
    const int index = y - kFirstListedYear;
    hYear_->setCurrentIndex(index >= 0 && index < hYear_->count() ? index : -1);
    BuildYearModel(static_cast<uint16_t>(y), model_);
    currentWeek_ = WeekOfToday(model_);
    ShowWeek(currentWeek_);
}

void TForm1::ApplySettingsFile() {
  const TSettingsLoad load = ReadSettingsFile(cOfek_->count());
  for (const std::string& message : load.Messages) ShowErrorBox(this, Q(message));
  if (!load.Found) return;
  const TSettingsRec& rec = load.Rec;
  cOfek_->setCurrentIndex(rec.PlaceIndex >= 0 && rec.PlaceIndex < cOfek_->count() ? rec.PlaceIndex : -1);
  safetyMargin_ = rec.Margin;
  showCHI_->setChecked(rec.ChazonIshEnd);
  if (rec.Zoom != 100) {
    zoomPercent_ = rec.Zoom;
    ApplyZoom(rec.Zoom);
  }
  if (rec.Method >= 1 && rec.Method <= 9) {
    FindMenuItemByTag(n38_, rec.Method)->setChecked(true);
    activeColumnSet_ = PresetOfMethod(rec.Method);
  } else if (rec.Method == 10) {
    FindMenuItemByTag(n38_, 10)->setChecked(true);
    activeColumnSet_ = ReadMyShitaDef();
  }
}

TColumnSet TForm1::ReadMyShitaDef() const {
  if (!ProgramFileExists(kMyShitaFileName)) return TColumnSet{};
  return ReadColumnSetFile(ProgramFile(kMyShitaFileName).string());
}

std::string TForm1::PlaceName() const { return cOfek_->currentText().toStdString(); }

int TForm1::DisplayMethod() const {
  const QAction* checked = methods_->checkedAction();
  return checked ? checked->data().toInt() : 0;
}

void TForm1::ShowWeek(int n) {
  if (!model_.HasWeek(n)) return;
  TWeekSettings settings;
  settings.Place = PlaceName();
  settings.Margin = safetyMargin_;
  settings.ChazonIsh = showCHI_->isChecked();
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

void TForm1::PaintWeek() {
  const TWeekContent& c = content_;
  for (int k = 0; k < 7; ++k) {
    const TDayRow& d = c.Rows[k];
    const TWeekRowLabels& r = rows_[k];
    r.hDay->setText(Q(d.HDay));
    r.gDay->setText(Q(d.GDay));
    r.omer->setText(Q(d.Omer));
    r.hol->setText(Q(d.Holiday));
    r.rh->setText(Q(d.RoshChodesh));
    r.dy->setText(Q(d.Daf));
    r.ksMga->SetAddedCaption(Q(d.ShemaMga));
    r.ksGra->SetAddedCaption(Q(d.ShemaGra));
    r.stMga->SetAddedCaption(Q(d.TefilaMga));
    r.stGra->SetAddedCaption(Q(d.TefilaGra));
    r.netz->SetAddedCaption(Q(d.Netz));
    r.mg->SetAddedCaption(Q(d.MinchaGedola));
    r.plag->SetAddedCaption(Q(d.Plag));
    r.sunset->SetAddedCaption(Q(d.Sunset));
    if (r.tl != nullptr) {
      r.tl->setText(Q(d.TlCaption));
      r.tl->setVisible(d.TlVisible);
      r.yTime->setText(Q(d.YTime));
      r.yTime->setVisible(d.YTimeVisible);
    }
  }
  hMon_->setText(Q(c.HebrewMonths));
  eMon_->setText(Q(c.GregorianMonths));
  parashat_->setText(Q(c.Parasha));
  fastFri_->SetAddedCaption(Q(c.FastFriTime));
  fastFri_->setVisible(c.FastFriVisible);
  label3_->setVisible(c.SabbathEndVisible);
  ts7_->setVisible(c.SabbathEndVisible);
  ts7_->setText(Q(c.SabbathEnd));
  FitLabelsToWidth();
}

void TForm1::FitLabelsToWidth() {
  // A text wider than its label (a long month caption, a long holiday) is
  // written smaller rather than cut off.
  for (const TPlaced& p : placed_) {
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

void TForm1::BNextClick() {
  Guarded([this] {
    if (!model_.IsBuilt()) return;
    currentWeek_ = currentWeek_ >= model_.LastWeek() ? 0 : currentWeek_ + 1;
    ShowWeek(currentWeek_);
  });
}

void TForm1::BPrevClick() {
  Guarded([this] {
    if (!model_.IsBuilt()) return;
    currentWeek_ = currentWeek_ <= 0 ? model_.LastWeek() : currentWeek_ - 1;
    ShowWeek(currentWeek_);
  });
}

void TForm1::BTodayClick() {
  Guarded([this] { ShowToday(); });
}

void TForm1::HYearChange() {
  Guarded([this] {
    const int i = hYear_->currentIndex();
    if (i < 0) return;
    int y = kFirstListedYear + i;
    // The listed years before the first supported one show that year.
    if (y < kFirstShownYear) {
      hYear_->setCurrentIndex(kFirstShownYear - kFirstListedYear);
      y = kFirstShownYear;
    }
    BuildYearModel(static_cast<uint16_t>(y), model_);
    currentWeek_ = 0;
    ShowWeek(0);
  });
}

void TForm1::COfekChange() {
  Guarded([this] { ShowWeek(currentWeek_); });
}

void TForm1::ShowCHIClick() {
  Guarded([this] { ShowWeek(currentWeek_); });
}

void TForm1::N8Click() {
  Guarded([this] {
    TSettingsRec rec;
    rec.Margin = safetyMargin_;
    rec.ChazonIshEnd = showCHI_->isChecked();
    rec.PlaceIndex = static_cast<int16_t>(cOfek_->currentIndex());
    rec.Zoom = zoomPercent_;
    rec.Method = static_cast<uint8_t>(DisplayMethod());
    WriteSettingsFile(rec);
  });
}

void TForm1::LRegClick(int method) {
  Guarded([this, method] {
    if (method >= 1 && method <= 9)
      activeColumnSet_ = PresetOfMethod(method);
    else if (method == 10)
      activeColumnSet_ = ReadMyShitaDef();
  });
}

void TForm1::N5Click() {
  Guarded([this] {
    form5_->FillList(Places);
    form5_->show();
    form5_->raise();
  });
}

void TForm1::N7Click() {
  Guarded([this] {
    int value = safetyMargin_;
    if (InputIntegerDialog(QStringLiteral("הגדר טווח ביטחון בדקות"), QString(), 1, value))
      safetyMargin_ = static_cast<uint8_t>(value & 0xFF);
    ShowWeek(currentWeek_);
  });
}

void TForm1::N9Click(int zoom) {
  Guarded([this, zoom] {
    zoomPercent_ = static_cast<uint8_t>(zoom);
    ApplyZoom(zoom);
  });
}

void TForm1::N10Click() {
  Guarded([this] { mag_->Open(LastMousePos()); });
}

void TForm1::TONETClick() {
  Guarded([this] {
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
  });
}

void TForm1::sSpeedButton3Click() {
  Guarded([this] { hPanel_->Toggle(); });
}

void TForm1::sWebLabel2Click() {
  // A document that no program can show is not reported.
  Guarded([this] { ShowTermsOfUse(ProgramPack(), *opener_); });
}

void TForm1::HDay1MouseEnter(QLabel* label) {
  // An error (an unknown place) leaves the colour and the hint as they were.
  Guarded([this, label] {
    const int d = label->property("Tag").toInt();
    if (d < 1 || d > 7 || !model_.HasWeek(currentWeek_)) return;
    const TDateTime date = model_.YearWeeks[currentWeek_][d - 1].Date;
    const TPlaceRec place = ResolvePlace(PlaceName());
    const TDayInfo info = DayInfoForPlace(safetyMargin_, date, place);
    const std::string text = BuildDayTimesText(info, d, false, date, activeColumnSet_, place, safetyMargin_,
                                               DayTimesVariant::Hint);
    SetTextColor(label, WinColor(kDayHoverColor));
    label->setToolTip(Q(text));
  });
}

void TForm1::HDay1MouseLeave(QLabel* label) { SetTextColor(label, WinColor(kDayColor)); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == calBG_) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      lastMouseX_ = static_cast<uint16_t>(std::clamp(p.x(), 0, 0xFFFF));
      lastMouseY_ = static_cast<uint16_t>(std::clamp(p.y(), 0, 0xFFFF));
    }
    return false;
  }
  auto* label = qobject_cast<QLabel*>(watched);
  const bool dayLabel = label != nullptr && std::any_of(rows_.begin(), rows_.end(),
                                                        [label](const TWeekRowLabels& r) { return r.hDay == label; });
  if (!dayLabel) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter:
      HDay1MouseEnter(label);
      break;
    case QEvent::Leave:
      HDay1MouseLeave(label);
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

void TForm1::SetTimeLabelsFontSize(int points) {
  timeTextPixels_ = PointsToPixels(points);
  for (const TWeekRowLabels& row : rows_)
    for (TLabelEx* l : {row.ksMga, row.ksGra, row.stMga, row.stGra, row.netz, row.mg, row.plag, row.sunset})
      l->SetAddedFont(TovFont(TFace::Display, timeTextPixels_));
}

void TForm1::ApplyZoom(int zoom) {
  struct Level {
    int zoom, height, width, points;
  };
  // 200 % has no size limits of its own.
  static constexpr Level kLevels[] = {{100, 826, 1080, 12}, {125, 1033, 1350, 14}, {150, 1240, 1620, 18},
                                      {200, 0, 0, 24}};
  const Level* level = nullptr;
  for (const Level& l : kLevels)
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
}

}  // namespace tov
