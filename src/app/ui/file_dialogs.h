#pragma once
// The program's save and open dialogs: every command that writes or reads a
// file of the user's choice asks through these.
#include <QString>

class QWidget;

namespace tov {

// The file type offered in a dialog: a caption and the extension, as
// {"קובץ אקסל", ".xlsx"}; an empty extension offers every file.
struct FileType {
  QString Caption;
  QString Extension;
};

// Asks where to save, starting from `proposedName`; an empty text when the
// user cancels.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const FileType& type);
// Asks for a file to open, starting in `folder` (or where the dialog last
// was); an empty text when the user cancels.
QString AskOpenFileName(QWidget* parent, const QString& caption, const FileType& type,
                        const QString& folder = QString());

}  // namespace tov
