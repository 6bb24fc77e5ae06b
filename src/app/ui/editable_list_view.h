#pragma once
// A report-style list whose cells are edited in place. Rows hold a caption (column 0) and
// sub-items (column n is sub-item n-1); a row may have fewer sub-items than there are
// columns. The owner may veto an edit, prepare its text and check the result.
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>
#include <vector>


namespace tov {

class TEditableListView;

// The user actions that open the in-place editor.
enum TCellEditTrigger : unsigned { etF2 = 1u << 0, etDoubleClick = 1u << 1, etSingleClick = 1u << 2 };
using TCellEditTriggers = unsigned;

// May clear canEdit to refuse editing the cell.
using TCanEditCellEvent =
    std::function<void(TEditableListView* sender, int item, int subItem, bool& canEdit)>;
// May change the text the editor starts with.
using TBeforeEditCellEvent =
    std::function<void(TEditableListView* sender, int item, int subItem, QString& text)>;
// Told after an edit was committed (also when nothing could be written).
using TAfterEditCellEvent = std::function<void(TEditableListView* sender, int item, int subItem,
                                               const QString& oldText, const QString& newText)>;
using THeaderClickEvent = std::function<void(TEditableListView* sender, int columnIndex)>;
using TPrepareHeaderPopupEvent =
    std::function<void(TEditableListView* sender, int columnIndex, QMenu* popup)>;

// The rows of the list as texts.
class ListViewModel : public QAbstractTableModel {
  Q_OBJECT
public:
  struct ListItem {
    QString Caption;
    QStringList SubItems;
    bool Checked = false;
  };

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void AddColumn(const QString& caption);
  // The captions, as the CSV header and a screen reader give them.
  const QStringList& Columns() const { return columns_; }
  // A caption as the header shows it (broken over lines, say); "" shows the caption.
  void SetColumnHeading(int column, const QString& heading);
  void SetCheckBoxes(bool on);
  bool CheckBoxes() const { return checkBoxes_; }

  int AddItem(ListItem item);
  void DeleteItem(int row);
  void Clear();
  const ListItem& Item(int row) const { return items_.at(static_cast<size_t>(row)); }
  const std::vector<ListItem>& Items() const { return items_; }
  void SetCaption(int row, const QString& text);
  void SetSubItem(int row, int index, const QString& text);  // the sub-item must exist
  void EnsureSubItems(int row, int count);
  void SetChecked(int row, bool checked);
  QString CellText(int row, int column) const;

private:
  void CellsChanged(int row, int first, int last);

  QStringList columns_;
  QStringList headings_;  // as shown; "" where the caption is shown
  std::vector<ListItem> items_;
  bool checkBoxes_ = false;
};

// The borderless line edit laid over the cell being edited.
class TListViewInplaceEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TListViewInplaceEdit(QWidget* parent);
  void ApplyEditStyle();
  // Bounds inside a cell: at least one text line high, centred on the cell.
  void PlaceInCell(const QRect& cell);
};

class TEditableListView : public QTreeView {
  Q_OBJECT
public:
  explicit TEditableListView(QWidget* parent = nullptr);

  ListViewModel* Model() const { return model_; }

  // Columns and rows.
  int AddColumn(const QString& caption, int width = 50);
  int ColumnCount() const { return static_cast<int>(model_->Columns().size()); }
  int AddItem(const QString& caption, const QStringList& subItems = {}, bool checked = false);
  int ItemCount() const { return model_->rowCount(); }
  void DeleteItem(int item);  // an open edit is committed first
  void ClearItems();          // an open edit is committed first
  QString CellText(int item, int column) const { return model_->CellText(item, column); }
  void SetCheckBoxes(bool on) { model_->SetCheckBoxes(on); }
  bool Checked(int item) const { return model_->Item(item).Checked; }
  int SelectedItem() const;            // the first selected row, -1 when none
  QList<int> SelectedItems() const;    // ascending

  // Editing.
  TCellEditTriggers CellEditTriggers() const { return triggers_; }
  void SetCellEditTriggers(TCellEditTriggers triggers) { triggers_ = triggers; }
  bool CreateMissingSubItems() const { return createMissingSubItems_; }
  void SetCreateMissingSubItems(bool on) { createMissingSubItems_ = on; }
  void SetOnCanEditCell(TCanEditCellEvent handler) { onCanEditCell_ = std::move(handler); }
  void SetOnBeforeEditCell(TBeforeEditCellEvent handler) { onBeforeEditCell_ = std::move(handler); }
  void SetOnAfterEditCell(TAfterEditCellEvent handler) { onAfterEditCell_ = std::move(handler); }

  void BeginEdit(int item, int column);
  // Closes the editor; its text is written back when commit is set.
  void EndEdit(bool commit);
  bool IsEditing() const;
  TListViewInplaceEdit* Editor() const { return editor_; }
  int EditItem() const { return editItem_; }
  int EditColumn() const { return editColumn_; }
  // The cell under a point of the viewport.
  bool EditCellAt(const QPoint& pos, int& item, int& column) const;
  // The cell's rectangle less a small margin; empty for no item.
  QRect GetCellRect(int item, int column) const;
  void EnsureSubItems(int item, int count) { model_->EnsureSubItems(item, count); }

  // Header clicks.
  void SetDefPopup(QMenu* popup) { defPopup_ = popup; }
  void SetOnHeaderClick(THeaderClickEvent handler) { onHeaderClick_ = std::move(handler); }
  void SetOnPrepareHeaderPopup(TPrepareHeaderPopupEvent handler) {
    onPrepareHeaderPopup_ = std::move(handler);
  }

  // CSV.
  bool CSVSimpleComma() const { return csvSimpleComma_; }
  void SetCSVSimpleComma(bool on) { csvSimpleComma_ = on; }
  // Separator '\0': a comma with CSVSimpleComma, else ListSeparator(). Throws
  // FileCreateError when the file cannot be written.
  void SaveToCSV(const QString& fileName, bool withHeader, char separator = '\0') const;
  // "," unless the user's decimal separator is a comma, then ";".
  static char ListSeparator();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

protected slots:
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
  friend class ListViewCellDelegate;
  void HeaderClicked(int column);
  void Scrolled();

  ListViewModel* model_;
  TCellEditTriggers triggers_ = etF2 | etDoubleClick;
  bool createMissingSubItems_ = true;
  bool csvSimpleComma_ = false;
  TCanEditCellEvent onCanEditCell_;
  TBeforeEditCellEvent onBeforeEditCell_;
  TAfterEditCellEvent onAfterEditCell_;
  THeaderClickEvent onHeaderClick_;
  TPrepareHeaderPopupEvent onPrepareHeaderPopup_;
  QPointer<QMenu> defPopup_;

  QPointer<TListViewInplaceEdit> editor_;
  int editItem_ = -1;
  int editColumn_ = -1;
  int headerColumn_ = -1;
  QString startText_;  // the text the open edit began with
};

}  // namespace tov
