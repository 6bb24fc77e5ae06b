#include "app/ui/editable_list_view.h"

#include <QCursor>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/csv.h"

namespace tov {

// ---- ListViewModel ----

int ListViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString ListViewModel::CellText(int row, int column) const {
  const ListItem& item = Item(row);
  if (column == 0) return item.Caption;
  return column - 1 < item.SubItems.size() ? item.SubItems[column - 1] : QString();
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return CellText(index.row(), index.column());
  if (role == Qt::CheckStateRole && checkBoxes_ && index.column() == 0)
    return Item(index.row()).Checked ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool ListViewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Cell texts change only through the view's edit; the check box is the user's own.
  if (!index.isValid() || role != Qt::CheckStateRole || !checkBoxes_ || index.column() != 0)
    return false;
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
  if (role == Qt::DisplayRole) return headings_[section].isEmpty() ? columns_[section] : headings_[section];
  if (role == Qt::AccessibleTextRole) return columns_[section];
  return {};
}

void ListViewModel::SetColumnHeading(int column, const QString& heading) {
  if (column < 0 || column >= headings_.size() || headings_[column] == heading) return;
  headings_[column] = heading;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
                    Qt::ItemNeverHasChildren;
  if (checkBoxes_ && index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

void ListViewModel::AddColumn(const QString& caption) {
  const int n = static_cast<int>(columns_.size());
  beginInsertColumns({}, n, n);
  columns_.append(caption);
  headings_.append(QString());
  endInsertColumns();
}

void ListViewModel::SetCheckBoxes(bool on) {
  if (checkBoxes_ == on) return;
  beginResetModel();
  checkBoxes_ = on;
  endResetModel();
}

int ListViewModel::AddItem(ListItem item) {
  const int row = static_cast<int>(items_.size());
  beginInsertRows({}, row, row);
  items_.push_back(std::move(item));
  endInsertRows();
  return row;
}

void ListViewModel::DeleteItem(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
}

void ListViewModel::Clear() {
  beginResetModel();
  items_.clear();
  endResetModel();
}

void ListViewModel::CellsChanged(int row, int first, int last) {
  if (columns_.isEmpty()) return;
  const int lastColumn = static_cast<int>(columns_.size()) - 1;
  first = std::min(first, lastColumn);
  last = std::min(last, lastColumn);
  emit dataChanged(index(row, first), index(row, last));
}

void ListViewModel::SetCaption(int row, const QString& text) {
  items_.at(static_cast<size_t>(row)).Caption = text;
  CellsChanged(row, 0, 0);
}

void ListViewModel::SetSubItem(int row, int index, const QString& text) {
  items_.at(static_cast<size_t>(row)).SubItems[index] = text;
  CellsChanged(row, index + 1, index + 1);
}

void ListViewModel::EnsureSubItems(int row, int count) {
  QStringList& subItems = items_.at(static_cast<size_t>(row)).SubItems;
  while (subItems.size() < count) subItems.append(QString());
}

void ListViewModel::SetChecked(int row, bool checked) {
  items_.at(static_cast<size_t>(row)).Checked = checked;
  CellsChanged(row, 0, 0);
}

// ---- TListViewInplaceEdit ----

namespace {

int FontLineHeight(const QFont& font) {
  const QFontMetrics m(font);
  return m.height() + std::max(0, m.leading()) + 6;
}

}  // namespace

TListViewInplaceEdit::TListViewInplaceEdit(QWidget* parent) : QLineEdit(parent) {}

void TListViewInplaceEdit::ApplyEditStyle() {
  setFrame(false);
  setAutoFillBackground(true);
  setTextMargins(2, 0, 2, 0);
}

void TListViewInplaceEdit::PlaceInCell(const QRect& cell) {
  const int h = cell.height();
  const int lineHeight = std::max(h - 2, FontLineHeight(font()));
  const int width = cell.width() - 4 >= 10 ? cell.width() - 4 : cell.width();
  setGeometry(cell.left() + 2, cell.top() + (h - lineHeight) / 2, width, lineHeight);
}

// ---- the delegate that makes the in-place editor ----

namespace {

// A text without letters (a number, a time, a sign): right to left it would show its
// minus sign on the wrong side, so it is laid out left to right.
bool IsNeutralText(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    const QChar::Direction d = c.direction();
    if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL) return false;
  }
  return true;
}

}  // namespace

class ListViewCellDelegate : public QStyledItemDelegate {
public:
  explicit ListViewCellDelegate(TEditableListView* view) : QStyledItemDelegate(view), view_(view) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* editor = new TListViewInplaceEdit(parent);
    // Known by its column's caption.
    editor->setAccessibleName(view_->Model()->Columns().value(index.column()));
    editor->setFont(view_->font());
    editor->ApplyEditStyle();
    editor->setText(view_->startText_);
    if (view_->layoutDirection() == Qt::RightToLeft && IsNeutralText(view_->startText_)) {
      editor->setLayoutDirection(Qt::LeftToRight);
      editor->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    view_->editor_ = editor;
    return editor;
  }
  // The text is set once when the editor is made; a model change must not reset it.
  void setEditorData(QWidget*, const QModelIndex&) const override {}
  // The view writes the text back itself (TEditableListView::commitData).
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex&) const override {
    static_cast<TListViewInplaceEdit*>(editor)->PlaceInCell(option.rect.adjusted(2, 1, -2, -1));
  }

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction == Qt::RightToLeft && IsNeutralText(option->text)) {
      option->direction = Qt::LeftToRight;
      option->displayAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    }
  }

