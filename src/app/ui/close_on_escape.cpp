#include "app/ui/close_on_escape.h"

#include <QKeyEvent>
#include <QWidget>

namespace tov {
namespace {

// Sees the key only after every control between the focus and the window let
// it go by: Qt hands an ignored key on to the parent, through its filters.
class EscapeCloses : public QObject {
public:
  explicit EscapeCloses(QWidget* window) : QObject(window), window_(window) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    window_->close();
    return true;
  }

private:
  QWidget* window_;
};

}  // namespace

void CloseOnEscape(QWidget* window) { window->installEventFilter(new EscapeCloses(window)); }

}  // namespace tov
