#include "app/ui/about_panel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/ui/close_on_escape.h"
#include "app/ui/fonts.h"

namespace tov {
namespace {

const char* const kNotice[] = {
    "נא לקרוא!!!",
    "",
    "זמני הזריחה, השקיעה ושאר זמני היום מחושבים לפי אלגוריתמת NOAA",
    "(ה-National Oceanic and Atmospheric Administration — הסוכנות לאוקיינוסים ולאטמוספרה של ארה״ב).",
    "מי שמשווה את הזמנים שבתוכנה לזמנים שבלוח עברי אחר המתפרסם לציבור עשוי למצוא ביניהם הבדלים קטנים.",
    "הזמנים עשויים להיות שונים מזמני הלוח האחר בכמה דקות, משתי סיבות:",
    "1. הגדרת קווי רוחב/אורך וגובה נקודת המדידה.",
    "",
    "2. התוכנה מחשבת לפי אלגוריתמת NOAA, ואילו הלוח האחר מחושב לפי מודל אסטרונומי אחר.",
    "",
    "חשוב: בהלכות דאורייתא (למשל סוף זמן קריאת שמע או יציאת השבת) יש לנקוט טווח ביטחון של לפחות שתי דקות.",
    "התוכנה מאפשרת להגדיר מראש הוספה/הפחתה של דקות כטווח ביטחון לפי בחירת המשתמש.",
    "הנתונים ניתנים לצורך עזר בלבד, אין לראות בהם תחליף לפסק הלכה.",
    "השימוש בתוכנה ובנתונים הוא על אחריות הבלעדית של המשתמש, לרבות בדיקה והגהה של התוצאות והנתונים.",
    "איני נושא בכל אחריות חוקית או מוסרית על דיוק הנתונים בשום צורה שהיא.",
};

const char* const kStyle = R"(
#HPanel { background: #FBF5EA; border: 1px solid #8C6A48; }
#HPanel QLabel { color: #2E1F14; background: transparent; }
#HPanel #signature { background: transparent; }
#sSpeedButton5 { color: #F2E6D3; background: transparent; border: none; font-weight: bold; }
#sSpeedButton5:hover { color: white; background: #94612A; }
#sWebLabel2 { color: #1F4E9A; background: transparent; border: none; text-decoration: underline; padding: 0; }
#sWebLabel2:hover { color: #94612A; }
)";

}  // namespace

QStringList AboutNoticeLines() {
  QStringList lines;
  for (const char* line : kNotice) lines << QString::fromUtf8(line);
  return lines;
}

QPoint ClampInside(QPoint wanted, QSize size, QSize area) {
  const int maxX = std::max(area.width() - size.width(), 0);
  const int maxY = std::max(area.height() - size.height(), 0);
  return {std::clamp(wanted.x(), 0, maxX), std::clamp(wanted.y(), 0, maxY)};
}

DragBar::DragBar(const QString& caption, QWidget* moved, QWidget* parent)
    : QWidget(parent), caption_(caption), moved_(moved) {
  setAccessibleName(caption.trimmed());
  setCursor(Qt::PointingHandCursor);
}

void DragBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient fill(0, 0, 0, height());
  fill.setColorAt(0, QColor(0x6B, 0x4A, 0x2E));
  fill.setColorAt(1, QColor(0x4A, 0x32, 0x22));
  p.fillRect(rect(), fill);
  QFont f = font();
  f.setWeight(QFont::Bold);
  p.setFont(f);
  p.setPen(QColor(0xF2, 0xE6, 0xD3));
  // The caption starts on the right, after the close button at the right end.
  const QRect text(4, 0, width() - height() - 8, height());
  p.drawText(text, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, caption_);
}

void DragBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  dragging_ = true;
  pressGlobal_ = event->globalPosition().toPoint();
  startPos_ = moved_->pos();
}

void DragBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) {
    event->ignore();
    return;
  }
  const QPoint wanted = startPos_ + (event->globalPosition().toPoint() - pressGlobal_);
  const QWidget* area = moved_->parentWidget();
  moved_->move(area ? ClampInside(wanted, moved_->size(), area->size()) : wanted);
}

void DragBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

