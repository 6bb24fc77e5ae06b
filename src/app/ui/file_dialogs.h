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

// Asks where to save, starting from `proposedName`, and gives the name of the
// file to write: the name chosen, with `extension` (".PDF", as the program
// spells it) appended unless it already ends in it in any case
// (NameWithExtension); an empty text when the user cancels. When a file of
// that name exists the dialog asks whether to replace it, naming it, and a
// "no" leaves the dialog open; no other file is asked about. `type` is what
// the dialog lists (every file when it has no extension).
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                        const QString& extension, const FileType& type = {});
// Asks for a file to open, starting in `folder` (or where the dialog last
// was); an empty text when the user cancels.
QString AskOpenFileName(QWidget* parent, const QString& caption, const FileType& type,
                        const QString& folder = QString());

}  // namespace tov
