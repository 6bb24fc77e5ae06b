#include "app/core/settings_file.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/program_files.h"

namespace tov {

// The record is read from the front; a file far larger is not a settings file.
constexpr size_t kSettingsFileCap = 64 * 1024;
constexpr const char* kSettingsPrefix = "קובץ ההגדרות Tovanor.Def: ";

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

int DefaultPlaceIndex(int placeCount) {
  if (placeCount > 37) return 37;
  return placeCount > 0 ? 0 : -1;
}

TSettingsLoad ReadSettingsFile(int placeCount) {
  TSettingsLoad out;
  out.Rec.PlaceIndex = static_cast<int16_t>(DefaultPlaceIndex(placeCount));
  if (!ProgramFileExists(kSettingsFileName)) return out;

  std::string bytes;
  try {
    bytes = ReadWholeFile(ProgramFile(kSettingsFileName), kSettingsFileCap);
  } catch (const std::exception& e) {
    out.Messages.push_back(std::string(kSettingsPrefix) + e.what() +
                           "; נקבעו הגדרות ברירת המחדל");
    return out;
  }
  return DecodeSettingsFile(bytes, placeCount);
}

TSettingsLoad DecodeSettingsFile(std::string_view bytes, int placeCount) {
  TSettingsLoad out;
  out.Rec.PlaceIndex = static_cast<int16_t>(DefaultPlaceIndex(placeCount));
  const std::string prefix = kSettingsPrefix;
  if (bytes.size() < kSettingsRecSize) {
    out.Messages.push_back(prefix + "הקובץ קצר מ-" + std::to_string(kSettingsRecSize) +
                           " בתים; נקבעו הגדרות ברירת המחדל");
    return out;
  }
  TSettingsRec rec = DecodeSettingsRec(reinterpret_cast<const unsigned char*>(bytes.data()));
  if (rec.Margin > 9) {
    out.Messages.push_back(prefix + "טווח הביטחון " + std::to_string(rec.Margin) +
                           " אינו בין 0 ל-9; נקבע 0");
    rec.Margin = 0;
  }
  if (rec.Zoom != 100 && rec.Zoom != 125 && rec.Zoom != 150 && rec.Zoom != 200) {
    out.Messages.push_back(prefix + "הגדלת המסך " + std::to_string(rec.Zoom) +
                           " אינה 100, 125, 150 או 200; נקבע 100");
    rec.Zoom = 100;
  }
  if (rec.PlaceIndex < 0 || rec.PlaceIndex >= placeCount) {
    if (rec.PlaceIndex != -1)  // -1 is what a save with no place selected writes
      out.Messages.push_back(prefix + "מספר העיר " + std::to_string(rec.PlaceIndex) +
                           " אינו ברשימת הערים; נבחרה עיר ברירת המחדל");
    rec.PlaceIndex = static_cast<int16_t>(DefaultPlaceIndex(placeCount));
  }
  out.Found = true;
  out.Rec = rec;
  return out;
}

void WriteSettingsFile(const TSettingsRec& rec) {
  TSettingsBytes b = EncodeSettingsRec(rec);
  WriteFileAtomically(ProgramFile(kSettingsFileName).string(), std::string(b.begin(), b.end()));
}

}  // namespace tov
