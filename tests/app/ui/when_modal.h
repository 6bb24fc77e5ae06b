#pragma once
// Runs a step on the next modal dialog once it is up, so a test can answer a
// dialog that blocks the call under test.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tov {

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

}  // namespace tov
