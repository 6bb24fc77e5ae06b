#include "app/ui/column_set_window.h"

#include <QHBoxLayout>
#include <algorithm>
#include <vector>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/check_list_accessible.h"
#include "app/ui/close_on_escape.h"
#include "app/ui/error_box.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/main_window_style.h"
#include "app/ui/screen_fit.h"
#include "export/column_catalogue.h"
#include "export/day_hint.h"
#include "platform/date.h"
#include "platform/program_files.h"
#include "times/place_day_times.h"

namespace tov {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A set file read for the checks; an error also says what to do.
TColumnSet ReadSetFile(const std::filesystem::path& file, const char* todo) {
  try {
    return ReadColumnSetFile(file.string());
  } catch (const ColumnSetFileError& e) {
    throw ColumnSetFileError(std::string(e.what()) + ".\n" + todo + "; הבחירה לא השתנתה.");
  }
}

const char* kStyleSheet = R"(
#sPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2B5363, stop:1 #1E3D4C);
           border-bottom: 2px solid #A8834A; }
#sPanel1 QToolButton { background: transparent; color: #F2E6D3; border: 1px solid #A8834A; border-radius: 4px;
                       padding: 2px 10px; }
#sPanel1 QToolButton:hover { background: #3A6A7E; }
#sPanel1 QToolButton:pressed { background: #1E3D4C; }
#sPanel1 QToolButton::menu-indicator { subcontrol-position: left center; left: 4px; }
#sPanel3 { background: #EFE3CB; }
#sPanel4 { color: #2A6194; padding: 6px; border-bottom: 1px solid #D9C4A3; }
#UChoices { background: #FBF5EA; color: black; border: none; border-left: 1px solid #D9C4A3; }
#UChoices::item:selected { background: #D6E9FA; color: black; }
#VIS { background: white; color: black; border: none; }
)";

}  // namespace

template <class F>
void ColumnSetWindow::Guarded(F&& command) {
  RunCommand(this, std::forward<F>(command));
}

ColumnSetWindow::ColumnSetWindow(std::function<SamplePlace()> sampleFor, QWidget* parent)
    : QWidget(parent, Qt::Window), sampleFor_(std::move(sampleFor)), folder_(ProgramFolder()) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("אקסל מותאם אישית"));
  setLayoutDirection(Qt::RightToLeft);
  setFixedSize(kWidth, kHeight);
  setFont(TovFont(Face::Letter, 15, false));
  setStyleSheet(WithPopupStyle(kStyleSheet));

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  CreatePanel();
  root->addWidget(findChild<QWidget*>(QStringLiteral("sPanel1")));

  // The check list at the right, in list order; no item checked at start.
  choices_ = new QListWidget(this);
  choices_->setObjectName(QStringLiteral("UChoices"));
  choices_->setFixedWidth(265);
  choices_->setFont(TovFont(Face::Letter, 16, false));
  choices_->setUniformItemSizes(true);
  choices_->setAccessibleName(QStringLiteral("העמודות לבחירה"));
  AccessibleAsCheckList(choices_);
  const auto catalogue = ColumnCatalogue();
  for (int p = 0; p < kColumnCount; ++p) {
    const CatalogueEntry& entry = catalogue[ColumnOfListPosition(p)];
    auto* item = new QListWidgetItem(QString::fromUtf8(entry.title), choices_);
    if (entry.hebrewTitle != nullptr) {
      item->setData(Qt::AccessibleTextRole, QString::fromUtf8(entry.hebrewTitle));
      item->setData(Qt::AccessibleDescriptionRole, item->text());  // what the list shows
    }
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
    item->setSizeHint(QSize(0, 24));
  }

  auto* samplePanel = new QWidget(this);
  samplePanel->setObjectName(QStringLiteral("sPanel3"));
  samplePanel->setAttribute(Qt::WA_StyledBackground);
  auto* heading = new QLabel(QStringLiteral("דוגמת זמנים של היום"), samplePanel);
  heading->setObjectName(QStringLiteral("sPanel4"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setFont(TovFont(Face::Letter, 24, true));
  sample_ = new QPlainTextEdit(samplePanel);
  sample_->setObjectName(QStringLiteral("VIS"));
  sample_->setReadOnly(true);
  sample_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sample_->setFont(TovFont(Face::Letter, 24, false));
  heading->setBuddy(sample_);
  sample_->setAccessibleName(heading->text());
  // Hebrew lines from the right edge, whatever a line begins with.
  QTextOption lines = sample_->document()->defaultTextOption();
  lines.setTextDirection(Qt::RightToLeft);
  lines.setAlignment(Qt::AlignRight);
  sample_->document()->setDefaultTextOption(lines);
  auto* sampleColumn = new QVBoxLayout(samplePanel);
  sampleColumn->setContentsMargins(0, 0, 0, 0);
  sampleColumn->setSpacing(0);
  sampleColumn->addWidget(heading);
  sampleColumn->addWidget(sample_, 1);

  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  body->addWidget(choices_);  // first in a right-to-left row: at the right
  body->addWidget(samplePanel, 1);
  root->addLayout(body, 1);

  // The user's own checks only: the window's bulk changes block the signal.
  connect(choices_, &QListWidget::itemChanged, this, &ColumnSetWindow::refreshForChoices);
  CloseOnEscape(this);
}

void ColumnSetWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // A smaller screen before may have made it smaller.
  setFixedSize(kWidth, kHeight);
  PlaceOverOwner(this);
}

