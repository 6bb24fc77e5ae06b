#pragma once
// The main window's status panel while a document is drawn: the caption the
// document gives, how far it has come and a button that stops it.
#include <QWidget>
#include <string_view>

#include "documents/document_target.h"

class QLabel;
class QProgressBar;
class QToolButton;

namespace tov {

class DocumentStatusPanel : public QWidget, public DocumentProgress {
  Q_OBJECT

public:
  explicit DocumentStatusPanel(QWidget* parent);

  // Shows the panel for a new document; Finish hides and empties it.
  void Start();
  void Finish();
  bool Running() const { return running_; }

  // Shows the step and keeps the window painted and answering; false once
  // the user has asked to stop, or closed the window.
  bool Step(int done, int total, std::string_view caption) override;

  QToolButton* CancelButton() const { return cancel_; }

signals:
  void runningChanged(bool running);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLabel* caption_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QToolButton* cancel_ = nullptr;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace tov
