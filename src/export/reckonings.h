#pragma once
// The reckonings: each one row of one table, read by every place that lists
// them (the display-method menu, the menu of the yearly tables, the presets
// of the column window, the settings file). Adding a reckoning is one row.
#include <cstdint>
#include <optional>
#include <span>

#include "export/column_sets.h"
#include "export/year_table.h"

namespace tov {

// The number is the display method as the settings file stores it.
enum class Reckoning : uint8_t {
  Regular = 1,
  Chabad = 2,
  OrHaChaim = 3,
  KisseRachamim = 4,
  HalachaLeMaase = 5,
  Kornavel = 6,
  Sludin = 7,
  European = 8,
  MaaseNissim = 9,
  UserOwn = 10,  // the user's own column set, from MyShita.Def
};

// A menu item or button by its object name and its caption; no name, none.
struct TReckoningItem {
  constexpr TReckoningItem() = default;
  constexpr TReckoningItem(const char* name, const char* caption) : Name(name), Caption(caption) {}
  const char* Name = nullptr;
  const char* Caption = nullptr;
  explicit operator bool() const { return Name != nullptr; }
};

struct TReckoningRow {
  Reckoning Id;
  TReckoningItem Method{};      // the display-method menu, in the order of the ids
  TReckoningItem TableItem{};  // the menu of the yearly tables by reckoning
  int TableOrder = 0;          // its place in that menu, from 1
  // An item for a further table of the reckoning that the program does not
  // write: it stands disabled after the table's own.
  TReckoningItem UnwrittenTableItem{};
  TReckoningItem PresetItem{};  // the column window: a button, or an item of its Sephardi menu
  bool PresetIsSephardi = false;
  int PresetOrder = 0;         // its place among the buttons, or in the Sephardi menu, from 1
  const YearTable& (*Table)() = nullptr;  // none for the user's own
  TColumnSet (*Preset)() = nullptr;       // none for the user's own: its file holds it
};

// In the order of the ids.
std::span<const TReckoningRow> Reckonings();
const TReckoningRow& RowOf(Reckoning r);
// The reckoning of a display-method number; none outside 1..10.
std::optional<Reckoning> ReckoningOfNumber(int number);
// The built-in column set of a reckoning; std::invalid_argument for the user's own.
TColumnSet PresetOf(Reckoning r);

}  // namespace tov