void ColumnSetWindow::CreatePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("sPanel1"));
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setFixedHeight(81);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(8, 6, 8, 6);
  row->setSpacing(8);

  auto button = [](QWidget* in, const char* name, const char* caption) {
    auto* b = new QToolButton(in);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumWidth(110);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return b;
  };
  // Two buttons one above the other.
  auto pair = [](QBoxLayout* in, QToolButton* top, QToolButton* bottom) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(top);
    column->addWidget(bottom);
    in->addLayout(column);
  };
  auto preset = [this](QToolButton* b, Reckoning reckoning) {
    connect(b, &QToolButton::clicked, this, [this, reckoning] { choosePreset(reckoning); });
  };

  QToolButton* clear = button(panel, "sSpeedButton1", "נקה הכל");
  QToolButton* all = button(panel, "sSpeedButton4", "בחר הכל");
  connect(clear, &QToolButton::clicked, this, &ColumnSetWindow::clearAll);
  connect(all, &QToolButton::clicked, this, &ColumnSetWindow::checkAll);
  pair(row, clear, all);

  // The presets of the reckonings: buttons two by two, and the Sephardi
  // reckonings in a menu of their own.
  std::vector<const TReckoningRow*> buttons, sephardiItems;
  for (const TReckoningRow& r : Reckonings())
    if (r.PresetItem) (r.PresetIsSephardi ? sephardiItems : buttons).push_back(&r);
  const auto byOrder = [](const TReckoningRow* a, const TReckoningRow* b) { return a->PresetOrder < b->PresetOrder; };
  std::sort(buttons.begin(), buttons.end(), byOrder);
  std::sort(sephardiItems.begin(), sephardiItems.end(), byOrder);
  for (size_t i = 0; i + 1 < buttons.size(); i += 2) {
    QToolButton* top = button(panel, buttons[i]->PresetItem.Name, buttons[i]->PresetItem.Caption);
    QToolButton* bottom = button(panel, buttons[i + 1]->PresetItem.Name, buttons[i + 1]->PresetItem.Caption);
    preset(top, buttons[i]->Id);
    preset(bottom, buttons[i + 1]->Id);
    pair(row, top, bottom);
  }
  if (buttons.size() % 2 != 0) {
    QToolButton* last = button(panel, buttons.back()->PresetItem.Name, buttons.back()->PresetItem.Caption);
    preset(last, buttons.back()->Id);
    row->addWidget(last);
  }

  QToolButton* sephardi = button(panel, "sSpeedButton2", "לוח ספרדי");
  sephardi->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(sephardi);
  menu->setObjectName(QStringLiteral("SEF"));
  menu->setLayoutDirection(Qt::RightToLeft);
  menu->setFont(TovFont(Face::Letter, 15, false));
  for (const TReckoningRow* r : sephardiItems) {
    QAction* a = menu->addAction(QString::fromUtf8(r->PresetItem.Caption));
    a->setObjectName(QString::fromLatin1(r->PresetItem.Name));
    const Reckoning id = r->Id;
    connect(a, &QAction::triggered, this, [this, id] { choosePreset(id); });
  }
  sephardi->setMenu(menu);
  row->addWidget(sephardi);

  QToolButton* save = button(panel, "sSpeedButton5", "שמור הגדרות");
  QToolButton* load = button(panel, "sSpeedButton6", "טען הגדרות");
  connect(save, &QToolButton::clicked, this, &ColumnSetWindow::saveSetFileAs);
  connect(load, &QToolButton::clicked, this, &ColumnSetWindow::openSetFile);
  pair(row, save, load);
  row->addStretch(1);

  // The user's own display method, at the panel's left end.
  auto* userPanel = new QWidget(panel);
  userPanel->setObjectName(QStringLiteral("sPanel2"));
  auto* userColumn = new QVBoxLayout(userPanel);
  userColumn->setContentsMargins(0, 0, 0, 0);
  QToolButton* saveUser = button(userPanel, "sSpeedButton10", "שמור כשיטת משתמש קבוע");
  QToolButton* loadUser = button(userPanel, "sSpeedButton11", "טען שיטת משתמש קבוע");
  connect(saveUser, &QToolButton::clicked, this, &ColumnSetWindow::saveUserSet);
  connect(loadUser, &QToolButton::clicked, this, &ColumnSetWindow::loadUserSet);
  pair(userColumn, saveUser, loadUser);
  row->addWidget(userPanel);
}

