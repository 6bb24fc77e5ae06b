#include "times/column_sets.h"

#include <initializer_list>
#include <utility>

#include "platform/file_io.h"
#include "platform/program_files.h"

namespace tov {
namespace {

// Entries as inclusive ranges {from, to}.
using TEntries = std::initializer_list<std::pair<int, int>>;

// Every preset chooses the dates, both sunrises, musaf GRA, midday, the great
// afternoon prayer, both sunsets, the fast ends, midnight, the first night
// watches and every text column.
constexpr std::pair<int, int> kCommonCore[] = {{0, 12},  {31, 32}, {45, 45}, {47, 48},
                                               {57, 58}, {90, 90}, {92, 97}, {106, 131}};

void Fill(TColumnSet& set, TEntries extra) {
  set.fill(false);
  for (auto [from, to] : kCommonCore)
    for (int i = from; i <= to; ++i) set[i] = true;
  for (auto [from, to] : extra)
    for (int i = from; i <= to; ++i) set[i] = true;
}

constexpr std::pair<int, int> E(int i) { return {i, i}; }
constexpr std::pair<int, int> kWatches{98, 105};

}  // namespace

void PresetRegular(TColumnSet& set) {
  Fill(set, {E(13), E(14), E(23), E(24), E(33), E(34), E(36), E(40), E(43), E(46), E(50), E(51),
             E(53), E(54), E(59), E(60), E(63), E(64), E(68), E(69), E(70), E(71), E(72), E(74),
             E(75), E(76), E(80), E(82), E(84), E(87), E(88), kWatches});
}

void PresetChabad(TColumnSet& set) {
  Fill(set, {E(13), E(14), E(15), E(21), E(23), E(28), E(30), E(35), E(36), E(39), E(41), E(43),
             E(44), E(49), E(50), E(51), E(52), E(53), E(56), E(59), E(65), E(69), E(75), E(81),
             E(82), E(89)});
}

void PresetOrHaChaim(TColumnSet& set) {
  Fill(set, {E(14), E(16), E(18), E(23), E(25), E(33), E(37), E(38), E(42), E(43), E(46), E(50),
             E(51), E(54), E(55), E(61), E(62), E(77), E(78), E(80), E(83), E(87), E(88), kWatches});
}

void PresetKisseRachamim(TColumnSet& set) {
  Fill(set, {E(19), E(27), E(35), E(36), E(43), E(51), E(53), E(63), E(65), E(70), E(75), E(76),
             E(77), E(80), E(87), E(88), kWatches});
}

void PresetHalachaLeMaase(TColumnSet& set) {
  Fill(set, {E(13), E(14), E(23), E(33), E(35), E(36), E(40), E(41), E(43), E(46), E(50), E(53),
             E(61), E(63), E(65), E(70), E(72), E(73), E(75), E(76), E(77), E(82), E(87), E(88),
             kWatches});
}

void PresetKornavel(TColumnSet& set) {
  Fill(set, {E(17), E(23), E(29), E(35), E(36), E(41), E(43), E(46), E(50), E(53), E(54), E(63),
             E(69), E(73), E(75), E(81), E(82), E(87), E(88), kWatches});
}

void PresetSludin(TColumnSet& set) {
  Fill(set, {E(13), E(14), E(23), E(24), E(33), E(35), E(36), E(37), E(40), E(41), E(43), E(50),
             E(53), E(54), E(61), E(74), E(75), E(82), E(87), E(88), kWatches});
}

void PresetEuropean(TColumnSet& set) {
  Fill(set, {E(14), E(17), E(24), E(27), E(35), E(36), E(41), E(43), E(46), E(50), E(51), E(53),
             E(54), E(60), E(70), E(74), E(75), E(76), E(80), E(81), E(82), E(87), E(88), kWatches});
}

void PresetMaaseNissim(TColumnSet& set) {
  Fill(set, {E(18), E(25), E(37), E(38), E(42), E(46), E(50), E(53), E(74), E(80), E(82), E(87),
             E(88), E(91), kWatches});
}

TColumnSet PresetOfMethod(int method) {
  static void (*const kPresets[])(TColumnSet&) = {
      PresetRegular,  PresetChabad, PresetOrHaChaim, PresetKisseRachamim, PresetHalachaLeMaase,
      PresetKornavel, PresetSludin, PresetEuropean,  PresetMaaseNissim};
  if (method < 1 || method > 9) throw std::out_of_range("no preset for display method");
  TColumnSet set;
  kPresets[method - 1](set);
  return set;
}

int CountChosen(const TColumnSet& set) {
  int n = 0;
  for (bool flag : set) n += flag;
  return n;
}

TColumnSet DecodeColumnSet(std::string_view bytes) {
  if (bytes.size() < kColumnCount) throw ColumnSetFileError("The column set file is too short");
  TColumnSet set;
  for (int i = 0; i < kColumnCount; ++i) set[i] = bytes[i] != 0;
  return set;
}

TColumnSet ReadColumnSetFile(const std::string& path) {
  // The set is read from the front; a file far larger is not a set file.
  constexpr size_t kCap = 64 * 1024;
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kCap);
  } catch (const FileReadError& e) {
    throw ColumnSetFileError(e.what());
  }
  if (bytes.size() < kColumnCount)
    throw ColumnSetFileError("The column set file " + path + " is too short");
  return DecodeColumnSet(bytes);
}

void WriteColumnSetFile(const std::string& path, const TColumnSet& set) {
  std::string bytes(kColumnCount, '\0');
  for (int i = 0; i < kColumnCount; ++i) bytes[i] = set[i] ? 1 : 0;
  try {
    WriteFileAtomically(path, bytes);
  } catch (const FileCreateError& e) {
    throw ColumnSetFileError(e.what());
  }
}

}  // namespace tov
