#include "calendar/haftarot.h"

namespace tov {

void FindHaftara(const std::string& parasha, const std::string& label, THaftaraRec& rec) {
  // The great Sabbath reads the portion's own prophet.
  const std::string& key = (label.empty() || label == "שבת הגדול") ? parasha : label;
  for (const THaftaraRec& row : HaftarotTable()) {
    if (row.Key == key) {
      rec = row;
      return;
    }
  }
}

}  // namespace tov
