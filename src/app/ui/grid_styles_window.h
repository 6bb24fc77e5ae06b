#pragma once
// The styles window of the yearly calendar grids "הגדרות ייצוא לוחות שנתיים":
// colours, fonts, sizes, widths, heights and line styles of the grids. The
// grids read its values at the moment they are written, saved or not; it
// saves them to the program folder's YearXL.Def or to and from a chosen
// ".Def" file.
//
// The main window owns one for the program's life and shows it modeless.
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "export/year_xl_rec.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tov {

// A button showing a colour; a click offers the colour dialog. It keeps the
// colour it was given (a system colour included) until the user picks another.
class ColorPickButton : public QPushButton {
  Q_OBJECT
public:
  explicit ColorPickButton(QWidget* parent = nullptr);
  SheetColor Color() const { return color_; }
  void SetColor(SheetColor color);

private:
  void Pick();
  SheetColor color_ = 0;
};

class GridStylesWindow : public QWidget {
  Q_OBJECT
public:
  explicit GridStylesWindow(QWidget* parent = nullptr);

  // The window's values as a record: font names cut to 25 characters, a line
  // style without selection as 255.
  TYearXLRec FormToYearXL() const;
  // Every control takes its field; sizes, widths and heights are kept within
  // what spreadsheets accept.
  void YearXLToForm(const TYearXLRec& rec);

  // The commands behind the buttons; each reports its errors in a message box.
  // "שמור הגדרות": the values to YearXL.Def in the program folder.
  void SaveToProgramFolder();
  // "שמור הגדרות לקובץ" to the file of that name (as the save dialog gives it).
  void SaveToFile(const QString& fileName);
  // "טען הגדרות מקובץ": a file of one record; anything else is told and
  // changes nothing. True when the values were loaded.
  bool LoadFromFile(const QString& fileName);
  // "בדוק פרופרורציות": the proportion of the grid, shown in the label.
  void ShowProportion();
  // Double-click on a font name (or Enter, or a space over the whole name):
  // the font dialog on its face; bold and nothing else gives the face with
  // " Bold".
  void ChooseFont(QLineEdit* edit);

  QLabel* ProportionLabel() const { return proportion_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Each showing opens centred over the main window, all of it on the screen.
  void showEvent(QShowEvent* event) override;

private slots:
  void saveAs();
  void load();

private:
  template <class T>
  struct Bound {
    T TYearXLRec::*Field;
    QWidget* Widget;
  };
  QGridLayout* AddGroup(const QString& title);
  // The groups in `columns` columns, in reading order.
  void ArrangeGroups(int columns);
  // The window's size with every group shown.
  QSize WholeSize() const;
  ColorPickButton* AddColor(const char* name, SheetColor TYearXLRec::*field);
  QLineEdit* AddFontName(const char* name, std::string TYearXLRec::*field);
  QSpinBox* AddNumber(const char* name, uint8_t TYearXLRec::*field, int min, int max);
  QCheckBox* AddFlag(const char* name, const QString& caption, bool TYearXLRec::*field);
  QComboBox* AddLineStyle(const char* name, uint8_t TYearXLRec::*field);

  std::vector<Bound<SheetColor>> colors_;
  std::vector<Bound<std::string>> fontNames_;
  std::vector<Bound<uint8_t>> numbers_;  // sizes and heights
  std::vector<Bound<uint8_t>> lineStyles_;
  std::vector<Bound<bool>> flags_;
  std::vector<QGroupBox*> groups_;
  QWidget* page_ = nullptr;
  QGridLayout* pageGrid_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QSpinBox* detailsWidth_ = nullptr;
  QCheckBox* leapYear_ = nullptr;
  QLabel* proportion_ = nullptr;
};

}  // namespace tov
