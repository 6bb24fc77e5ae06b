#include "app/ui/places_editor.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "app/core/places_file.h"
#include "app/core/settings_file.h"
#include "app/ui/close_on_escape.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/error_box.h"
#include "app/ui/file_dialogs.h"
#include "app/ui/fonts.h"
#include "app/ui/main_window_style.h"
#include "app/ui/screen_fit.h"

namespace tov {

PlacesEditor::PlacesEditor(QWidget* parent) : QWidget(parent, Qt::Window) {
  setStyleSheet(QString::fromUtf8(kPopupStyleSheet));
  setObjectName("Form5");
  setWindowTitle("הגדרת ערים");
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  resize(1236, 633);

  israelOnlyNote_ = new QLabel(
      "שים לב!!! התוכנה מיועדת עבור ארץ ישראל בלבד. ועל כן אין להוסיף מקומים שאינם ארץ ישראל "
      "כגון ארה\"ב ואירופה...",
      this);
  checkValuesNote_ = new QLabel(
      "חשוב!!! יש לברר היטב את הערכים שברצונך לשנות עם גורם מוסמך על מנת שלא ליצור תוצאות שגויות.",
      this);
  israelOnlyNote_->setObjectName("sLabel1");
  checkValuesNote_->setObjectName("sLabel2");
  for (QLabel* label : {israelOnlyNote_, checkValuesNote_}) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);  // on a narrow screen
  }
  QFont bold = checkValuesNote_->font();
  bold.setBold(true);
  checkValuesNote_->setFont(bold);

  saveButton_ = new QPushButton("שמור", this);
  addButton_ = new QPushButton("הוסף מיקום חדש", this);
  exportButton_ = new QPushButton("יצא ל-CSV", this);
  saveButton_->setObjectName("sButton1");
  addButton_->setObjectName("sButton2");
  exportButton_->setObjectName("sButton3");

  auto* labels = new QVBoxLayout;
  labels->setSpacing(2);
  labels->addWidget(israelOnlyNote_);
  labels->addWidget(checkValuesNote_);
  auto* top = new QHBoxLayout;
  // The warnings keep clear of the window's edge and of the list.
  top->setContentsMargins(6, 6, 6, 6);
  top->addWidget(saveButton_);
  top->addWidget(addButton_);
  top->addWidget(exportButton_);
  top->addLayout(labels, 1);

  list_ = new TEditableListView(this);
  list_->setObjectName("CList");
  list_->setAccessibleName("רשימת הערים");
  list_->SetCheckBoxes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->SetCSVSimpleComma(true);
  for (const TPlaceColumn& column : kPlaceColumns)
    list_->AddColumn(QString::fromUtf8(column.Caption), column.Width);
  list_->header()->setStretchLastSection(true);  // the name takes the rest of the width
  list_->SetOnCanEditCell([](TEditableListView*, int, int column, bool& canEdit) {
    canEdit = column != kPlaceCheckColumn && column != kPlaceTimeZoneColumn;
  });
  list_->SetOnAfterEditCell([](TEditableListView* list, int item, int column,
                               const QString& oldText, const QString& newText) {
    double ignored;
    if (column != kPlaceNameColumn &&
        !TryTextToFloat(newText.toStdString(), DecimalSeparator(), ignored))
      list->Model()->SetSubItem(item, column - 1, oldText);
  });

  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName("PopupMenu1");
  deleteAction_ = rowMenu_->addAction("מחק מיקום");
  deleteAction_->setObjectName("N1");
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    rowMenu_->popup(list_->viewport()->mapToGlobal(pos));
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addWidget(list_, 1);

  connect(saveButton_, &QPushButton::clicked, this, &PlacesEditor::SavePlaces);
  connect(addButton_, &QPushButton::clicked, this, &PlacesEditor::AddPlace);
  connect(exportButton_, &QPushButton::clicked, this, &PlacesEditor::exportCsvAs);
  connect(deleteAction_, &QAction::triggered, this, &PlacesEditor::DeleteSelectedPlaces);
  CloseOnEscape(this);
}

void PlacesEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) PlaceOverOwner(this);
}

char PlacesEditor::DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return static_cast<char>(point[0].unicode());
  return '.';
}

void PlacesEditor::AddRow(const TPlaceRec& place) {
  const TPlaceRow row = PlaceToRow(place, DecimalSeparator());
  QStringList cells;
  for (const std::string& cell : row.Cells) cells.append(QString::fromStdString(cell));
  list_->AddItem(QString(), cells, row.UseElevation);
}

void PlacesEditor::FillList(const std::vector<TPlaceRec>& places) {
  list_->EndEdit(false);
  list_->ClearItems();
  listedNames_ = SortedPlaceNames(places);
  for (const TPlaceRec& place : places) AddRow(place);
  FitColumns();
}

