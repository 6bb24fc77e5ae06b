#include "app/core/places_file.h"

#include "platform/file_io.h"
#include "platform/program_files.h"
#include "platform/text.h"

namespace tov {

// The settings file keeps the place as a 16-bit index: more places could not be chosen.
constexpr size_t kPlacesFileCap = 32767 * kPlaceRecSize;

std::string EncodePlacesFile(const std::vector<TPlaceRec>& places) {
  std::string bytes;
  bytes.reserve(places.size() * kPlaceRecSize);
  for (const TPlaceRec& p : places) {
    TPlaceBytes b = EncodePlaceRec(p);
    bytes.append(b.begin(), b.end());
  }
  return bytes;
}

TPlacesFileContent DecodePlacesFile(std::string_view bytes) {
  // A damaged file may refuse thousands of records: they are told as one
  // message, with the first few named.
  constexpr size_t kNamed = 3;
  TPlacesFileContent out;
  const size_t count = bytes.size() / kPlaceRecSize;
  size_t refused = 0;
  std::string named;
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* record = reinterpret_cast<const unsigned char*>(bytes.data()) + i * kPlaceRecSize;
    std::string problem = PlaceRecordProblem(record);
    if (problem.empty()) {
      out.Places.push_back(DecodePlaceRec(record));
    } else if (++refused <= kNamed) {
      named += "\n" + std::to_string(i + 1) + ": " + problem;
    }
  }
  if (refused == 1)
    out.Messages.push_back("רשומה אחת בקובץ הערים לא נטענה:" + named);
  else if (refused > 1)
    out.Messages.push_back(std::to_string(refused) + " רשומות בקובץ הערים לא נטענו" +
                           (refused > kNamed ? ", ביניהן:" : ":") + named);
  if (size_t rest = bytes.size() % kPlaceRecSize; rest != 0)
    out.Messages.push_back("בסוף קובץ הערים " + Isolated(kPlacesFileName) + " יש קטע של " + ByteSizeText(rest) +
                           " שאינו רשומה שלמה; הוא לא נטען");
  return out;
}

void WritePlacesFile(const std::vector<TPlaceRec>& places) {
  WriteFileAtomically(ProgramFile(kPlacesFileName).string(), EncodePlacesFile(places));
}

bool WriteDefaultPlaces() {
  if (ProgramFileExists(kPlacesFileName)) return false;
  WritePlacesFile(DefaultPlaces());
  return true;
}

TPlacesFileContent LoadPlaces() {
  const std::string fallback = "; נטענה רשימת הערים המובנית";
  TPlacesFileContent content;
  try {
    content = DecodePlacesFile(ReadWholeFile(ProgramFile(kPlacesFileName), kPlacesFileCap));
  } catch (const std::exception& e) {
    return {DefaultPlaces(), {e.what() + fallback}};
  }
  std::vector<std::string>& messages = content.Messages;
  if (content.Places.empty()) {
    content.Places = DefaultPlaces();
    messages.push_back("בקובץ הערים " + Isolated(kPlacesFileName) + " אין אף עיר תקינה" +
                       fallback);
  }
  if (messages.size() > 1) {  // one box for the user, not one per problem
    std::string joined = messages.front();
    for (size_t i = 1; i < messages.size(); ++i) joined += "\n" + messages[i];
    messages = {joined};
  }
  return content;
}

}  // namespace tov
