#pragma once
// The week page of the main window: one week's content over the background
// picture, seven rows from Sunday to Saturday with their lines, the Sabbath's
// portion and the month captions, the three week buttons, and each Hebrew
// day's hint of its times.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/week_content.h"
#include "app/ui/zoom_layout.h"

class QKeyEvent;
class QLabel;
class QToolButton;

namespace tov {

class WeekBackground;
struct WeekLine;

class WeekView : public QWidget {
  Q_OBJECT

public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 826;
  // How long a day hint stays while the mouse rests on its label.
  static constexpr int kHintStayMs = 600000000;

  explicit WeekView(QWidget* parent = nullptr);

  // Writes every text of the week and shows or hides every line that comes and goes.
  void Paint(const TWeekContent& content);
  // The layout, fonts and time texts of a zoom.
  void SetZoom(int zoom, int timePoints);
  // The hint of the Hebrew day of weekday 1..7; nothing for no hint. An error
  // is shown and leaves the label as it was.
  using HintSource = std::function<std::optional<std::string>(int weekday)>;
  void SetHintSource(HintSource source) { hintSource_ = std::move(source); }
  // The last mouse point over the picture, in its own pixels.
  QPoint LastMousePos() const { return QPoint(lastMouseX_, lastMouseY_); }
  // The hint beside a day that has the keyboard focus; hidden otherwise.
  QLabel* FocusHint() const;
  // What a press moves the window by: the picture and the texts on it.
  std::vector<QWidget*> DragHandles() const;
  // The week buttons and the seven days, in the order Tab visits them.
  std::vector<QWidget*> FocusChain() const;

signals:
  void previousWeekRequested();
  void todayRequested();
  void nextWeekRequested();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The label of a line of the table (week_lines.h) in row 0..6.
  QWidget* AddLine(const WeekLine& line, int row);
  QToolButton* AddWeekButton(const char* name, const QString& glyph, const QString& hint, int left);
  // The labels of every line of the table, row by row.
  void CreateRows();
  void ShowDayHint(QLabel* day);
  // The hint shown under a day the keyboard rests on.
  void ShowFocusedDayHint(QLabel* day);
  QLabel* FocusedDay() const;
  // The rectangles of the texts the week shows now, in this page's pixels:
  // what a day's hint should leave in sight.
  std::vector<QRect> TextRects() const;
  // Up and Down move between the days, Page Up and Page Down between weeks.
  bool DayKey(QLabel* day, QKeyEvent* key);

  ZoomLayout layout_;
  WeekBackground* picture_ = nullptr;
  // The labels of each line of the table, by row; a week line's in row 0.
  std::vector<std::array<QWidget*, 7>> lines_;
  std::array<QLabel*, 7> days_{};  // the Hebrew days, Sunday .. Saturday
  QLabel* focusHint_ = nullptr;
  std::vector<QToolButton*> weekButtons_;
  HintSource hintSource_;
  uint16_t lastMouseX_ = 0;
  uint16_t lastMouseY_ = 0;
};

}  // namespace tov