namespace {

// A caption of several words over two lines, broken at the space nearest its middle.
QString TwoLines(const QString& caption) {
  int best = -1;
  for (int i = caption.indexOf(' '); i >= 0; i = caption.indexOf(' ', i + 1))
    if (best < 0 || std::abs(2 * i - caption.size()) < std::abs(2 * best - caption.size())) best = i;
  return best < 0 ? caption : caption.left(best) + '\n' + caption.mid(best + 1);
}

}  // namespace

void PlacesEditor::FitColumns() {
  // The design's widths where the screen is wide enough for them; else every column as
  // narrow as its caption over two lines and its values allow, so that the place names
  // (the last column) stay in sight. The in-place editor sits a few pixels inside its cell.
  const QFontMetrics cells(list_->font());
  const QFontMetrics captions(list_->header()->font());
  const int count = list_->ColumnCount();
  std::vector<int> values(static_cast<size_t>(count), 0);
  for (int column = 0; column < count; ++column)
    if (column != kPlaceCheckColumn)
      for (int row = 0; row < list_->ItemCount(); ++row)
        values[column] = std::max(values[column], cells.horizontalAdvance(list_->CellText(row, column)) + 20);
  auto widths = [&](bool narrow) {
    std::vector<int> w(static_cast<size_t>(count));
    for (int column = 0; column < count; ++column) {
      const QString caption = list_->Model()->Columns()[column];
      const int heading = captions.size(0, narrow ? TwoLines(caption) : caption).width() + 16;
      const int design = narrow ? 0 : kPlaceColumns[static_cast<size_t>(column)].Width;
      w[column] = std::max({design, heading, values[column]});
    }
    return w;
  };
  const int around = list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth();
  auto total = [around](const std::vector<int>& w) { return std::accumulate(w.begin(), w.end(), around); };

  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : this;
  const QScreen* on = owner->screen();
  const QMargins frame = ExpectedFrame(this);
  const int room = on != nullptr ? on->availableGeometry().width() - frame.left() - frame.right() : 0;
  std::vector<int> w = widths(false);
  const bool narrow = on != nullptr && total(w) > room;
  if (narrow) w = widths(true);
  for (int column = 0; column < count; ++column) {
    const QString caption = list_->Model()->Columns()[column];
    list_->Model()->SetColumnHeading(column, narrow ? TwoLines(caption) : QString());
    if (column != kPlaceNameColumn) list_->header()->resizeSection(column, w[column]);
  }
  // Before it is shown, widen the window so the longest name is not cut.
  if (!isVisible() && width() < total(w)) resize(total(w), height());
}

std::vector<TPlaceRow> PlacesEditor::Rows() const {
  std::vector<TPlaceRow> rows;
  for (const auto& item : list_->Model()->Items()) {
    TPlaceRow row;
    row.UseElevation = item.Checked;
    for (const QString& cell : item.SubItems) row.Cells.push_back(cell.toStdString());
    rows.push_back(std::move(row));
  }
  return rows;
}

bool PlacesEditor::SavePlaces() {
  bool saved = false;
  RunCommand(this, [&] {
    list_->EndEdit(true);
    std::vector<TPlaceRec> places;
    try {
      places = RowsToPlaces(Rows(), DecimalSeparator());
    } catch (const PlaceRowError& e) {
      // Nothing is written: show the row at fault and say what is wrong with it.
      if (e.Row() >= 0) {
        const int column = e.Column() >= 0 ? e.Column() : kPlaceNameColumn;
        const QModelIndex cell = list_->Model()->index(e.Row(), column);
        list_->setCurrentIndex(cell);
        list_->scrollTo(cell);
      }
      ShowErrorBox(this, QString::fromUtf8(e.what()) + "\nיש לתקן את השורה ולשמור שוב; הערים לא נשמרו.");
      return;
    }
    WritePlacesFile(places);
    saved = true;
    // The saved place stays the same place wherever the new order puts it.
    MoveSavedPlace(listedNames_, SortedPlaceNames(places));
  });
  if (!saved) return false;
  // The new places take effect at the next start: the user is told before the program goes.
  ShowNoticeBox(this, QStringLiteral("הרשימה נשמרה; התוכנה תיסגר כדי לטעון אותה מחדש"));
  emit endProgramRequested();
  return true;
}

void PlacesEditor::AddPlace() {
  RunCommand(this, [&] {
    AddRow(NewPlaceRec());
    list_->scrollToBottom();
  });
}

void PlacesEditor::DeleteSelectedPlaces() {
  RunCommand(this, [&] {
    const QList<int> rows = list_->SelectedItems();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) list_->DeleteItem(*it);
  });
}

void PlacesEditor::ExportCsv(const QString& fileName) {
  RunCommand(this, [&] {
    list_->SaveToCSV(fileName, true, ',');
  });
}

void PlacesEditor::exportCsvAs() {
  RunCommand(this, [&] {
    const QString chosen = AskSaveFileName(this, exportButton_->text(), QStringLiteral("ערים.CSV"),
                                           QStringLiteral(".CSV"), {QStringLiteral("קובץ CSV"), QStringLiteral(".CSV")});
    if (!chosen.isEmpty()) ExportCsv(chosen);
  });
}

}  // namespace tov
