#pragma once
// Answers to the modal dialogs a command under test brings up: once, to each
// dialog of a kind, or to each dialog in turn from a list.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <utility>

namespace tov {

// Runs a step on the next modal dialog once it is up, so a test can answer a
// dialog that blocks the call under test.
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
}

// Offers each modal dialog to `take` once while it stays up (again after it
// was hidden), until destroyed. `take` says whether the dialog was its own;
// one it left is offered again.
class ModalDialogWatch : public QObject {
public:
  explicit ModalDialogWatch(std::function<bool(QWidget*)> take) {
    QObject::connect(&timer_, &QTimer::timeout, this, [this, take] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || dialog == last_) return;
      // Followed before the answer: a dialog it opens in turn runs this timer again.
      const QPointer<QWidget> before = last_;
      Follow(dialog);
      if (!take(dialog)) Follow(before);
    });
    timer_.start(10);
  }
  ~ModalDialogWatch() override { Follow(nullptr); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == last_ && event->type() == QEvent::Hide) Follow(nullptr);
    return false;
  }

private:
  // The dialog last answered, until it is hidden (it may be shown again).
  void Follow(QWidget* dialog) {
    if (last_ != nullptr) last_->removeEventFilter(this);
    last_ = dialog;
    if (dialog != nullptr) dialog->installEventFilter(this);
  }

  QTimer timer_;
  QPointer<QWidget> last_;
};

// Answers the modal dialogs of type T as they come up, until it is destroyed.
template <class T>
class DialogAnswers {
public:
  explicit DialogAnswers(std::function<void(T*)> answer)
      : watch_([this, answer](QWidget* w) {
          auto* dialog = qobject_cast<T*>(w);
          if (dialog == nullptr) return false;
          ++count;
          answer(dialog);
          return true;
        }) {}
  int count = 0;

private:
  ModalDialogWatch watch_;
};

using Answer = std::function<void(QWidget*)>;

// Answers the modal dialogs as they come up, in order. A dialog beyond the
// answers, or one an answer refused, is noted and closed, so that an
// unexpected dialog fails the test instead of hanging it.
class DialogAnswersInOrder {
public:
  explicit DialogAnswersInOrder(std::deque<Answer> answers)
      : answers_(std::move(answers)), outer_(running_), watch_([this](QWidget* d) { return Next(d); }) {
    running_ = this;
  }
  ~DialogAnswersInOrder() { running_ = outer_; }
  DialogAnswersInOrder(const DialogAnswersInOrder&) = delete;
  DialogAnswersInOrder& operator=(const DialogAnswersInOrder&) = delete;

  int Seen() const { return seen_; }
  const QStringList& Unexpected() const { return unexpected_; }

private:
  friend void Refuse(QWidget* d, const char* expected);

  bool Next(QWidget* dialog) {
    ++seen_;
    if (answers_.empty()) {
      unexpected_ << QString::fromLatin1(dialog->metaObject()->className()) + " " + dialog->windowTitle();
      if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
      return true;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
    return true;
  }

  static inline DialogAnswersInOrder* running_ = nullptr;  // the one answering now
  std::deque<Answer> answers_;
  int seen_ = 0;
  QStringList unexpected_;
  DialogAnswersInOrder* outer_;  // the one running before this one
  ModalDialogWatch watch_;       // last: it calls on the members above
};

// Notes a dialog an answer in turn did not expect among the running answers'
// unexpected ones, and closes it.
inline void Refuse(QWidget* d, const char* expected) {
  DialogAnswersInOrder* answers = DialogAnswersInOrder::running_;
  if (answers == nullptr) QFAIL("a dialog refused with no answers in turn running");
  answers->unexpected_ << QString::fromLatin1(expected) + ": " + QString::fromLatin1(d->metaObject()->className());
  if (auto* other = qobject_cast<QDialog*>(d)) other->reject();
}

// What a file dialog's Save or Open button does (the button itself waits for
// the folder to be read); queued, since the dialog may ask again (to replace
// a file) and the answer must have returned by then.
inline void AcceptFileDialog(QWidget* dialog) {
  QMetaObject::invokeMethod(
      dialog,
      [dialog] {
        // QFileDialog::accept, reached as the dialog's.
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->accept();
      },
      Qt::QueuedConnection);
}

// A save or open dialog answered with this path.
inline void ChooseFile(QWidget* dialog, const std::filesystem::path& path) {
  auto* files = qobject_cast<QFileDialog*>(dialog);
  QVERIFY(files);
  // Typed into the name field, as a user types it: selectFile is lost while
  // the dialog is still reading the folder.
  files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(path.string()));
  AcceptFileDialog(files);
}

// The same as an answer in turn: the save dialog takes `path`.
inline Answer ChooseFile(const std::filesystem::path& path) {
  return [path](QWidget* d) {
    if (qobject_cast<QFileDialog*>(d) == nullptr) return Refuse(d, "the save dialog");
    ChooseFile(d, path);
  };
}

// The save dialog's question whether to replace the file there: yes.
inline Answer ConfirmReplace() {
  return [](QWidget* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    if (box == nullptr) return Refuse(d, "the question to replace the file");
    box->button(QMessageBox::Yes)->click();
  };
}

}  // namespace tov
