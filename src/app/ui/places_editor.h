#pragma once
// The places editor "הגדרת ערים": one row per place of the places file. Saving checks
// every row, rewrites the places file, and then asks for the program to end, since the
// new places take effect at the next start.
//
// The main window owns one editor for the program's life: it connects
// endProgramRequested to its own ending, and for its menu item calls FillList with the
// places of the run and then show().
#include <QWidget>
#include <string>
#include <vector>

#include "app/core/place_rows.h"

class QLabel;
class QMenu;
class QAction;
class QPushButton;

namespace tov {

class TEditableListView;

class PlacesEditor : public QWidget {
  Q_OBJECT
public:
  explicit PlacesEditor(QWidget* parent = nullptr);

  // Replaces the rows with these places, the places of the run in file order;
  // unsaved edits are dropped.
  void FillList(const std::vector<TPlaceRec>& places);
  TEditableListView* List() const { return list_; }

  // The commands behind the buttons and the row menu (the buttons and the menu item are
  // connected to them). They report their errors in a message box and never throw.
  // "שמור": true when the places were written, the user told that the program ends,
  // and endProgramRequested emitted.
  bool SavePlaces();
  void AddPlace();
  void DeleteSelectedPlaces();
  // "יצא ל-CSV" to the file of that name (as the save dialog gives it).
  void ExportCsv(const QString& fileName);
  // The user's decimal separator when it is one ASCII character, else ".".
  static char DecimalSeparator();

protected:
  // Each showing opens centred over the main window, all of it on the screen.
  void showEvent(QShowEvent* event) override;

signals:
  // The places were saved; the program should end now.
  void endProgramRequested();

private slots:
  // "יצא ל-CSV": asks for the file, then ExportCsv.
  void exportCsvAs();

private:
  void AddRow(const TPlaceRec& place);
  void FitColumns();
  std::vector<TPlaceRow> Rows() const;

  QLabel* israelOnlyNote_;
  QLabel* checkValuesNote_;
  QPushButton* saveButton_;
  QPushButton* addButton_;
  QPushButton* exportButton_;
  QMenu* rowMenu_;
  QAction* deleteAction_;
  TEditableListView* list_;
  // The main window's list as the editor was filled, which the saved place index refers to.
  std::vector<std::string> listedNames_;
};

}  // namespace tov
