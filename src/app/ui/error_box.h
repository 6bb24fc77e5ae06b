#pragma once
// Errors reach the user here: a right-to-left message box with the error's own text.
// A command handler runs its work through RunCommand so that no exception leaves a slot.
#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QMessageBox;
class QWidget;

namespace tov {

// A text in no Hebrew (a library's words) is told inside a Hebrew sentence.
void ShowErrorBox(QWidget* parent, const QString& text);
// What the user should know before the program goes on, in the same box as a notice.
void ShowNoticeBox(QWidget* parent, const QString& text);
// Shows the text of `box` in a field whose lines break a path only after its
// slashes (a name longer than a line, anywhere), so that the box stays on the
// screen however long the path.
void WrapMessageText(QMessageBox& box);
// Tests take the texts (errors and notices) instead of the modal box; an empty
// function restores the box.
void SetErrorSinkForTesting(std::function<void(const QString&)> sink);

template <class Work>
void RunCommand(QWidget* parent, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& e) {
    ShowErrorBox(parent, QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(parent, QStringLiteral("שגיאה לא צפויה"));
  }
}

}  // namespace tov
