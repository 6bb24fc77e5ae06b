#pragma once
// The two menu buttons that float over the top of the main window, centred
// horizontally on it; each opens its command menu at a fixed point relative
// to the window's top-left corner, wherever the window has been moved.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QMenu;

namespace tov {

// Offsets from the window's inner top-left corner at which the menus open
// (lowered to the button's lower edge where the button reaches further down).
inline constexpr QPoint kMoreActionsPopupOffset{275, 25};
inline constexpr QPoint kSettingsPopupOffset{635, 25};

// One floating button: a caption in bold on a light, semi-transparent plate
// with a menu mark on its right. Releasing a mouse button over it opens its
// menu at its offset from the inner top-left corner of the window that holds
// it, lowered under the button where the button reaches further down.
class FloatingButton : public QWidget {
  Q_OBJECT

public:
  FloatingButton(const QString& caption, QMenu* menu, QPoint popupOffset, QWidget* parent);

  QString Caption() const { return caption_; }
  QMenu* Menu() const { return menu_; }
  // The screen point of the menu for the window's position now.
  QPoint PopupPoint() const;
  // A window that grows with the zoom moves its buttons, and their menus with them.
  void SetPopupOffset(QPoint offset) { popupOffset_ = offset; }
  QPoint PopupOffset() const { return popupOffset_; }
  QSize sizeHint() const override;
  // What a click does: the menu at PopupPoint (also the accessible press);
  // from the keyboard with its first item active.
  void OpenMenu(bool fromKeyboard = false);

signals:
  // Emitted with the screen point just before the menu opens.
  void MenuOpening(QPoint screenPoint);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  // Enter, Space and Down open the menu.
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  QString caption_;
  QPointer<QMenu> menu_;
  QPoint popupOffset_;
  bool hovered_ = false;
};

// "פעולות נוספות" (its menu at window + (275, 25)) and "הגדרות" (at
// window + (635, 25)), their centres 50 pixels left and 62 pixels right of the
// host's horizontal centre, their tops at `top`. They follow the host's width
// and the zoom.
class FloatingButtons : public QObject {
  Q_OBJECT

public:
  static constexpr int kMoreActionsOffset = -50;
  static constexpr int kSettingsOffset = 62;
  static constexpr int kCaptionPixels = 16;
  static constexpr int kHeight = 28;

  FloatingButtons(QWidget* host, QMenu* moreActions, QMenu* settings, int top = 13);

  // 0: "פעולות נוספות", 1: "הגדרות".
  FloatingButton* Button(int item) const { return buttons_.at(item); }
  // Scales the caption font, the sizes, the top and the offsets from the centre
  // (the menus' points stay as they are).
  void SetZoom(int percent);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Relayout();

  QWidget* host_;
  std::array<FloatingButton*, 2> buttons_{};
  int top_;
  int zoom_ = 100;
};

}  // namespace tov
