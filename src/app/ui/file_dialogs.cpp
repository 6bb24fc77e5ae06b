#include "app/ui/file_dialogs.h"

#include <QFileDialog>

namespace tov {
namespace {

QString Filter(const FileType& type) {
  if (type.Extension.isEmpty()) return {};
  return type.Caption + " (*" + type.Extension + ")";
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const FileType& type) {
  return QFileDialog::getSaveFileName(parent, caption, proposedName, Filter(type));
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const FileType& type,
                        const QString& folder) {
  return QFileDialog::getOpenFileName(parent, caption, folder, Filter(type));
}

}  // namespace tov