private:
  TEditableListView* view_;
};

// ---- TEditableListView ----

TEditableListView::TEditableListView(QWidget* parent)
    : QTreeView(parent), model_(new ListViewModel(this)) {
  setModel(model_);
  setItemDelegate(new ListViewCellDelegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);  // editing opens only through BeginEdit
  header()->setStretchLastSection(false);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setMinimumSectionSize(0);  // a column may be as narrow as its owner sets it
  connect(header(), &QHeaderView::sectionClicked, this, &TEditableListView::HeaderClicked);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TEditableListView::Scrolled);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TEditableListView::Scrolled);
}

int TEditableListView::AddColumn(const QString& caption, int width) {
  model_->AddColumn(caption);
  const int column = ColumnCount() - 1;
  header()->resizeSection(column, width);
  return column;
}

int TEditableListView::AddItem(const QString& caption, const QStringList& subItems, bool checked) {
  return model_->AddItem({caption, subItems, checked});
}

void TEditableListView::DeleteItem(int item) {
  EndEdit(true);
  model_->DeleteItem(item);
}

void TEditableListView::ClearItems() {
  EndEdit(true);
  model_->Clear();
}

QList<int> TEditableListView::SelectedItems() const {
  QList<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.append(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

int TEditableListView::SelectedItem() const {
  const QList<int> rows = SelectedItems();
  return rows.isEmpty() ? -1 : rows.front();
}

bool TEditableListView::IsEditing() const { return editor_ != nullptr && editItem_ >= 0; }

bool TEditableListView::EditCellAt(const QPoint& pos, int& item, int& column) const {
  const QModelIndex index = indexAt(pos);
  if (!index.isValid()) return false;
  item = index.row();
  column = index.column();
  return true;
}

QRect TEditableListView::GetCellRect(int item, int column) const {
  if (item < 0 || item >= ItemCount()) return {};
  return visualRect(model_->index(item, column)).adjusted(2, 1, -2, -1);
}

void TEditableListView::BeginEdit(int item, int column) {
  if (item < 0 || item >= ItemCount() || column < 0 || column >= ColumnCount()) return;
  EndEdit(true);
  bool canEdit = true;
  if (onCanEditCell_) onCanEditCell_(this, item, column, canEdit);
  if (!canEdit) return;
  if (GetCellRect(item, column).isEmpty()) return;

  QString text;
  if (column == 0) {
    text = model_->Item(item).Caption;
  } else {
    if (createMissingSubItems_) EnsureSubItems(item, column);
    text = model_->CellText(item, column);
  }
  if (onBeforeEditCell_) onBeforeEditCell_(this, item, column, text);

  editItem_ = item;
  editColumn_ = column;
  startText_ = text;
  if (!edit(model_->index(item, column), AllEditTriggers, nullptr) || !editor_) {
    editItem_ = -1;
    editColumn_ = -1;
    return;
  }
  editor_->selectAll();
}

void TEditableListView::EndEdit(bool commit) {
  if (!IsEditing()) return;
  QWidget* editor = editor_;
  if (commit) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TEditableListView::commitData(QWidget* editor) {
  if (editor == nullptr || editor != editor_ || editItem_ < 0) return;
  const QString newText = editor_->text();
  const int item = editItem_;
  const int column = editColumn_;
  editItem_ = -1;  // a focus change inside the owner's handler must not commit twice
  editColumn_ = -1;
  if (column == 0) {
    model_->SetCaption(item, newText);
  } else {
    if (createMissingSubItems_) EnsureSubItems(item, column);
    if (model_->Item(item).SubItems.size() >= column) model_->SetSubItem(item, column - 1, newText);
  }
  if (onAfterEditCell_) onAfterEditCell_(this, item, column, startText_, newText);
}

void TEditableListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor == editor_) {
    editor_ = nullptr;
    editItem_ = -1;
    editColumn_ = -1;
  }
  // Tab leaves the cell like any other focus change; it does not walk on to the next cell.
  if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
    hint = QAbstractItemDelegate::NoHint;
  QTreeView::closeEditor(editor, hint);
}

void TEditableListView::keyPressEvent(QKeyEvent* event) {
  QTreeView::keyPressEvent(event);
  if (event->key() == Qt::Key_F2 && (triggers_ & etF2) && !IsEditing()) {
    const int item = SelectedItem();
    if (item >= 0) {
      BeginEdit(item, 0);
      event->accept();
    }
  }
}

void TEditableListView::mousePressEvent(QMouseEvent* event) {
  EndEdit(true);
  QTreeView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && (triggers_ & etSingleClick)) {
    int item, column;
    if (EditCellAt(event->position().toPoint(), item, column)) BeginEdit(item, column);
  }
}

void TEditableListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && (triggers_ & etDoubleClick) && !IsEditing()) {
    int item, column;
    if (EditCellAt(event->position().toPoint(), item, column)) BeginEdit(item, column);
  }
}

void TEditableListView::focusOutEvent(QFocusEvent* event) {
  QTreeView::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && IsEditing() && !editor_->hasFocus())
    EndEdit(true);
}

void TEditableListView::changeEvent(QEvent* event) {
  QTreeView::changeEvent(event);
  if (event->type() == QEvent::FontChange && IsEditing()) {
    editor_->setFont(font());
    editor_->ApplyEditStyle();
    updateEditorGeometries();
  }
}

void TEditableListView::Scrolled() {
  if (IsEditing()) EndEdit(true);
}

void TEditableListView::HeaderClicked(int column) {
  headerColumn_ = column;
  if (onHeaderClick_) onHeaderClick_(this, column);
  if (defPopup_ && onPrepareHeaderPopup_) onPrepareHeaderPopup_(this, column, defPopup_);
  if (defPopup_) defPopup_->popup(QCursor::pos());
}

char TEditableListView::ListSeparator() {
  return ListSeparatorFor(QLocale().decimalPoint().toStdString());
}

void TEditableListView::SaveToCSV(const QString& fileName, bool withHeader, char separator) const {
  if (separator == '\0') separator = csvSimpleComma_ ? ',' : ListSeparator();
  CsvList list;
  for (const QString& caption : model_->Columns()) list.Columns.push_back(caption.toStdString());
  for (const auto& item : model_->Items()) {
    std::vector<std::string> row{item.Caption.toStdString()};
    for (const QString& sub : item.SubItems) row.push_back(sub.toStdString());
    list.Rows.push_back(std::move(row));
  }
  SaveCsvFile(QFile::encodeName(fileName).toStdString(), list, withHeader, separator);
}

}  // namespace tov
