#include "app/ui/grid_styles_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "app/ui/close_on_escape.h"
#include "app/ui/error_box.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/main_window_style.h"
#include "app/ui/screen_fit.h"
#include "app/ui/win_color.h"
#include "platform/program_files.h"
#include "platform/text.h"

namespace tov {
namespace {

// What spreadsheets take: fonts of 1 to 409 points (the record holds up to
// 255), columns up to 255 characters of 7 pixels and 5 of padding.
constexpr int kMinFontSize = 1;
constexpr int kMaxByte = 255;
constexpr int kMaxColumnPixels = 255 * 7 + 5;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// What a screen reader calls a control of a line that holds several: its
// kind and what the line's caption names ("גודל פונט הכותרת" for the size
// beside "שם פונט הכותרת").
QString NameInLine(const QWidget* control, const QString& caption) {
  const QString subject = caption.startsWith(QStringLiteral("שם ")) ? caption.mid(3) : caption;
  if (qobject_cast<const QSpinBox*>(control)) return QStringLiteral("גודל ") + subject;
  if (qobject_cast<const QLineEdit*>(control)) return QStringLiteral("שם ") + subject;
  if (qobject_cast<const ColorPickButton*>(control)) return QStringLiteral("צבע ") + subject;
  return caption;
}

// One line of a group: a caption and its controls side by side.
void AddLine(QGridLayout* grid, const QString& caption, std::initializer_list<QWidget*> controls) {
  const int row = grid->rowCount();
  auto* label = new QLabel(caption);
  grid->addWidget(label, row, 0);
  int col = 1;
  for (QWidget* c : controls) {
    grid->addWidget(c, row, col++);
    c->setAccessibleName(controls.size() == 1 ? caption : NameInLine(c, caption));
  }
  if (controls.size() > 0) label->setBuddy(*controls.begin());
}

// Enter asks for a font; so does a space that would otherwise replace the
// whole name (as it stands when the field was reached with Tab) or start an
// empty one. Within a name being typed, a space is a space.
bool OpensFontChooser(const QLineEdit* edit, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) return true;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
  return key->key() == Qt::Key_Space && (edit->text().isEmpty() || edit->selectedText() == edit->text());
}

}  // namespace

ColorPickButton::ColorPickButton(QWidget* parent) : QPushButton(parent) {
  setIconSize(QSize(36, 14));
  setFixedWidth(56);
  connect(this, &QPushButton::clicked, this, &ColorPickButton::Pick);
}

void ColorPickButton::SetColor(SheetColor color) {
  color_ = color;
  setAccessibleDescription(WinColor(SheetRgb(color)).name());
  QPixmap swatch(iconSize());
  swatch.fill(WinColor(SheetRgb(color)));
  QPainter painter(&swatch);
  painter.setPen(Qt::gray);
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  setIcon(swatch);
}

void ColorPickButton::Pick() {
  const QColor chosen = QColorDialog::getColor(WinColor(SheetRgb(color_)), this);
  if (!chosen.isValid()) return;
  SetColor(static_cast<SheetColor>(chosen.red() | chosen.green() << 8 | chosen.blue() << 16));
}

