#include "export/reckonings.h"

#include <stdexcept>

#include "export/reckoning_tables.h"

namespace tov {
namespace {

using enum Reckoning;

constexpr TReckoningRow kReckonings[] = {
    {.Id = Regular, .Method = {"LReg", "לוח רגיל גרא/רמא"}, .TableItem = {"N16", "לוח רגיל גר\"א\\רמ\"א"},
     .TableOrder = 1, .PresetItem = {"sSpeedButton3", "לוח רגיל"}, .PresetOrder = 1, .Table = RegularTable,
     .Preset = PresetRegular},
    {.Id = Chabad, .Method = {"LChabad", "שיטת חב\"ד"}, .TableItem = {"N15", "לשיטת חב\"ד (מורחב)"},
     .TableOrder = 7, .PresetItem = {"sSpeedButton8", "לוח חבד"}, .PresetOrder = 2, .Table = ChabadTable,
     .Preset = PresetChabad},
    {.Id = OrHaChaim, .Method = {"LOH", "לוח אור החיים"}, .TableItem = {"N14", "לוח אור החיים"},
     .TableOrder = 3, .PresetItem = {"N1", "אור החיים"}, .PresetIsSephardi = true, .PresetOrder = 1,
     .Table = OrHaChaimTable, .Preset = PresetOrHaChaim},
    {.Id = KisseRachamim, .Method = {"LKise", "לוח כסא רחמים"}, .TableItem = {"N21", "לוח כסא רחמים"},
     .TableOrder = 4, .PresetItem = {"N2", "כסא רחמים"}, .PresetIsSephardi = true, .PresetOrder = 2,
     .Table = KisseRachamimTable, .Preset = PresetKisseRachamim},
    {.Id = HalachaLeMaase, .Method = {"LHL", "לוח זמני הלכה למעשה"}, .TableItem = {"N22", "לוח הלכה למעשה"},
     .TableOrder = 2, .UnwrittenTableItem = {"N23", "לוח הלכה למעשה מורחב"},
     .PresetItem = {"sSpeedButton9", "לוח הלכה למעשה"}, .PresetOrder = 3, .Table = HalachaLeMaaseTable,
     .Preset = PresetHalachaLeMaase},
    {.Id = Kornavel, .Method = {"LKV", "הרב קורנבל"}, .TableItem = {"N18", "הרב קורנבל"}, .TableOrder = 8,
     .PresetItem = {"N5", "הרב קורנבל"}, .PresetIsSephardi = true, .PresetOrder = 5, .Table = KornavelTable,
     .Preset = PresetKornavel},
    {.Id = Sludin, .Method = {"LSD", "סלודין"}, .TableItem = {"N20", "הרב סלודין"}, .TableOrder = 9,
     .PresetItem = {"N4", "הרב סלודין"}, .PresetIsSephardi = true, .PresetOrder = 4, .Table = SludinTable,
     .Preset = PresetSludin},
    {.Id = European, .Method = {"LEurop", "לוח אירופאי"}, .TableItem = {"N17", "לוח אירופאי"}, .TableOrder = 6,
     .PresetItem = {"sSpeedButton7", "לוח אירופאי"}, .PresetOrder = 4, .Table = EuropeanTable,
     .Preset = PresetEuropean},
    {.Id = MaaseNissim, .Method = {"LMN", "לוח מעשה ניסים"}, .TableItem = {"N19", "לוח מעשה ניסים"},
     .TableOrder = 5, .PresetItem = {"N3", "מעשה ניסים"}, .PresetIsSephardi = true, .PresetOrder = 3,
     .Table = MaaseNissimTable, .Preset = PresetMaaseNissim},
    {.Id = UserOwn, .Method = {"LUser", "[שיטת משתמש אישית]"}},
};

constexpr bool RowsInIdOrder() {
  for (size_t i = 0; i < std::size(kReckonings); ++i)
    if (static_cast<size_t>(kReckonings[i].Id) != i + 1) return false;
  return true;
}
static_assert(RowsInIdOrder());

}  // namespace

std::span<const TReckoningRow> Reckonings() { return kReckonings; }

const TReckoningRow& RowOf(Reckoning r) { return kReckonings[static_cast<size_t>(r) - 1]; }

std::optional<Reckoning> ReckoningOfNumber(int number) {
  if (number < 1 || number > static_cast<int>(std::size(kReckonings))) return std::nullopt;
  return kReckonings[number - 1].Id;
}

TColumnSet PresetOf(Reckoning r) {
  const TReckoningRow& row = RowOf(r);
  if (row.Preset == nullptr) throw std::invalid_argument("The user's own column set is read from its file");
  return row.Preset();
}

}  // namespace tov
