#include "app/ui/document_status.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace tov {

DocumentStatusPanel::DocumentStatusPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel2"));
  setStyleSheet(QStringLiteral(
      "QLabel { color: #F2E6D3; }"
      "QProgressBar { background: #1E3D4C; border: 1px solid #A8834A; border-radius: 3px; }"
      "QProgressBar::chunk { background: #A8834A; }"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("caption"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("progress"));
  bar_->setTextVisible(false);
  bar_->setFixedHeight(10);
  cancel_ = new QToolButton(this);
  cancel_->setObjectName(QStringLiteral("cancel"));
  cancel_->setText(QStringLiteral("בטל"));
  cancel_->setCursor(Qt::PointingHandCursor);
  layout->addWidget(caption_);
  layout->addWidget(bar_, 1);
  layout->addWidget(cancel_);
  connect(cancel_, &QToolButton::clicked, this, [this] { stopRequested_ = true; });
  hide();
}

void DocumentStatusPanel::Start() {
  running_ = true;
  stopRequested_ = false;
  caption_->clear();
  bar_->setRange(0, 1);
  bar_->setValue(0);
  show();
  // Closing the window while a document is drawn stops the document.
  window()->installEventFilter(this);
  emit runningChanged(true);
}

void DocumentStatusPanel::Finish() {
  running_ = false;
  window()->removeEventFilter(this);
  caption_->clear();
  hide();
  emit runningChanged(false);
}

bool DocumentStatusPanel::Step(int done, int total, std::string_view caption) {
  if (!caption.empty()) caption_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  bar_->setRange(0, total > 0 ? total : 1);
  bar_->setValue(done < 0 ? 0 : done > bar_->maximum() ? bar_->maximum() : done);
  QCoreApplication::processEvents();
  return !stopRequested_;
}

bool DocumentStatusPanel::eventFilter(QObject* watched, QEvent* event) {
  if (running_ && event->type() == QEvent::Close) stopRequested_ = true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace tov