GridStylesWindow::GridStylesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setStyleSheet(QString::fromUtf8(kPopupStyleSheet));
  setObjectName("Form7");
  setWindowTitle("הגדרות ייצוא לוחות שנתיים");
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());

  QGridLayout* g = AddGroup("כותרת");
  AddLine(g, "צבע רקע כותרת", {AddColor("A1", &TYearXLRec::A1)});
  AddLine(g, "צבע פונט כותרת", {AddColor("A2", &TYearXLRec::A2)});
  AddLine(g, "שם פונט הכותרת",
          {AddFontName("AFN", &TYearXLRec::AFN), AddNumber("AFS", &TYearXLRec::AFS, kMinFontSize, kMaxByte)});

  g = AddGroup("ימי השבוע");
  AddLine(g, "צבע רקע ימי השבוע", {AddColor("B1", &TYearXLRec::B1)});
  AddLine(g, "צבע פונט ימי השבוע", {AddColor("B2", &TYearXLRec::B2)});
  AddLine(g, "שם פונט ימי השבוע",
          {AddFontName("BFN", &TYearXLRec::BFN), AddNumber("Bfs", &TYearXLRec::Bfs, kMinFontSize, kMaxByte)});

  g = AddGroup("שמות החודשים");
  AddLine(g, "צבע רקע שמות החודשים", {AddColor("C1", &TYearXLRec::C1)});
  AddLine(g, "צבע פונט שמות החודשים", {AddColor("C2", &TYearXLRec::C2)});
  AddLine(g, "שם פונט שמות החודשים",
          {AddFontName("CFN", &TYearXLRec::CFN), AddNumber("CFS", &TYearXLRec::CFS, kMinFontSize, kMaxByte)});
  g->addWidget(AddFlag("isminus90", "כיון שמות החודש עולה", &TYearXLRec::isminus90), g->rowCount(), 0, 1, 3);

  g = AddGroup("החודש הלועזי");
  AddLine(g, "צבע רקע שם החודש הלועזי", {AddColor("D1", &TYearXLRec::D1)});
  AddLine(g, "צבע פונט שם החודש הלועזי", {AddColor("D2", &TYearXLRec::D2)});
  AddLine(g, "פונט שם החודש הלועזי",
          {AddFontName("DFN", &TYearXLRec::DFN), AddNumber("DFS", &TYearXLRec::DFS, kMinFontSize, kMaxByte)});
  g->addWidget(AddFlag("ENames", "הוסף שם חודש לועזי", &TYearXLRec::ENames), g->rowCount(), 0, 1, 3);

  g = AddGroup("יום החודש העברי");
  AddLine(g, "צבע רקע יום החודש העברי", {AddColor("E1", &TYearXLRec::E1)});
  AddLine(g, "צבע פונט יום החודש העברי", {AddColor("E2", &TYearXLRec::E2)});
  AddLine(g, "פונט יום החודש העברי",
          {AddFontName("EFN", &TYearXLRec::EFN), AddNumber("EFS", &TYearXLRec::EFS, kMinFontSize, kMaxByte)});

  g = AddGroup("יום החודש הלועזי");
  AddLine(g, "צבע רקע יום החודש הלועזי", {AddColor("F1", &TYearXLRec::F1)});
  AddLine(g, "צבע פונט יום החודש הלועזי", {AddColor("F2", &TYearXLRec::F2)});
  AddLine(g, "פונט יום החודש הלועזי",
          {AddFontName("FFN", &TYearXLRec::FFN), AddNumber("FFS", &TYearXLRec::FFS, kMinFontSize, kMaxByte)});

  g = AddGroup("הפרטים");
  AddLine(g, "צבע רקע הפרטים", {AddColor("G1", &TYearXLRec::G1)});
  AddLine(g, "צבע פונט הפרטים", {AddColor("G2", &TYearXLRec::G2)});
  AddLine(g, "פונט הפרטים",
          {AddFontName("GFN", &TYearXLRec::GFN), AddNumber("GFS", &TYearXLRec::GFS, kMinFontSize, kMaxByte)});
  detailsWidth_ = new QSpinBox;
  detailsWidth_->setObjectName("GW");
  detailsWidth_->setRange(0, kMaxColumnPixels);
  AddLine(g, "רוחב תיבת הפרטים", {detailsWidth_});

  g = AddGroup("שבת");
  AddLine(g, "צבע רקע שבת", {AddColor("H1", &TYearXLRec::H1)});
  AddLine(g, "פונט שבת יום החודש העברי",
          {AddColor("H2", &TYearXLRec::H2), AddFontName("HFN", &TYearXLRec::HFN),
           AddNumber("HFS", &TYearXLRec::HFS, kMinFontSize, kMaxByte)});
  AddLine(g, "פונט שבת יום החודש הלועזי",
          {AddColor("N1", &TYearXLRec::N1), AddFontName("NFN", &TYearXLRec::NFN),
           AddNumber("NFS", &TYearXLRec::NFS, kMinFontSize, kMaxByte)});
  AddLine(g, "פונט שבת פרטים",
          {AddColor("O1", &TYearXLRec::O1), AddFontName("OFN", &TYearXLRec::OFN),
           AddNumber("OFS", &TYearXLRec::OFS, kMinFontSize, kMaxByte)});
  // Kept in the record; nothing in the grids follows it.
  QCheckBox* sabbathColours = AddFlag("IsSbtClr", "צבע מיוחד לשבת", &TYearXLRec::IsSbtClr);
  sabbathColours->setParent(this);
  sabbathColours->hide();

  g = AddGroup("ימים מיוחדים");
  AddLine(g, "צבע רקע ימים מיוחדים", {AddColor("I1", &TYearXLRec::I1)});
  AddLine(g, "חנוכה", {AddColor("I2", &TYearXLRec::I2)});
  AddLine(g, "פורים", {AddColor("I3", &TYearXLRec::I3)});
  AddLine(g, "טו בשבט", {AddColor("I4", &TYearXLRec::I4)});
  AddLine(g, "צומות", {AddColor("I5", &TYearXLRec::I5)});

  g = AddGroup("תאים וקווים");
  AddLine(g, "צבע רקע תאים ריקים", {AddColor("J1", &TYearXLRec::J1)});
  AddLine(g, "צבע רקע תאים", {AddColor("J2", &TYearXLRec::J2)});
  AddLine(g, "צבע המסגרות", {AddColor("K1", &TYearXLRec::K1)});

  g = AddGroup("קווים מפרידים");
  AddLine(g, "צבע קו מפריד בין ימי השבוע", {AddColor("L1", &TYearXLRec::L1)});
  AddLine(g, "סגנון קו מפריד בין ימי השבוע", {AddLineStyle("LStyle", &TYearXLRec::LStyle)});
  AddLine(g, "צבע קו מפריד בין חודשים", {AddColor("M1", &TYearXLRec::M1)});
  AddLine(g, "סגנון קו מפריד בין חודשים", {AddLineStyle("MStyle", &TYearXLRec::MStyle)});

  g = AddGroup("שורות");
  AddLine(g, "גובה שורות", {AddNumber("L7", &TYearXLRec::L7, 1, kMaxByte)});
  AddLine(g, "גובה שורה שישית", {AddNumber("L6", &TYearXLRec::L6, 0, kMaxByte)});
  leapYear_ = new QCheckBox("מעוברת");
  leapYear_->setObjectName("IsLeap");
  auto* checkButton = new QPushButton("בדוק פרופורציות");
  checkButton->setObjectName("sSpeedButton4");
  proportion_ = new QLabel;
  proportion_->setObjectName("Prop");
  proportion_->setMinimumWidth(60);
  auto* proportionLine = new QHBoxLayout;
  proportionLine->addWidget(checkButton);
  proportionLine->addWidget(leapYear_);
  proportionLine->addWidget(proportion_, 1);
  g->addLayout(proportionLine, g->rowCount(), 0, 1, 2);

  auto* saveButton = new QPushButton("שמור הגדרות");
  auto* saveAsButton = new QPushButton("שמור הגדרות לקובץ");
  auto* loadButton = new QPushButton("טען הגדרות מקובץ");
  saveButton->setObjectName("sSpeedButton1");
  saveAsButton->setObjectName("sSpeedButton2");
  loadButton->setObjectName("sSpeedButton3");
  buttons_ = new QHBoxLayout;
  buttons_->addWidget(saveButton);
  buttons_->addWidget(saveAsButton);
  buttons_->addWidget(loadButton);
  buttons_->addStretch(1);

  // The groups scroll where the screen is too small for them; the buttons stay.
  page_ = new QWidget;
  page_->setObjectName("page");
  pageGrid_ = new QGridLayout(page_);
  pageGrid_->setContentsMargins(0, 0, 0, 0);
  ArrangeGroups(3);
  scroll_ = new QScrollArea;
  scroll_->setObjectName("pageScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setFocusPolicy(Qt::NoFocus);  // the fields inside take the focus and scroll into sight
  scroll_->setWidget(page_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll_, 1);
  layout->addLayout(buttons_);

  connect(saveButton, &QPushButton::clicked, this, &GridStylesWindow::SaveToProgramFolder);
  connect(saveAsButton, &QPushButton::clicked, this, &GridStylesWindow::saveAs);
  connect(loadButton, &QPushButton::clicked, this, &GridStylesWindow::load);
  connect(checkButton, &QPushButton::clicked, this, &GridStylesWindow::ShowProportion);

  YearXLToForm(YearXLDesigned());
  CloseOnEscape(this);
}

