#include "app/ui/file_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>

#include "app/ui/dialog_buttons.h"
#include "app/ui/error_box.h"
#include "app/ui/fonts.h"
#include "app/ui/main_window_style.h"
#include "platform/file_names.h"
#include "platform/text.h"

namespace tov {
namespace {

// A text read in the direction of its own first letter (left to right when
// it has none), so "7.6 KiB", "/home/user" and a Latin file name keep their
// order in a right-to-left dialog.
QString Isolated(const QString& text) { return QString::fromStdString(tov::Isolated(text.toStdString())); }

// The file list's names, sizes, types and dates.
class IsolatedCells : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = Isolated(option->text);
  }
};

// The folder box's path (the box paints it itself, in the application's
// direction whatever its own).
class IsolatedComboText : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        combo != nullptr && element == CE_ComboBoxLabel) {
      QStyleOptionComboBox isolated(*combo);
      isolated.currentText = Isolated(combo->currentText);
      QProxyStyle::drawControl(element, &isolated, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Where the next dialog starts: the folder of the last file chosen in this run.
QString& LastFolder() {
  static QString folder = [] {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
  }();
  return folder;
}

QString Filter(const FileType& type) {
  if (type.Extension.isEmpty()) return {};
  // Both cases: names on this system are matched as they are written.
  const QString lower = "*" + type.Extension.toLower(), upper = "*" + type.Extension.toUpper();
  return type.Caption + " (" + (lower == upper ? lower : lower + " " + upper) + ")";
}

// Qt's own dialog, in Hebrew and right to left on every desktop, with the
// paths and the file list readable.
void Prepare(QFileDialog& dialog, const FileType& type) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLayoutDirection(Qt::RightToLeft);
  dialog.setFont(UiFont());
  dialog.setStyleSheet(QString::fromUtf8(kPopupStyleSheet));
  // Wide enough for the file list's sizes and dates.
  dialog.resize(860, 500);
  // The type box shows the type's caption alone: its patterns would end the
  // right-to-left line with a stray parenthesis.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QString filter = Filter(type);
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  if (auto* folder = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
    auto* style = new IsolatedComboText;
    style->setParent(folder);
    folder->setStyle(style);
    folder->view()->setItemDelegate(new IsolatedCells(folder->view()));
  }
  for (const char* name : {"listView", "treeView"})
    if (auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name)))
      view->setItemDelegate(new IsolatedCells(view));
  // The name takes the room the size, type and date leave.
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

QString Run(QFileDialog& dialog, const std::function<QString()>& result) {
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = result();
  if (!chosen.isEmpty()) LastFolder() = QFileInfo(chosen).absolutePath();
  return chosen;
}

// Qt's save dialog, asking about the file the save writes: Qt's own question
// would be about the name typed, which the extension may change.
class SaveDialog : public QFileDialog {
public:
  SaveDialog(QWidget* parent, const QString& caption, QString extension)
      : QFileDialog(parent, caption), extension_(std::move(extension)) {
    setAcceptMode(AcceptSave);
    setOption(DontConfirmOverwrite);
  }

  // The file to write, once accepted.
  const QString& Written() const { return written_; }

  void accept() override {
    const QString chosen = selectedFiles().value(0);
    // A folder typed or picked is opened by Qt, not saved to.
    if (chosen.isEmpty() || QFileInfo(chosen).isDir()) return QFileDialog::accept();
    // A folder that is not there, typed with its slash: no file name to save to.
    if (chosen.endsWith('/'))
      return ShowErrorBox(this, QStringLiteral("התיקייה ") + QString::fromStdString(QuotedName(chosen.toStdString())) +
                                    QStringLiteral(" אינה קיימת."));
    const QString written =
        QString::fromStdString(NameWithExtension(chosen.toStdString(), extension_.toStdString()));
    const QFileInfo target(written);
    if (target.exists() && !target.isDir() && !ConfirmReplace(target.fileName())) return;
    written_ = written;
    QFileDialog::accept();
  }

private:
  bool ConfirmReplace(const QString& name) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QStringLiteral("הקובץ ") + QString::fromStdString(QuotedName(name.toStdString())) +
                        QStringLiteral(" כבר קיים.\nהאם להחליף אותו?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setLayoutDirection(Qt::RightToLeft);
    WrapMessageText(box);
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(ButtonText(QDialogButtonBox::Yes));
    box.button(QMessageBox::No)->setText(ButtonText(QDialogButtonBox::No));
    FocusOnTheButtons(&box);
    return box.exec() == QMessageBox::Yes;
  }

  QString extension_;
  QString written_;
};

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const QString& extension, const FileType& type) {
  SaveDialog dialog(parent, caption, extension);
  Prepare(dialog, type);
  const QFileInfo proposed(proposedName);
  dialog.setDirectory(proposed.isAbsolute() ? proposed.absolutePath() : LastFolder());
  dialog.selectFile(proposed.fileName());
  return Run(dialog, [&dialog] { return dialog.Written(); });
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const FileType& type,
                        const QString& folder) {
  QFileDialog dialog(parent, caption);
  Prepare(dialog, type);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDirectory(folder.isEmpty() ? LastFolder() : folder);
  return Run(dialog, [&dialog] { return dialog.selectedFiles().value(0); });
}

}  // namespace tov
