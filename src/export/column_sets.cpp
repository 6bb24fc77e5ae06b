#include "export/column_sets.h"

#include <initializer_list>

#include "platform/file_io.h"
#include "export/catalogue_columns.h"
#include "platform/text.h"

namespace tov {

using namespace column;

namespace {

// One entry, or the entries from..to of catalogue order.
struct Entries {
  constexpr Entries(int entry) : from(entry), to(entry) {}
  constexpr Entries(int first, int last) : from(first), to(last) {}
  int from, to;
};

// Every preset chooses the dates, both sunrises, musaf GRA, midday, the great
// afternoon prayer, both sunsets, the fast ends, midnight, the GRA night
// watches and every text column.
constexpr Entries kCommonCore[] = {
    {kDate, kWeekday},        {kNetzFromMountain, kNetzSeen}, kMusafGra, {kChatzot, kMinchaGedola},
    {kShkiaSeaLevel, kShkia}, kFastEnd, kFastEndStringent,    {kChatzotLayla, kWatch3EndGra},
    {kTachanun, kClockChangeDate}};

// The MGA and Malbim night watches.
constexpr Entries kLaterWatches{kWatch1EndMga, kWatch3EndMalbim};

TColumnSet Fill(std::initializer_list<Entries> extra) {
  TColumnSet set;
  set.fill(false);
  for (Entries e : kCommonCore)
    for (int i = e.from; i <= e.to; ++i) set[i] = true;
  for (Entries e : extra)
    for (int i = e.from; i <= e.to; ++i) set[i] = true;
  return set;
}

// The rest of the sentence that begins with the file: why it is no set file.
std::string NotASetFile(size_t size) {
  return " אינו קובץ בחירת עמודות: גודלו " + ByteSizeText(size) + " ולא " + std::to_string(kColumnCount) + " לפחות";
}

}  // namespace

TColumnSet PresetRegular() {
  return Fill({kAlot1975, kAlot16013, kMisheyakir, kMisheyakirStrict, kShemaMga, kShemaMgaStrict,
             kShemaGra, kTefilaMga, kTefilaGra, kMusafMga, kMinchaKetanaGra, kMinchaKetanaMga,
             kPlag, kPlagStrict, kLateSunset, kShkiaTrue, kTzeit46, kTzeit49, kTzeit645,
             kTzeit70833, kTzeit85, kTzeit9, kTzeitChazonIsh, kCandleLighting, kShabbatEnd,
             kShabbatEndChazonIsh, kRabbenuTam72, kRabbenuTamDegrees, kRabbenuTam90, kHourGra,
             kHourMga, kLaterWatches});
}

TColumnSet PresetChabad() {
  return Fill({kAlot1975, kAlot16013, kAlotChabad, kAlot120Deg, kMisheyakir, kMisheyakir118,
             kMisheyakirChabad, kKSMgaB, kShemaGra, kShemaChabad, kSTMgaB, kTefilaGra,
             kTefilaChabad, kMinchaGedolaChabad, kMinchaKetanaGra, kMinchaKetanaMga,
             kMinchaKetanaChabad, kPlag, kPlagChabad, kLateSunset, kTzeitChabad, kTzeit70833,
             kShabbatEnd, kRabbenuTam72SeaLevel, kRabbenuTamDegrees, kHourChabad});
}

TColumnSet PresetOrHaChaim() {
  return Fill({kAlot16013, kAlotSephardi, kAlot72Zmani, kMisheyakir, kMisheyakirSefaradim, kShemaMga,
             kKSGraSefaradi, kKSMgaSefaradi, kTefilaMgaSephardi, kTefilaGra, kMusafMga,
             kMinchaKetanaGra, kMinchaKetanaMga, kPlagStrict, kPlagSephardi, kTzeit135SeaLevel,
             kTzeit135, kShabbatEnd30SeaLevel, kShabbatEnd30, kRabbenuTam72, kRabbenuTam72Zmani,
             kHourGra, kHourMga, kLaterWatches});
}

TColumnSet PresetKisseRachamim() {
  return Fill({kAlot90, kMisheyakir52, kKSMgaB, kShemaGra, kTefilaGra, kMinchaKetanaMga, kPlag,
             kTzeit46, kTzeitChabad, kTzeit85, kShabbatEnd, kShabbatEndChazonIsh,
             kShabbatEnd30SeaLevel, kRabbenuTam72, kHourGra, kHourMga, kLaterWatches});
}

TColumnSet PresetHalachaLeMaase() {
  return Fill({kAlot1975, kAlot16013, kMisheyakir, kShemaMga, kKSMgaB, kShemaGra, kTefilaMga, kSTMgaB,
             kTefilaGra, kMusafMga, kMinchaKetanaGra, kPlag, kTzeit135SeaLevel, kTzeit46,
             kTzeitChabad, kTzeit85, kTzeitChazonIsh, kTzeitGeonim, kShabbatEnd,
             kShabbatEndChazonIsh, kShabbatEnd30SeaLevel, kRabbenuTamDegrees, kHourGra, kHourMga,
             kLaterWatches});
}

TColumnSet PresetKornavel() {
  return Fill({kAlot72, kMisheyakir, kMisheyakir95, kKSMgaB, kShemaGra, kSTMgaB, kTefilaGra,
             kMusafMga, kMinchaKetanaGra, kPlag, kPlagStrict, kTzeit46, kTzeit70833, kTzeitGeonim,
             kShabbatEnd, kRabbenuTam72SeaLevel, kRabbenuTamDegrees, kHourGra, kHourMga,
             kLaterWatches});
}

TColumnSet PresetSludin() {
  return Fill({kAlot1975, kAlot16013, kMisheyakir, kMisheyakirStrict, kShemaMga, kKSMgaB, kShemaGra,
             kKSGraSefaradi, kTefilaMga, kSTMgaB, kTefilaGra, kMinchaKetanaGra, kPlag, kPlagStrict,
             kTzeit135SeaLevel, kCandleLighting, kShabbatEnd, kRabbenuTamDegrees, kHourGra,
             kHourMga, kLaterWatches});
}

TColumnSet PresetEuropean() {
  return Fill({kAlot16013, kAlot72, kMisheyakirStrict, kMisheyakir52, kKSMgaB, kShemaGra, kSTMgaB,
             kTefilaGra, kMusafMga, kMinchaKetanaGra, kMinchaKetanaMga, kPlag, kPlagStrict,
             kShkiaTrue, kTzeit85, kCandleLighting, kShabbatEnd, kShabbatEndChazonIsh,
             kRabbenuTam72, kRabbenuTam72SeaLevel, kRabbenuTamDegrees, kHourGra, kHourMga,
             kLaterWatches});
}

TColumnSet PresetMaaseNissim() {
  return Fill({kAlot72Zmani, kMisheyakirSefaradim, kKSGraSefaradi, kKSMgaSefaradi, kTefilaMgaSephardi,
             kMusafMga, kMinchaKetanaGra, kPlag, kCandleLighting, kRabbenuTam72, kRabbenuTamDegrees,
             kHourGra, kHourMga, kFastEndSephardi, kLaterWatches});
}

int CountChosen(const TColumnSet& set) {
  int n = 0;
  for (bool flag : set) n += flag;
  return n;
}

TColumnSet DecodeColumnSet(std::string_view bytes) {
  if (bytes.size() < kColumnCount) throw ColumnSetFileError("הקובץ" + NotASetFile(bytes.size()));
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
  if (bytes.size() < kColumnCount) throw ColumnSetFileError("הקובץ " + QuotedName(path) + NotASetFile(bytes.size()));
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
