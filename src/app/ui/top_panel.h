#pragma once
// The band across the top of the main window: the year and place lists, the
// button that writes every column, the about button, and the progress of a
// document being drawn. The two menu buttons float over it.
#include <QWidget>
#include <vector>

#include "app/ui/zoom_layout.h"

class QComboBox;
class QToolButton;

namespace tov {

class DocumentStatusPanel;

class TopPanel : public QWidget {
  Q_OBJECT

public:
  static constexpr int kHeight = 55;

  explicit TopPanel(QWidget* parent);

  QComboBox* YearList() const { return yearList_; }
  QComboBox* PlaceList() const { return placeList_; }
  DocumentStatusPanel* DocumentStatus() const { return documentStatus_; }
  // What a press moves the window by: the free stretch and the letter.
  std::vector<QWidget*> DragHandles() const;
  // Places the panel's controls and fonts for `zoom` percent over `width` base pixels.
  void SetZoom(int zoom, int width);

signals:
  // The user's own choices only, not the program's selections.
  void yearChosen();
  void placeChosen();
  void writeEveryColumnRequested();
  void aboutRequested();

private:
  QToolButton* AddButton(const char* name, const QString& glyph, const QString& hint, int left);

  ZoomLayout layout_;
  QComboBox* yearList_ = nullptr;
  QComboBox* placeList_ = nullptr;
  QWidget* strip_ = nullptr;
  QToolButton* letter_ = nullptr;
  DocumentStatusPanel* documentStatus_ = nullptr;
};

}  // namespace tov
