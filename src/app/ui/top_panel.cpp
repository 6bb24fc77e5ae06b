#include "app/ui/top_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "app/ui/document_status.h"
#include "app/ui/main_window_style.h"

namespace tov {

TopPanel::TopPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel1"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(WithPopupStyle(kTopPanelStyleSheet));

  // The program's letter: a picture, not a control.
  letter_ = new QLabel(QStringLiteral("ט"), this);
  letter_->setObjectName(QStringLiteral("sSpeedButton4"));
  letter_->setAlignment(Qt::AlignCenter);
  letter_->setAccessibleName(QStringLiteral("טובנור"));
  layout_.Place(letter_, QRect(1036, 10, 34, 34), Face::DisplayBlack, 22);

  auto* yearGroup = new QGroupBox(QStringLiteral("שנה"), this);
  layout_.Place(yearGroup, QRect(910, 0, 118, 52), Face::Ui, 13, true);
  yearList_ = new QComboBox(yearGroup);
  yearList_->setObjectName(QStringLiteral("HYear"));
  yearList_->setEditable(false);
  // On Linux a list's accessible name is its choice; its caption reaches a
  // screen reader as the group box that labels it, and as its description.
  yearList_->setAccessibleName(yearGroup->title());
  yearList_->setAccessibleDescription(yearGroup->title());
  yearList_->setMaxVisibleItems(32);
  layout_.Place(yearList_, QRect(8, 20, 102, 26), Face::Ui, 15, false);

  auto* placeGroup = new QGroupBox(QStringLiteral("אופק"), this);
  layout_.Place(placeGroup, QRect(720, 0, 182, 52), Face::Ui, 13, true);
  placeList_ = new QComboBox(placeGroup);
  placeList_->setObjectName(QStringLiteral("COfek"));
  placeList_->setEditable(false);
  placeList_->setMaxVisibleItems(32);
  placeList_->setToolTip(QStringLiteral("שמור הגדרות לקביעה כברירת מחדל"));
  placeList_->setAccessibleName(placeGroup->title());
  placeList_->setAccessibleDescription(placeGroup->title());
  layout_.Place(placeList_, QRect(8, 20, 166, 26), Face::Ui, 15, false);
  connect(yearList_, &QComboBox::activated, this, &TopPanel::yearChosen);
  connect(placeList_, &QComboBox::activated, this, &TopPanel::placeChosen);

  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("sPanel3"));
  layout_.Place(strip_, QRect(100, 0, 50, 55), Face::Ui, 15, false);

  everyColumn_ = AddButton("sSpeedButton1", QStringLiteral("▦"), QStringLiteral("ייצא לאקסל מלא כל השיטות"), 10);
  connect(everyColumn_, &QToolButton::clicked, this, &TopPanel::writeEveryColumnRequested);
  about_ = AddButton("sSpeedButton3", QStringLiteral("ℹ"), QStringLiteral("אודות חישוב הזמנים"), 50);
  connect(about_, &QToolButton::clicked, this, &TopPanel::aboutRequested);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("ZoomNote"));
  note_->setWordWrap(true);
  note_->hide();
  layout_.Place(note_, QRect(150, 6, 245, 44), Face::Ui, 13, false);

  // A document's progress sits in the free stretch left of the menu buttons.
  documentStatus_ = new DocumentStatusPanel(this);
  layout_.Place(documentStatus_, QRect(150, 14, 245, 28), Face::Ui, 14, false);
}

QToolButton* TopPanel::AddButton(const char* name, const QString& glyph, const QString& hint, int left) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(glyph);
  b->setToolTip(hint);
  b->setAccessibleName(hint);
  b->setCursor(Qt::PointingHandCursor);
  layout_.Place(b, QRect(left, 10, 34, 34), Face::Symbols, 20, false);
  return b;
}

void TopPanel::ShowNote(const QString& text) {
  note_->setText(text);
  note_->setVisible(!text.isEmpty());
}

std::vector<QWidget*> TopPanel::DragHandles() const { return {strip_, letter_}; }

std::vector<QWidget*> TopPanel::FocusChain() const { return {yearList_, placeList_, about_, everyColumn_}; }

void TopPanel::SetZoom(int zoom, int width) {
  layout_.Apply(zoom);
  setGeometry(0, 0, layout_.Scaled(width), layout_.Scaled(kHeight));
  setFont(TovFont(Face::Ui, layout_.Scaled(15), false));
}

}  // namespace tov
