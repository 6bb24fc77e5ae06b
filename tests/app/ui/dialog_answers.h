#pragma once
// Answers to the modal dialogs a command under test brings up.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace tov {

// Answers the modal dialogs of type T as they come up, until it is destroyed.
template <class T>
class DialogAnswers {
public:
  explicit DialogAnswers(std::function<void(T*)> answer) {
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog == last_) return;
      last_ = dialog;
      ++count;
      answer(dialog);
      last_ = nullptr;
    });
    timer_.start(10);
  }
  int count = 0;

private:
  QTimer timer_;
  T* last_ = nullptr;
};

// A save dialog answered with this path.
inline void ChooseFile(QFileDialog* dialog, const std::filesystem::path& path) {
  // Typed as a user types it: selectFile waits for the folder's listing.
  dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(path.string()));
  static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, reached as the dialog is
}

}  // namespace tov
