#include "app/ui/places_editor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/places_file.h"
#include "app/ui/editable_list_view.h"
#include "app/ui/error_box.h"
#include "app/ui/fonts.h"

namespace tov {

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form5");
  setWindowTitle("הגדרת ערים");
  setLayoutDirection(Qt::RightToLeft);
  setFont(UiFont());
  resize(1236, 633);
  setMinimumWidth(1230);

  sLabel1 = new QLabel(
      "שים לב!!! התוכנה מיועדת עבור ארץ ישראל בלבד. ועל כן אין להוסיף מקומים שאינם ארץ ישראל "
      "כגון ארה\"ב ואירופה...",
      this);
  sLabel2 = new QLabel(
      "חשוב!!! יש לברר היטב את הערכים שברצונך לשנות עם גורם מוסמך על מנת שלא ליצור תוצאות שגויות.",
      this);
  for (QLabel* label : {sLabel1, sLabel2}) label->setAlignment(Qt::AlignCenter);
  QFont bold = sLabel2->font();
  bold.setBold(true);
  sLabel2->setFont(bold);

  sButton1 = new QPushButton("שמור", this);
  sButton2 = new QPushButton("הוסף מיקום חדש", this);
  sButton3 = new QPushButton("יצא ל-CSV", this);

  auto* labels = new QVBoxLayout;
  labels->setSpacing(0);
  labels->addWidget(sLabel1);
  labels->addWidget(sLabel2);
  auto* top = new QHBoxLayout;
  top->setContentsMargins(6, 2, 6, 2);
  top->addWidget(sButton1);
  top->addWidget(sButton2);
  top->addWidget(sButton3);
  top->addLayout(labels, 1);

  CList = new TEditableListView(this);
  CList->SetCheckBoxes(true);
  CList->setSelectionMode(QAbstractItemView::SingleSelection);
  CList->SetCSVSimpleComma(true);
  for (const TPlaceColumn& column : kPlaceColumns)
    CList->AddColumn(QString::fromUtf8(column.Caption), column.Width);
  CList->header()->setStretchLastSection(true);  // the name takes the rest of the width
  CList->SetOnCanEditCell([](TEditableListView*, int, int column, bool& canEdit) {
    canEdit = column != kPlaceCheckColumn && column != kPlaceTimeZoneColumn;
  });
  CList->SetOnAfterEditCell([](TEditableListView* list, int item, int column,
                               const QString& oldText, const QString& newText) {
    double ignored;
    if (column != kPlaceNameColumn &&
        !TryTextToFloat(newText.toStdString(), DecimalSeparator(), ignored))
      list->Model()->SetSubItem(item, column - 1, oldText);
  });

  PopupMenu1 = new QMenu(this);
  N1 = PopupMenu1->addAction("מחק מיקום");
  CList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(CList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    PopupMenu1->popup(CList->viewport()->mapToGlobal(pos));
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(top);
  layout->addWidget(CList, 1);

  connect(sButton1, &QPushButton::clicked, this, &TForm5::sButton1Click);
  connect(sButton2, &QPushButton::clicked, this, &TForm5::sButton2Click);
  connect(sButton3, &QPushButton::clicked, this, &TForm5::sButton3Click);
  connect(N1, &QAction::triggered, this, &TForm5::N1Click);
}

char TForm5::DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (point.size() == 1 && point[0].unicode() < 0x80) return static_cast<char>(point[0].unicode());
  return '.';
}

void TForm5::AddRow(const TPlaceRec& place) {
  const TPlaceRow row = PlaceToRow(place, DecimalSeparator());
  QStringList cells;
  for (const std::string& cell : row.Cells) cells.append(QString::fromStdString(cell));
  CList->AddItem(QString(), cells, row.UseElevation);
}

void TForm5::FillList(const std::vector<TPlaceRec>& places) {
  CList->EndEdit(false);
  CList->ClearItems();
  for (const TPlaceRec& place : places) AddRow(place);
  FitColumns();
}

