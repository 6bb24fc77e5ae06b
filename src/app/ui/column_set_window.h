#pragma once
// The custom column set window "אקסל מותאם אישית": the 132 catalogue titles as
// a check list in list order, filled from nothing, from everything or from a
// preset, kept in ".STS" files or as the user's own display method, and
// beside it today's times of the checked entries for the main window's place.
// The checks are the choice: the custom table reads them when it starts.
//
// The main window makes one at start-up; it lives until the program ends and
// keeps its checks while hidden.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "export/column_sets.h"
#include "export/reckonings.h"
#include "zmanim/places.h"

class QListWidget;
class QPlainTextEdit;

namespace tov {

// What the sample is computed for: the main window's place and safety margin.
struct SamplePlace {
  TPlaceRec Place;
  uint8_t Margin = 0;
};

class ColumnSetWindow : public QWidget {
  Q_OBJECT

public:
  // `sampleFor` gives the place of the sample, or raises the error that the
  // place cannot be found.
  explicit ColumnSetWindow(std::function<SamplePlace()> sampleFor, QWidget* parent = nullptr);

  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 675;

  // The folder of the user's own set file and where the file dialogs start.
  void SetFolder(const std::filesystem::path& folder) { folder_ = folder; }
  // The checks as a column set (by catalogue index).
  TColumnSet ChosenSet() const;
  QListWidget* Choices() const { return choices_; }
  QString SampleText() const;

  // "שמור הגדרות" to the file of that name (as the save dialog gives it,
  // ending in ".STS"). Errors are shown; the list stays as it is.
  void SaveSetFile(const QString& fileName);
  // "טען הגדרות" of a chosen file (empty: cancelled): its first 132 bytes
  // become the checks, then the sample is rebuilt, also after a cancel. A
  // short or unreadable file is shown as an error and changes nothing.
  void LoadSetFile(const QString& fileName);

protected:
  // Each showing opens centred over the main window, all of it on the screen.
  void showEvent(QShowEvent* event) override;

private slots:
  void clearAll();
  void checkAll();
  void choosePreset(Reckoning reckoning);
  void refreshForChoices();  // the user changed a check
  void saveSetFileAs();
  void openSetFile();
  void saveUserSet();  // the user's own display method
  void loadUserSet();

private:
  void CreatePanel();
  void SetChoices(const TColumnSet& set);
  void SetAllChecks(bool checked);
  // Today's lines of the set for the main window's place, night watches
  // included; an error keeps the text shown.
  void RefreshSample(const TColumnSet& set);
  std::filesystem::path UserSetFile() const;
  template <class F>
  void Guarded(F&& command);

  std::function<SamplePlace()> sampleFor_;
  std::filesystem::path folder_;
  QListWidget* choices_ = nullptr;
  QPlainTextEdit* sample_ = nullptr;
};

}  // namespace tov
