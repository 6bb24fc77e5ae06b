#include "app/ui/week_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "app/ui/error_box.h"
#include "app/ui/label_ex.h"
#include "app/ui/main_window_style.h"
#include "app/ui/screen_fit.h"
#include "app/ui/week_background.h"
#include "app/ui/win_color.h"
#include "calendar/hebrew_numerals.h"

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

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Tops of the labels of rows Sunday .. Saturday, in pixels of the 100 % page.
constexpr int kDayNameTop[7] = {228, 294, 362, 428, 493, 560, 626};
constexpr int kHebrewDayTop[7] = {228, 294, 361, 428, 492, 558, 628};
constexpr int kCivilDayTop[7] = {228, 292, 360, 426, 492, 560, 626};
constexpr int kRoshChodeshTop[7] = {218, 285, 351, 417, 484, 551, 617};
constexpr int kHolidayTop[7] = {233, 300, 366, 432, 499, 566, 651};
constexpr int kOmerTop[7] = {221, 287, 353, 420, 486, 553, 619};
constexpr int kDafYomiTop[7] = {268, 334, 401, 467, 534, 600, 666};
constexpr int kShemaMgaTop[7] = {218, 285, 351, 417, 484, 551, 617};
constexpr int kShemaGraTop[7] = {233, 300, 366, 432, 499, 566, 632};
constexpr int kPrayerMgaTop[7] = {252, 319, 385, 451, 518, 585, 651};
constexpr int kPrayerGraTop[7] = {267, 334, 400, 466, 533, 600, 666};
constexpr int kShemaCaptionTop[7] = {227, 294, 360, 426, 493, 560, 626};
constexpr int kPrayerCaptionTop[7] = {261, 328, 394, 460, 527, 594, 660};
constexpr int kSunriseTop[7] = {218, 286, 353, 419, 484, 552, 618};
constexpr int kMinchaGedolaTop[7] = {233, 301, 368, 434, 499, 567, 633};
constexpr int kPlagTop[7] = {248, 316, 383, 449, 514, 582, 648};
constexpr int kSunsetTop[7] = {264, 332, 399, 465, 530, 598, 664};
constexpr int kCandlesOrEndCaptionTop[6] = {235, 302, 369, 436, 503, 567};
constexpr int kCandlesOrEndTimeTop[6] = {250, 317, 384, 451, 518, 582};
// The Shema and prayer captions end a few pixels short of the dark day panel.
constexpr int kCaptionLeft = 771;
// A day's row writes its texts from here to its Hebrew day: what the day's hint
// must leave in sight.
constexpr int kRowTextsLeft = 262;

}  // namespace

WeekView::WeekView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("page"));
  picture_ = new WeekBackground(this);
  picture_->setObjectName(QStringLiteral("CalBG"));
  layout_.Place(picture_, QRect(0, 55, kWeekPictureWidth, kWeekPictureHeight), Face::Display, 16);
  // The last mouse point over the picture, for the magnifier.
  picture_->setMouseTracking(true);
  picture_->installEventFilter(this);
  CreateRows();

  // Arrows point the way the week moves in a right-to-left page.
  connect(AddWeekButton("BPrev", QStringLiteral("▶"), QStringLiteral("שבוע קודם"), 974), &QToolButton::clicked, this,
          &WeekView::previousWeekRequested);
  connect(AddWeekButton("BToday", QStringLiteral("●"), QStringLiteral("היום"), 496), &QToolButton::clicked, this,
          &WeekView::todayRequested);
  connect(AddWeekButton("BNext", QStringLiteral("◀"), QStringLiteral("שבוע הבא"), 25), &QToolButton::clicked, this,
          &WeekView::nextWeekRequested);

  focusHint_ = new QLabel(this);
  focusHint_->setObjectName(QStringLiteral("DayHint"));
  focusHint_->setStyleSheet(QString::fromUtf8(kDayHintStyleSheet));
  focusHint_->setTextFormat(Qt::PlainText);
  focusHint_->hide();

  rightsLine_ = AddLabel("RR", QStringLiteral("© טובנור – לוח שנה עברי. כל הזכויות שמורות."), QRect(0, 786, 1024, 24),
                         13, false, Qt::AlignHCenter, WinColor(0x403A45));
}

QLabel* WeekView::AddLabel(const QByteArray& name, const QString& text, QRect base, int pixelSize, bool bold,
                           Qt::Alignment align, QColor color) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(align | Qt::AlignVCenter);
  SetTextColor(label, color);
  layout_.Place(label, base, Face::Display, pixelSize, bold);
  return label;
}

