#include "app/ui/top_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>

#include "app/ui/document_status.h"

namespace tov {

TopPanel::TopPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel1"));
  setAttribute(Qt::WA_StyledBackground);

  letter_ = new QToolButton(this);
  letter_->setObjectName(QStringLiteral("sSpeedButton4"));
  letter_->setText(QStringLiteral("ט"));
  letter_->setEnabled(false);
  layout_.Place(letter_, QRect(1036, 10, 34, 34), Face::DisplayBlack, 22);

  auto* yearGroup = new QGroupBox(QStringLiteral("שנה"), this);
  layout_.Place(yearGroup, QRect(910, 0, 118, 52), Face::Ui, 13, true);
  yearList_ = new QComboBox(yearGroup);
  yearList_->setObjectName(QStringLiteral("HYear"));
  yearList_->setEditable(false);
  yearList_->setAccessibleName(yearGroup->title());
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
  layout_.Place(placeList_, QRect(8, 20, 166, 26), Face::Ui, 15, false);
  connect(yearList_, &QComboBox::activated, this, &TopPanel::yearChosen);
  connect(placeList_, &QComboBox::activated, this, &TopPanel::placeChosen);

  strip_ = new QWidget(this);
  strip_->setObjectName(QStringLiteral("sPanel3"));
  layout_.Place(strip_, QRect(100, 0, 50, 55), Face::Ui, 15, false);

  connect(AddButton("sSpeedButton1", QStringLiteral("▦"), QStringLiteral("ייצא לאקסל מלא כל השיטות"), 10),
          &QToolButton::clicked, this, &TopPanel::writeEveryColumnRequested);
  connect(AddButton("sSpeedButton3", QStringLiteral("ℹ"), QStringLiteral("אודות חישוב הזמנים"), 50),
          &QToolButton::clicked, this, &TopPanel::aboutRequested);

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
  layout_.Place(b, QRect(left, 10, 34, 34), Face::Ui, 20, false);
  return b;
}

std::vector<QWidget*> TopPanel::DragHandles() const { return {strip_, letter_}; }

void TopPanel::SetZoom(int zoom, int width) {
  layout_.Apply(zoom);
  setGeometry(0, 0, layout_.Scaled(width), layout_.Scaled(kHeight));
  setFont(TovFont(Face::Ui, layout_.Scaled(15), false));
}

}  // namespace tov