QGridLayout* GridStylesWindow::AddGroup(const QString& title) {
  auto* box = new QGroupBox(title);
  auto* grid = new QGridLayout(box);
  // Controls stand beside their captions; the room left stays at the far side.
  grid->setColumnStretch(4, 1);
  groups_.push_back(box);
  return grid;
}

void GridStylesWindow::ArrangeGroups(int columns) {
  for (QGroupBox* box : groups_) pageGrid_->removeWidget(box);
  for (int i = 0; i < pageGrid_->columnCount(); ++i) pageGrid_->setColumnStretch(i, 0);
  for (size_t i = 0; i < groups_.size(); ++i)
    pageGrid_->addWidget(groups_[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
  // Room left over goes below the groups, not between them.
  pageGrid_->setRowStretch(pageGrid_->rowCount(), 1);
}

QSize GridStylesWindow::WholeSize() const {
  const QMargins m = layout()->contentsMargins();
  const QSize pageSize = page_->sizeHint();
  const int bar = scroll_->verticalScrollBar()->sizeHint().width();
  return {pageSize.width() + bar + m.left() + m.right(),
          pageSize.height() + layout()->spacing() + buttons_->sizeHint().height() + m.top() + m.bottom()};
}

void GridStylesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // As many columns as the screen is wide enough for, three at most; what is
  // still too tall scrolls.
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : this;
  if (const QScreen* s = owner->screen()) {
    const QSize room = s->availableGeometry().size().shrunkBy(ExpectedFrame(this));
    int columns = 3;
    for (ArrangeGroups(columns); columns > 1 && WholeSize().width() > room.width();) ArrangeGroups(--columns);
    resize(WholeSize());
  }
  PlaceOverOwner(this);
}

ColorPickButton* GridStylesWindow::AddColor(const char* name, SheetColor TYearXLRec::*field) {
  auto* button = new ColorPickButton;
  button->setObjectName(name);
  colors_.push_back({field, button});
  return button;
}

QLineEdit* GridStylesWindow::AddFontName(const char* name, std::string TYearXLRec::*field) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setMaxLength(static_cast<int>(kYearXLFontNameCapacity));
  edit->setLayoutDirection(Qt::LeftToRight);
  edit->setMinimumWidth(130);
  edit->setToolTip("לחיצה כפולה, " + Q(Isolated("Enter")) + " או רווח לבחירת גופן");
  edit->installEventFilter(this);
  fontNames_.push_back({field, edit});
  return edit;
}

