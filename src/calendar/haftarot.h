#pragma once
// Prophetic readings (haftarot) of the Sabbath in the Land of Israel, in the
// Ashkenazi, Sephardi and Yemenite customs, keyed by the weekly portion or by
// the label of a special Sabbath.
#include <string>
#include <vector>

namespace tov {

struct THaftaraRec {
  std::string Key;  // portion (as in AParasha) or special-Sabbath label
  std::string AshkenaziOpening;
  std::string AshkenaziSource;
  std::string SephardiOpening;
  std::string SephardiSource;
  std::string YemeniteOpening;
  std::string YemeniteSource;
  std::string Special;  // name of the occasion, for the reader only
};

// Every key once.
const std::vector<THaftaraRec>& HaftarotTable();

// Copies the row of `label`, or of `parasha` when the label is empty or
// "שבת הגדול", into `rec`; leaves `rec` as it was when no row has the key.
void FindHaftara(const std::string& parasha, const std::string& label, THaftaraRec& rec);

}  // namespace tov
