#pragma once
// What an export reads of the main window: the shown year, the place list,
// the settings the exports take, and how a long export reports its progress.
// The window fills one when a command starts.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/file_opener.h"
#include "times/year_model.h"
#include "zmanim/places.h"

namespace tov {

struct TExportSource {
  // The shown year; its YearDays are the rows of a yearly table.
  const TYearModel* Model = nullptr;
  // The place list's items in list order, each as the record it stands for,
  // held by the window for as long as the command runs: a sheet's place is
  // taken by its position, so two places of one name each keep their own values.
  std::span<const TPlaceRec> Places;
  int Selected = -1;             // the selected item; -1 when none
  uint8_t Margin = 0;            // the safety margin, minutes
  bool Csv = false;              // the yearly tables as .CSV rather than .Xlsx
  std::string YearLetters;       // the shown year as the year list writes it
  FileOpener* Opener = nullptr;  // shows a written file; none shows nothing
  // Called before each sheet with the index of its place in the list.
  std::function<void(int placeIndex)> BeforeSheet;
  // Called after each data row, so a window can keep itself painted.
  std::function<void()> AfterRow;
  // Asked before each sheet and once the last is built: true stops the export.
  std::function<bool()> Cancelled;

  // The selected item's record; nullptr when none is selected.
  const TPlaceRec* SelectedPlace() const {
    return Selected >= 0 && Selected < static_cast<int>(Places.size()) ? &Places[Selected] : nullptr;
  }
};

}  // namespace tov