TLabelEx* WeekView::AddTimeLabel(const QByteArray& name, const QString& caption, QRect base, QColor captionColor,
                                 QColor timeColor) {
  auto* label = new TLabelEx(this);
  label->setObjectName(QString::fromLatin1(name));
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetLayout(TLabelLayout::Center);
  label->SetAddedPosition(TAddedPosition::apLeft);
  label->SetCaption(caption);
  label->SetFontColor(captionColor);
  label->SetAddedFontColor(timeColor);
  layout_.Place(label, base, Face::Display, 16);
  return label;
}

QToolButton* WeekView::AddWeekButton(const char* name, const QString& glyph, const QString& hint, int left) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(glyph);
  b->setToolTip(hint);
  b->setAccessibleName(hint);  // the glyph says nothing to a screen reader
  b->setCursor(Qt::PointingHandCursor);
  b->setAutoRaise(true);
  b->setStyleSheet(WithPopupStyle(kWeekButtonStyleSheet));
  layout_.Place(b, QRect(left, 82, 23, 22), Face::Symbols, 19, false);
  weekButtons_.push_back(b);
  return b;
}

void WeekView::CreateRows() {
  // Row j = 1 .. 7 is Sunday .. Saturday; the labels of a family are named by
  // their row: HDay1 .. HDay7. Their texts, and whether they show, are
  // painted from the week's content.
  static const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wendsday", "Thursday", "FriDay", "Shabat"};
  static const char* kShemaCaptionNames[7] = {"Label17", "Label15", "Label19", "Label21",
                                              "Label23", "Label25", "Label27"};
  static const char* kPrayerCaptionNames[7] = {"Label16", "Label18", "Label20", "Label22",
                                               "Label24", "Label26", "Label28"};
  const QColor white(Qt::white), black(Qt::black);
  const Qt::Alignment centre = Qt::AlignHCenter;
  // A right-to-left label draws "left" at its right edge and "right" at its left edge.
  const Qt::Alignment leading = Qt::AlignLeft, trailing = Qt::AlignRight;
  for (int j = 1; j <= 7; ++j) {
    DayRowLabels& r = rows_[j - 1];
    const int k = j - 1;
    auto name = [j](const char* family) { return family + QByteArray::number(j); };
    r.dayName = AddLabel(kDayNames[k], QString::fromUtf8(HebrewWeekdayName(static_cast<Weekday>(j))),
                         QRect(851, kDayNameTop[k], 69, 56), 24, true, centre, WinColor(0xD3E6F2));
    r.hebrewDay = AddLabel(name("HDay"), QString(), QRect(921, kHebrewDayTop[k], 69, 56), 48, true, centre,
                           WinColor(kDayColor));
    r.hebrewDay->setProperty("Tag", j);
    // From the keyboard too: a focused day shows its hint.
    r.hebrewDay->setFocusPolicy(Qt::StrongFocus);
    r.hebrewDay->installEventFilter(this);
    r.civilDay = AddLabel(name("GDay"), QString(), QRect(30, kCivilDayTop[k], 69, 56), 48, true, centre, white);
    r.roshChodesh = AddLabel(name("RH"), QString(), QRect(350, kRoshChodeshTop[k], 337, 21), 16, true, leading,
                             WinColor(0x0000FF));
    r.holiday = AddLabel(name("Hol"), QString(), QRect(349, kHolidayTop[k], 337, 21), 16, true, leading,
                         WinColor(0x225184));
    r.omer = AddLabel(name("Omer"), QString(), QRect(j == 1 ? 262 : 263, kOmerTop[k], 114, 21), 13, false,
                      trailing, black);
    // At the top of its box: the candle-lighting caption begins just under it.
    r.omer->setAlignment(trailing | Qt::AlignTop);
    r.dafYomi = AddLabel(name("DY"), QString(), QRect(263, kDafYomiTop[k], 234, 21), 16, true, trailing,
                         WinColor(0x427BB9));
    r.shemaMga = AddTimeLabel(name("KSMGA"), QStringLiteral(":מג\"א"), QRect(693, kShemaMgaTop[k], 90, 23),
                              black, black);
    r.shemaGra = AddTimeLabel(name("KSGRA"), QStringLiteral(":גר\"א"), QRect(693, kShemaGraTop[k], 90, 23),
                              black, black);
    r.prayerMga = AddTimeLabel(name("STMGA"), QStringLiteral(":מג\"א"), QRect(693, kPrayerMgaTop[k], 90, 23),
                               black, black);
    r.prayerGra = AddTimeLabel(name("STGRA"), QStringLiteral(":גר\"א"), QRect(693, kPrayerGraTop[k], 90, 23),
                               black, black);
    r.shemaCaption = AddLabel(kShemaCaptionNames[k], QStringLiteral("סו\"ז ק\"ש"),
                              QRect(kCaptionLeft, kShemaCaptionTop[k], 72, 21), 16, true, leading, black);
    r.prayerCaption = AddLabel(kPrayerCaptionNames[k], QStringLiteral("סו\"ז תפילה"),
                               QRect(kCaptionLeft, kPrayerCaptionTop[k], 72, 21), 16, true, leading, black);
    const int narrow = j <= 2 ? 113 : 108, wide = j <= 2 ? 142 : 137;
    r.sunrise = AddTimeLabel(name("Netz"), QStringLiteral("הנץ החמה"), QRect(104, kSunriseTop[k], narrow, 21),
                             white, white);
    r.minchaGedola = AddTimeLabel(name("MG"), QStringLiteral("מנחה גדולה"),
                                  QRect(104, kMinchaGedolaTop[k], wide, 21), white, white);
    r.plag = AddTimeLabel(name("Plag"), QStringLiteral("פלג המנחה"), QRect(104, kPlagTop[k], wide, 21), white,
                          white);
    r.sunset = AddTimeLabel(name("Sunset"), QStringLiteral("שקיעת החמה"), QRect(104, kSunsetTop[k], wide, 21),
                            white, white);
    if (j <= 6) {
      r.candlesOrEndCaption = AddLabel(name("Tl"), QString(),
                                       QRect(269, kCandlesOrEndCaptionTop[k], 116, j == 4 ? 29 : 21), 16, true,
                                       centre, WinColor(0x2A6194));
      r.candlesOrEndTime = AddLabel(name("YTime"), QString(), QRect(269, kCandlesOrEndTimeTop[k], 116, 21), 16,
                                    true, centre, black);
    }
  }
  sabbathEndCaption_ = AddLabel("Label3", QString::fromUtf8(kSabbathEndCaption), QRect(266, 633, 116, 21), 16,
                                true, centre, WinColor(0x2A6194));
  sabbathEndTime_ = AddLabel("TS7", QString(), QRect(266, 648, 116, 21), 16, true, centre, black);
  fridayFastEnd_ = AddTimeLabel("FastFri", QString::fromUtf8(kFastEndCaption), QRect(575, 585, 117, 23),
                                WinColor(0x225184), black);
  parasha_ = AddLabel("Parashat", QString(), QRect(28, 620, 961, 29), 21, true, centre, WinColor(0x2A6194));
  hebrewMonths_ = AddLabel("HMon", QString(), QRect(577, 121, 414, 56), 48, true, leading, WinColor(0x2A6194));
  layout_.SetLastFace(Face::DisplayBlack);
  civilMonths_ = AddLabel("EMON", QString(), QRect(27, 121, 414, 56), 48, true, trailing, WinColor(0x2A6194));
  layout_.SetLastFace(Face::DisplayBlack);
}

