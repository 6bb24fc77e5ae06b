#pragma once
// The program's windows besides the main one, and its dialogs, for the tests
// that ask the same of each: made as the main window makes them, or opened as
// its commands open them.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/ui/column_set_window.h"
#include "app/ui/csv_options_dialog.h"
#include "app/ui/error_box.h"
#include "app/ui/grid_styles_window.h"
#include "app/ui/places_editor.h"
#include "app/ui/user_input.h"
#include "app/ui/web_times_window.h"
#include "zmanim/places.h"

namespace tov {

struct ProgramWindow {
  const char* Name;
  std::function<QWidget*(QWidget* owner)> Make;  // not shown yet
};

// Those that open from the main window's menus, owned by `owner`.
inline std::vector<ProgramWindow> OtherWindows() {
  return {
      {"places editor",
       [](QWidget* owner) {
         auto* w = new PlacesEditor(owner);
         w->FillList(DefaultPlaces());
         return w;
       }},
      {"column set",
       [](QWidget* owner) { return new ColumnSetWindow([] { return SamplePlace{DefaultPlaces()[0], 0}; }, owner); }},
      {"grid styles", [](QWidget* owner) { return new GridStylesWindow(owner); }},
      {"web times", [](QWidget* owner) { return new WebTimesWindow(owner); }},
  };
}

struct ProgramDialog {
  const char* Name;
  std::function<void()> Open;  // runs the dialog to its end
};

// The program's own dialogs (the file dialogs aside). The error box shows
// itself only while no test sink takes its texts.
inline std::vector<ProgramDialog> ProgramDialogs() {
  auto csv = std::make_shared<CsvOptionsDialog>();
  return {
      {"margin",
       [] {
         int value = 0;
         InputIntegerDialog("הגדר טווח ביטחון בדקות", QString(), 1, value);
       }},
      {"family purity",
       [] {
         int value = 0;
         InputIntegerDialog("לכמה שנים קדימה תרצה להפיק את הלוח?", QString(), 3, value);
       }},
      {"confirm", [] { ConfirmDialog("שחזור לברירת המחדל", "אתה בטוח שאתה רוצה לשחזר לברירת המחדל?"); }},
      {"csv",
       [csv] {
         CsvOptions options;
         csv->Ask(options);
       }},
      {"error", [] { ShowErrorBox(nullptr, "לא ניתן לשמור את הקובץ. יש לבחור תיקייה אחרת"); }},
  };
}

}  // namespace tov