TColumnSet ColumnSetWindow::ChosenSet() const {
  TColumnChoices checks{};
  for (int p = 0; p < kColumnCount; ++p) checks[p] = choices_->item(p)->checkState() == Qt::Checked;
  return ChoicesToColumnSet(checks);
}

QString ColumnSetWindow::SampleText() const { return sample_->toPlainText(); }

void ColumnSetWindow::SetChoices(const TColumnSet& set) {
  const QSignalBlocker quiet(choices_);
  const TColumnChoices checks = ColumnSetToChoices(set);
  for (int p = 0; p < kColumnCount; ++p) choices_->item(p)->setCheckState(checks[p] ? Qt::Checked : Qt::Unchecked);
}

void ColumnSetWindow::SetAllChecks(bool checked) {
  TColumnSet set;
  set.fill(checked);
  SetChoices(set);
}

void ColumnSetWindow::RefreshSample(const TColumnSet& set) {
  const SamplePlace at = sampleFor_();
  const TDateTime now = Now();
  const TDayInfo info = DayInfoForPlace(at.Margin, now, at.Place);
  const std::string text =
      BuildDayTimesText(info, HintDayOf(now), true, now, set, at.Place, at.Margin, DayTimesVariant::Sample);
  sample_->setPlainText(Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

std::filesystem::path ColumnSetWindow::UserSetFile() const { return FindFileNoCase(folder_, kMyShitaFileName); }

void ColumnSetWindow::clearAll() {
  Guarded([this] {
    SetAllChecks(false);
    RefreshSample(ChosenSet());
  });
}

void ColumnSetWindow::checkAll() {
  Guarded([this] {
    SetAllChecks(true);
    RefreshSample(ChosenSet());
  });
}

void ColumnSetWindow::choosePreset(Reckoning reckoning) {
  Guarded([this, reckoning] {
    const TColumnSet set = PresetOf(reckoning);
    SetChoices(set);
    RefreshSample(set);
  });
}

void ColumnSetWindow::refreshForChoices() {
  Guarded([this] { RefreshSample(ChosenSet()); });
}

void ColumnSetWindow::saveSetFileAs() {
  Guarded([this] {
    // Starts in the folder with no name proposed (the folder's own name would
    // be taken for the file's).
    const QString chosen = AskSaveFileName(this, QString(), Q((folder_ / "").string()), QStringLiteral(".STS"));
    if (!chosen.isEmpty()) SaveSetFile(chosen);
  });
}

void ColumnSetWindow::SaveSetFile(const QString& fileName) {
  Guarded([this, &fileName] { WriteColumnSetFile(fileName.toStdString(), ChosenSet()); });
}

void ColumnSetWindow::openSetFile() {
  Guarded([this] { LoadSetFile(AskOpenFileName(this, QString(), FileType{}, Q(folder_.string()))); });
}

void ColumnSetWindow::LoadSetFile(const QString& fileName) {
  Guarded([this, &fileName] {
    if (!fileName.isEmpty()) SetChoices(ReadSetFile(fileName.toStdString(), "יש לבחור קובץ אחר"));
    RefreshSample(ChosenSet());
  });
}

void ColumnSetWindow::saveUserSet() {
  // The main window reads the file when its user method is next chosen.
  Guarded([this] { WriteColumnSetFile(UserSetFile().string(), ChosenSet()); });
}

void ColumnSetWindow::loadUserSet() {
  Guarded([this] {
    const std::filesystem::path file = UserSetFile();
    if (!std::filesystem::exists(file)) return;
    SetChoices(ReadSetFile(file, "יש לשמור את שיטת המשתמש מחדש ב\"שמור כשיטת משתמש קבוע\""));
    RefreshSample(ChosenSet());
  });
}

}  // namespace tov