QSpinBox* GridStylesWindow::AddNumber(const char* name, uint8_t TYearXLRec::*field, int min, int max) {
  auto* spin = new QSpinBox;
  spin->setObjectName(name);
  spin->setRange(min, max);
  numbers_.push_back({field, spin});
  return spin;
}

QCheckBox* GridStylesWindow::AddFlag(const char* name, const QString& caption, bool TYearXLRec::*field) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  flags_.push_back({field, box});
  return box;
}

QComboBox* GridStylesWindow::AddLineStyle(const char* name, uint8_t TYearXLRec::*field) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  for (const char* style : LineStyleNames) combo->addItem(QString::fromUtf8(style));
  lineStyles_.push_back({field, combo});
  return combo;
}

TYearXLRec GridStylesWindow::FormToYearXL() const {
  TYearXLRec rec;
  for (const auto& b : colors_) rec.*b.Field = static_cast<ColorPickButton*>(b.Widget)->Color();
  for (const auto& b : fontNames_)
    rec.*b.Field = static_cast<QLineEdit*>(b.Widget)->text().left(kYearXLFontNameCapacity).toStdString();
  for (const auto& b : numbers_) rec.*b.Field = static_cast<uint8_t>(static_cast<QSpinBox*>(b.Widget)->value());
  for (const auto& b : lineStyles_) {
    const int index = static_cast<QComboBox*>(b.Widget)->currentIndex();
    rec.*b.Field = static_cast<uint8_t>(index < 0 ? 255 : index);
  }
  for (const auto& b : flags_) rec.*b.Field = static_cast<QCheckBox*>(b.Widget)->isChecked();
  rec.GW = static_cast<uint16_t>(detailsWidth_->value());
  return rec;
}