void TForm5::FitColumns() {
  // The widths are a floor: a caption or a value of the window's font may need more, and
  // the in-place editor sits a few pixels inside its cell.
  const QFontMetrics cells(CList->font());
  const QFontMetrics captions(CList->header()->font());
  for (int column = 0; column < kPlaceNameColumn; ++column) {
    int width = std::max(kPlaceColumns[static_cast<size_t>(column)].Width,
                         captions.horizontalAdvance(CList->Model()->Columns()[column]) + 16);
    if (column != kPlaceCheckColumn)
      for (int row = 0; row < CList->ItemCount(); ++row)
        width = std::max(width, cells.horizontalAdvance(CList->CellText(row, column)) + 20);
    CList->header()->resizeSection(column, width);
  }
  // Before it is shown, widen the window so the longest name is not cut.
  int nameWidth = captions.horizontalAdvance(CList->Model()->Columns()[kPlaceNameColumn]) + 16;
  for (int row = 0; row < CList->ItemCount(); ++row)
    nameWidth = std::max(nameWidth, cells.horizontalAdvance(CList->CellText(row, kPlaceNameColumn)) + 20);
  int needed = nameWidth + CList->verticalScrollBar()->sizeHint().width() + 2 * CList->frameWidth();
  for (int column = 0; column < kPlaceNameColumn; ++column) needed += CList->header()->sectionSize(column);
  if (!isVisible() && width() < needed) resize(needed, height());
}

std::vector<TPlaceRow> TForm5::Rows() const {
  std::vector<TPlaceRow> rows;
  for (const auto& item : CList->Model()->Items()) {
    TPlaceRow row;
    row.UseElevation = item.Checked;
    for (const QString& cell : item.SubItems) row.Cells.push_back(cell.toStdString());
    rows.push_back(std::move(row));
  }
  return rows;
}

bool TForm5::SavePlaces() {
  bool saved = false;
  RunCommand(this, [&] {
    CList->EndEdit(true);
    std::vector<TPlaceRec> places;
    try {
      places = RowsToPlaces(Rows(), DecimalSeparator());
    } catch (const PlaceRowError& e) {
      // Nothing is written: show the row at fault and say what is wrong with it.
      if (e.Row() >= 0) {
        const int column = e.Column() >= 0 ? e.Column() : kPlaceNameColumn;
        const QModelIndex cell = CList->Model()->index(e.Row(), column);
        CList->setCurrentIndex(cell);
        CList->scrollTo(cell);
      }
      ShowErrorBox(this, QString::fromUtf8(e.what()) + "\nהערים לא נשמרו.");
      return;
    }
    WritePlacesFile(places);
    Places = std::move(places);
    saved = true;
  });
  if (saved) emit endProgramRequested();
  return saved;
}

void TForm5::AddPlace() {
  RunCommand(this, [&] {
    AddRow(NewPlaceRec());
    CList->scrollToBottom();
  });
}

void TForm5::DeleteSelectedPlaces() {
  RunCommand(this, [&] {
    const QList<int> rows = CList->SelectedItems();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) CList->DeleteItem(*it);
  });
}

QString TForm5::CsvFileName(const QString& chosen) {
  const QFileInfo info(chosen);
  QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf('.');
  if (dot > 0) name.truncate(dot);
  const QString folder = chosen.left(chosen.size() - info.fileName().size());
  return folder + name + ".CSV";
}

void TForm5::ExportCsv(const QString& fileName) {
  RunCommand(this, [&] { CList->SaveToCSV(CsvFileName(fileName), true, ','); });
}

void TForm5::sButton1Click() { SavePlaces(); }
void TForm5::sButton2Click() { AddPlace(); }
void TForm5::N1Click() { DeleteSelectedPlaces(); }

void TForm5::sButton3Click() {
  RunCommand(this, [&] {
    const QString chosen = QFileDialog::getSaveFileName(this, sButton3->text());
    if (!chosen.isEmpty()) ExportCsv(chosen);
  });
}

}  // namespace tov
