#include "app/core/settings_file.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/program_files.h"
#include "platform/text.h"

namespace tov {

// The record is read from the front; a file far larger is not a settings file.
constexpr size_t kSettingsFileCap = 64 * 1024;
const std::string kSettingsPrefix = "קובץ ההגדרות " + Isolated(kSettingsFileName) + ": ";

TSettingsBytes EncodeSettingsRec(const TSettingsRec& rec) {
  TSettingsBytes b{};
  b[0] = rec.Margin;
  b[1] = rec.ChazonIshEnd ? 1 : 0;
  PutLE<int16_t>(&b[2], rec.PlaceIndex);
  b[4] = rec.Zoom;
  b[5] = rec.Method;
  std::copy(rec.Reserved.begin(), rec.Reserved.end(), b.begin() + 6);
  return b;
}

TSettingsRec DecodeSettingsRec(const unsigned char* b) {
  TSettingsRec rec;
  rec.Margin = b[0];
  rec.ChazonIshEnd = b[1] != 0;
  rec.PlaceIndex = GetLE<int16_t>(b + 2);
  rec.Zoom = b[4];
  rec.Method = b[5];
  std::copy(b + 6, b + kSettingsRecSize, rec.Reserved.begin());
  return rec;
}

std::vector<TPlaceRec> SortedPlaces(const std::vector<TPlaceRec>& places) {
  // Folded to lower case: the signs between the two cases ([ \ ] ^ _ `) sort before the letters.
  auto folded = [](const std::string& name) {
    std::string f = name;
    for (char& c : f) c = AsciiLower(c);
    return f;
  };
  std::vector<std::pair<std::string, size_t>> keyed;  // folded name, position
  keyed.reserve(places.size());
  for (size_t i = 0; i < places.size(); ++i) keyed.emplace_back(folded(places[i].Name), i);
  // UTF-8 bytes compare in the order of the characters.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TPlaceRec> sorted;
  sorted.reserve(places.size());
  for (const auto& [key, i] : keyed) sorted.push_back(places[i]);
  return sorted;
}

std::vector<std::string> SortedPlaceNames(const std::vector<TPlaceRec>& places) {
  std::vector<std::string> names;
  names.reserve(places.size());
  for (const TPlaceRec& p : SortedPlaces(places)) names.push_back(p.Name);
  return names;
}

int DefaultPlaceIndex(const std::vector<std::string>& names) {
  const auto named = std::find(names.begin(), names.end(), kDefaultPlaceName);
  if (named != names.end()) return static_cast<int>(named - names.begin());
  if (names.size() > 37) return 37;
  return names.empty() ? -1 : 0;
}

TSettingsLoad ReadSettingsFile(const std::vector<std::string>& placeNames) {
  TSettingsLoad out;
  out.Rec.PlaceIndex = static_cast<int16_t>(DefaultPlaceIndex(placeNames));
  if (!ProgramFileExists(kSettingsFileName)) return out;

  std::string bytes;
  try {
    bytes = ReadWholeFile(ProgramFile(kSettingsFileName), kSettingsFileCap);
  } catch (const std::exception& e) {
    out.Messages.push_back(kSettingsPrefix + e.what() +
                           "; נקבעו הגדרות ברירת המחדל");
    return out;
  }
  return DecodeSettingsFile(bytes, placeNames);
}

TSettingsLoad DecodeSettingsFile(std::string_view bytes, const std::vector<std::string>& placeNames) {
  const int placeCount = static_cast<int>(placeNames.size());
  TSettingsLoad out;
  out.Rec.PlaceIndex = static_cast<int16_t>(DefaultPlaceIndex(placeNames));
  const std::string prefix = kSettingsPrefix;
  if (bytes.size() < kSettingsRecSize) {
    out.Messages.push_back(prefix + "הקובץ קצר מ-" + ByteSizeText(kSettingsRecSize) +
                           "; נקבעו הגדרות ברירת המחדל");
    return out;
  }
  TSettingsRec rec = DecodeSettingsRec(reinterpret_cast<const unsigned char*>(bytes.data()));
  // Every field reset is told, with the value found and the one used instead, in one message.
  std::vector<std::string> resets;
  if (rec.Margin > 9) {
    resets.push_back("טווח הביטחון " + std::to_string(rec.Margin) + " אינו בין 0 ל-9; נקבע 0");
    rec.Margin = 0;
  }
  if (rec.Zoom != 100 && rec.Zoom != 125 && rec.Zoom != 150 && rec.Zoom != 200) {
    resets.push_back("הגדלת המסך " + std::to_string(rec.Zoom) + " אינה 100, 125, 150 או 200; נקבע 100");
    rec.Zoom = 100;
  }
  if (rec.PlaceIndex < 0 || rec.PlaceIndex >= placeCount) {
    const int fallback = DefaultPlaceIndex(placeNames);
    if (rec.PlaceIndex != -1)  // -1 is what a save with no place selected writes
      resets.push_back("מספר העיר " + Isolated(std::to_string(rec.PlaceIndex)) + " אינו ברשימת הערים; " +
                       (fallback < 0 ? std::string("לא נבחרה עיר")
                                     : "נבחרה העיר " + QuotedName(PrintableText(placeNames[fallback]))));
    rec.PlaceIndex = static_cast<int16_t>(fallback);
  }
  if (resets.size() == 1) {
    out.Messages.push_back(prefix + resets.front());
  } else if (!resets.empty()) {
    std::string list = prefix + "ערכים שגויים הוחלפו בברירת המחדל:";
    for (const std::string& line : resets) list += "\n• " + line;
    out.Messages.push_back(list);
  }
  out.Found = true;
  out.Rec = rec;
  return out;
}

void WriteSettingsFile(const TSettingsRec& rec) {
  TSettingsBytes b = EncodeSettingsRec(rec);
  WriteFileAtomically(ProgramFile(kSettingsFileName).string(), std::string(b.begin(), b.end()));
}

void MoveSavedPlace(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  if (!ProgramFileExists(kSettingsFileName)) return;
  const std::string path = ProgramFile(kSettingsFileName).string();
  std::string bytes = ReadWholeFile(path, kSettingsFileCap);
  if (bytes.size() < kSettingsRecSize) return;
  TSettingsRec rec = DecodeSettingsRec(reinterpret_cast<const unsigned char*>(bytes.data()));
  const int16_t index = rec.PlaceIndex;
  if (index < 0 || static_cast<size_t>(index) >= before.size()) return;
  const auto same = std::find(after.begin(), after.end(), before[static_cast<size_t>(index)]);
  const int moved = same != after.end() ? static_cast<int>(same - after.begin()) : DefaultPlaceIndex(after);
  if (moved == index) return;
  rec.PlaceIndex = static_cast<int16_t>(moved);
  const TSettingsBytes b = EncodeSettingsRec(rec);
  // Whatever follows the record stays.
  WriteFileAtomically(path, std::string(b.begin(), b.end()) + bytes.substr(kSettingsRecSize));
}

}  // namespace tov