void GridStylesWindow::YearXLToForm(const TYearXLRec& rec) {
  for (const auto& b : colors_) static_cast<ColorPickButton*>(b.Widget)->SetColor(rec.*b.Field);
  for (const auto& b : fontNames_) static_cast<QLineEdit*>(b.Widget)->setText(Q(rec.*b.Field));
  // A spin box keeps a value within its range.
  for (const auto& b : numbers_) static_cast<QSpinBox*>(b.Widget)->setValue(rec.*b.Field);
  for (const auto& b : lineStyles_) {
    auto* combo = static_cast<QComboBox*>(b.Widget);
    const int code = rec.*b.Field;
    combo->setCurrentIndex(code < combo->count() ? code : -1);
  }
  for (const auto& b : flags_) static_cast<QCheckBox*>(b.Widget)->setChecked(rec.*b.Field);
  detailsWidth_->setValue(rec.GW);
}

void GridStylesWindow::SaveToProgramFolder() {
  RunCommand(this, [this] { WriteYearXLFile(ProgramFile(kYearXLFileName), FormToYearXL()); });
}

void GridStylesWindow::SaveToFile(const QString& fileName) {
  RunCommand(this, [this, &fileName] { WriteYearXLFile(fileName.toStdString(), FormToYearXL()); });
}

bool GridStylesWindow::LoadFromFile(const QString& fileName) {
  try {
    YearXLToForm(ReadYearXLFile(fileName.toStdString()));
    return true;
  } catch (const YearXLFileError& e) {
    ShowErrorBox(this, QString::fromUtf8(e.what()) + "\nיש לבחור קובץ אחר; ההגדרות לא נטענו.");
    return false;
  }
}

void GridStylesWindow::ShowProportion() {
  const TYearXLRec rec = FormToYearXL();
  proportion_->setText(QString::number(GridProportion(rec.L7, rec.GW, leapYear_->isChecked()), 'f', 4));
}

void GridStylesWindow::ChooseFont(QLineEdit* edit) {
  bool ok = false;
  const QFont chosen =
      QFontDialog::getFont(&ok, QFont(Q(FontDialogFace(edit->text().toStdString()))), this, "בחירת גופן");
  if (!ok) return;
  const bool exactlyBold = chosen.bold() && !chosen.italic() && !chosen.underline() && !chosen.strikeOut();
  edit->setText(Q(FontNameOfChoice(chosen.family().toStdString(), exactlyBold)));
}

bool GridStylesWindow::eventFilter(QObject* watched, QEvent* event) {
  for (const auto& b : fontNames_)
    if (b.Widget == watched && OpensFontChooser(static_cast<QLineEdit*>(b.Widget), event)) {
      ChooseFont(static_cast<QLineEdit*>(b.Widget));
      return true;
    }
  return QWidget::eventFilter(watched, event);
}

void GridStylesWindow::saveAs() {
  const QString chosen = AskSaveFileName(this, "שמור הגדרות לקובץ", QString(), QStringLiteral(".Def"));
  if (!chosen.isEmpty()) SaveToFile(chosen);
}

void GridStylesWindow::load() {
  const QString chosen = AskOpenFileName(this, "טען הגדרות מקובץ", FileType{"קובץ הגדרות", ".Def"});
  if (!chosen.isEmpty()) LoadFromFile(chosen);
}

}  // namespace tov