void WeekView::Paint(const TWeekContent& c) {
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
      r.candlesOrEndCaption->setVisible(d.CandlesOrEndVisible);
      r.candlesOrEndTime->setText(Q(d.CandlesOrEndTime));
      r.candlesOrEndTime->setVisible(d.CandlesOrEndVisible);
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
  layout_.FitLabelsToWidth();
  // A day the keyboard rests on shows the hint of its new date.
  if (QLabel* day = FocusedDay()) ShowFocusedDayHint(day);
}

void WeekView::SetZoom(int zoom, int timePoints) {
  const QFont timeFont = TovFont(Face::Display, PointsToPixels(timePoints));
  for (const DayRowLabels& row : rows_)
    for (TLabelEx* l : row.Times()) l->SetAddedFont(timeFont);
  layout_.Apply(zoom);
  fridayFastEnd_->SetAddedFont(TovFont(Face::Display, layout_.Scaled(16)));
  // The gap between a time and its caption grows with the window.
  for (TLabelEx* l : findChildren<TLabelEx*>()) l->SetSpacing(layout_.Scaled(4));
}

std::vector<QWidget*> WeekView::DragHandles() const {
  std::vector<QWidget*> handles{picture_,   rightsLine_,        parasha_,        hebrewMonths_, civilMonths_,
                                sabbathEndCaption_, sabbathEndTime_, fridayFastEnd_};
  for (int k = 0; k < 7; ++k) {
    const DayRowLabels& r = rows_[k];
    for (QWidget* w : std::initializer_list<QWidget*>{
             r.dayName, r.hebrewDay, r.roshChodesh, r.holiday, r.omer, r.dafYomi, r.shemaCaption, r.prayerCaption,
             r.shemaGra, r.prayerMga, r.prayerGra, r.sunrise, r.minchaGedola, r.plag, r.sunset, r.candlesOrEndTime})
      if (w != nullptr) handles.push_back(w);
    // These three start no drag of their own.
    if (k != 6) handles.push_back(r.civilDay);
    if (k != 3) handles.push_back(r.shemaMga);
    if (k != 5 && r.candlesOrEndCaption != nullptr) handles.push_back(r.candlesOrEndCaption);
  }
  return handles;
}