AboutPanel::AboutPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("HPanel"));
  setLayoutDirection(Qt::RightToLeft);
  setStyleSheet(QString::fromUtf8(kStyle));
  setGeometry(kHome);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);  // inside the frame's border
  outer->setSpacing(0);

  titleBar_ = new DragBar(QStringLiteral(" אודות חישוב הזמנים"), this, this);
  titleBar_->setObjectName(QStringLiteral("sDragBar1"));
  titleBar_->setFixedHeight(kBarHeight);
  outer->addWidget(titleBar_);
  auto* barRow = new QHBoxLayout(titleBar_);
  barRow->setContentsMargins(0, 0, 0, 0);
  close_ = new QToolButton(titleBar_);
  close_->setObjectName(QStringLiteral("sSpeedButton5"));
  close_->setText(QStringLiteral("X"));
  close_->setAccessibleName(QStringLiteral("סגור"));
  close_->setCursor(Qt::ArrowCursor);
  close_->setFixedSize(kBarHeight, kBarHeight);
  barRow->addWidget(close_);  // first item of a right-to-left row: the right end
  barRow->addStretch();
  connect(close_, &QToolButton::clicked, this, &QWidget::hide);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(20, 8, 20, 10);
  body->setSpacing(6);
  outer->addLayout(body, 1);
  body->addStretch(1);

  notice_ = new QLabel(Notice(), this);
  notice_->setObjectName(QStringLiteral("notice"));
  notice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  notice_->setWordWrap(true);
  notice_->setTextFormat(Qt::PlainText);
  body->addWidget(notice_);

  body->addSpacing(6);
  auto* params = new QLabel(QStringLiteral("(התוכנה מאפשרת שינוי הפרמטרים של הערים)"), this);
  params->setObjectName(QStringLiteral("sLabel3"));
  params->setAlignment(Qt::AlignHCenter);
  body->addWidget(params);

  auto* links = new QHBoxLayout;
  links->setSpacing(40);
  links->addStretch();
  auto* terms = new QPushButton(QStringLiteral("להורדת הסכם השימוש"), this);
  terms->setObjectName(QStringLiteral("sWebLabel2"));
  terms->setCursor(Qt::PointingHandCursor);
  terms->setFlat(true);
  connect(terms, &QPushButton::clicked, this, &AboutPanel::TermsOfUseRequested);
  links->addWidget(terms);
  // Shown as text only: the program links to no outside site.
  auto* fonts = new QLabel(QStringLiteral("לאתר של פונטייפ"), this);
  fonts->setObjectName(QStringLiteral("sWebLabel1"));
  links->addWidget(fonts);
  links->addStretch();
  body->addLayout(links);
  body->addStretch(1);

  // The signature: a block at the bottom left, its lines starting on the right.
  auto* signature = new QWidget(this);
  signature->setObjectName(QStringLiteral("signature"));
  auto* lines = new QVBoxLayout(signature);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(2);
  auto* regards = new QLabel(QStringLiteral("בברכה"), signature);
  regards->setObjectName(QStringLiteral("sLabel1"));
  auto* team = new QLabel(QStringLiteral("צוות טובנור"), signature);
  team->setObjectName(QStringLiteral("sLabel2"));
  for (QLabel* l : {regards, team}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    lines->addWidget(l);
  }
  body->addWidget(signature, 0, Qt::AlignLeft | Qt::AlignAbsolute);

  ApplyFont(kFontPixels);
  CloseOnEscape(this);
  hide();
}

void AboutPanel::ApplyFont(int pixels) {
  setFont(TovFont(Face::Letter, pixels, false));
  // Style sheets above the panel would otherwise give its texts the
  // application's font when they are polished.
  for (QWidget* w : findChildren<QWidget*>()) {
    QFont f = font();
    f.setItalic(w->objectName() == QLatin1String("sLabel3"));
    w->setFont(f);
  }
}

void AboutPanel::SetZoom(int percent) {
  auto s = [percent](int v) { return static_cast<int>(std::lround(v * percent / 100.0)); };
  ApplyFont(s(kFontPixels));
  titleBar_->setFixedHeight(s(kBarHeight));
  close_->setFixedSize(s(kBarHeight), s(kBarHeight));
  setGeometry(s(kHome.x()), s(kHome.y()), s(kHome.width()), s(kHome.height()));
}

QString AboutPanel::Notice() const { return AboutNoticeLines().join(QLatin1Char('\n')); }

void AboutPanel::Toggle() {
  if (isVisible()) {
    hide();
    return;
  }
  focusBefore_ = QApplication::focusWidget();
  show();
  raise();
  close_->setFocus(Qt::OtherFocusReason);
}

void AboutPanel::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  if (focusBefore_ != nullptr && focusBefore_->isVisible()) focusBefore_->setFocus(Qt::OtherFocusReason);
  focusBefore_ = nullptr;
}

}  // namespace tov
