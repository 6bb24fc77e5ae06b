#pragma once
// The window of a year of day times from the outside day-times service. It
// lives from start-up to exit; closing it only hides it, so what it holds
// stays between showings.
#include <QWidget>

namespace tov {

class WebTimesWindow : public QWidget {
  Q_OBJECT

public:
  static constexpr int kDesignWidth = 1617;
  static constexpr int kDesignHeight = 823;

  explicit WebTimesWindow(QWidget* parent = nullptr);

protected:
  void showEvent(QShowEvent* event) override;

private:
  bool placed_ = false;
};

}  // namespace tov