std::vector<QWidget*> WeekView::FocusChain() const {
  std::vector<QWidget*> chain(weekButtons_.begin(), weekButtons_.end());
  for (const DayRowLabels& r : rows_) chain.push_back(r.hebrewDay);
  return chain;
}

void WeekView::ShowDayHint(QLabel* day) {
  // An error leaves the colour and the hint as they were.
  RunCommand(this, [this, day] {
    if (!hintSource_) return;
    const std::optional<std::string> text = hintSource_(day->property("Tag").toInt());
    if (!text) return;
    SetTextColor(day, WinColor(kDayHoverColor));
    day->setToolTip(Q(*text));
  });
}

// A tooltip closes at the next key: the keyboard's hint is a panel of the
// page that stays beside the day while the day has the focus.
void WeekView::ShowFocusedDayHint(QLabel* day) {
  ShowDayHint(day);
  const QString text = day->toolTip();
  day->setAccessibleDescription(text);
  if (text.isEmpty()) {
    focusHint_->hide();
    return;
  }
  focusHint_->setFont(QToolTip::font());
  focusHint_->setText(text);
  focusHint_->adjustSize();
  focusHint_->move(HintBesideDay(focusHint_->size(), day->geometry(), RowInSight(day), rect()));
  focusHint_->show();
  focusHint_->raise();
}

QRect WeekView::RowInSight(const QLabel* day) const {
  const QRect d = day->geometry();
  return QRect(QPoint(layout_.Scaled(kRowTextsLeft), d.top()), d.bottomRight());
}

QLabel* WeekView::FocusHint() const { return focusHint_; }

QLabel* WeekView::FocusedDay() const {
  for (const DayRowLabels& r : rows_)
    if (r.hebrewDay->hasFocus()) return r.hebrewDay;
  return nullptr;
}

bool WeekView::DayKey(QLabel* day, QKeyEvent* key) {
  const int row = day->property("Tag").toInt() - 1;
  switch (key->key()) {
    case Qt::Key_Up:
      if (row > 0) rows_[row - 1].hebrewDay->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Down:
      if (row < 6) rows_[row + 1].hebrewDay->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_PageUp:
      emit previousWeekRequested();
      return true;
    case Qt::Key_PageDown:
      emit nextWeekRequested();
      return true;
    default:
      return false;
  }
}

bool WeekView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_) {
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
      ShowDayHint(label);
      break;
    case QEvent::Leave:
      // The hint itself closes when the mouse leaves the label's rectangle.
      if (!label->hasFocus()) SetTextColor(label, WinColor(kDayColor));
      break;
    case QEvent::FocusIn:
      ShowFocusedDayHint(label);
      break;
    case QEvent::FocusOut:
      SetTextColor(label, WinColor(kDayColor));
      focusHint_->hide();
      break;
    case QEvent::KeyPress:
      return DayKey(label, static_cast<QKeyEvent*>(event));
    case QEvent::ToolTip: {
      // The hint stays while the mouse is on the label; an empty one is not shown.
      const QString text = label->toolTip();
      if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
      }
      // The hint takes its look from the label's sheet, given at the first
      // hint rather than to every day at every start.
      if (label->styleSheet().isEmpty()) label->setStyleSheet(QString::fromUtf8(kPopupStyleSheet));
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, label, label->rect(), kHintStayMs);
      // Beside the day rather than under the mouse, where it would hide the day's own texts.
      for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible() && label->screen() != nullptr) {
          const QRect row = RowInSight(label);
          tip->move(HintBesideDay(tip->size(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size()),
                                  QRect(mapToGlobal(row.topLeft()), row.size()), label->screen()->availableGeometry()));
        }
      return true;
    }
    default:
      break;
  }
  return false;
}

}  // namespace tov
