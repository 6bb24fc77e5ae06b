#include "app/core/place_rows.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/text.h"

namespace tov {

const std::array<TPlaceColumn, 11> kPlaceColumns = {{
    {"התחשבות בגובה הערים בשקיעה", 180},
    {"חסימת רכס ממזרח", 105},
    {"חסימת אופק מקומי", 110},
    {"מעלת משיכיר", 90},
    {"מעלות משיכיר לחומרא", 170},
    {"הדלקת נרות", 80},
    {"איזור זמן", 80},
    {"גובה במטרים", 80},
    {"קו אורך", 60},
    {"קו רוחב", 60},
    {"שם העיר", 0},
}};

std::string FormatFixed(double value, int decimals, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // The exact decimal expansion, cut and rounded by hand: printf rounds exact ties
  // (0.125) to even, a table of times and offsets rounds them up.
  char buf[400];  // 309 integer digits at most, the point and 40 decimals
  const int n = std::snprintf(buf, sizeof buf, "%.40f", std::fabs(value));
  const std::string digits(buf, static_cast<size_t>(n));
  const size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<size_t>(decimals));
  if (digits[point + 1 + static_cast<size_t>(decimals)] >= '5') {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  const size_t whole = kept.size() - static_cast<size_t>(decimals);
  std::string out = kept.substr(0, whole);
  if (decimals > 0) out += decimalSeparator + kept.substr(whole);
  if (value < 0 && kept.find_first_not_of('0') != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TryTextToFloat(std::string_view text, char decimalSeparator, double& value) {
  text = TrimBlanks(text);
  std::string plain;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool mantissaDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, mantissaDigit = true) plain += text[i];
  if (i < text.size() && text[i] == decimalSeparator) {
    plain += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, mantissaDigit = true) plain += text[i];
  }
  if (!mantissaDigit) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    if (i == text.size() || !IsDigit(text[i])) return false;
    for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i];
  }
  if (i != text.size()) return false;
  double parsed = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

bool TryTextToInt(std::string_view text, int& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;  // "+-5" is no number
  }
  if (text.empty() || text.front() == '+') return false;
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

TPlaceRec NewPlaceRec() {
  TPlaceRec rec;
  rec.Name = "מיקום חדש";
  rec.TimeZone = 2;
  rec.CandleMinutes = 30;
  rec.MisheyakirAngle = -11.5;
  rec.RidgeOffset = 0.1;
  rec.StrictMisheyakirAngle = -10.5;
  rec.UseElevation = false;
  return rec;
}

TPlaceRow PlaceToRow(const TPlaceRec& p, char sep) {
  TPlaceRow row;
  row.UseElevation = p.UseElevation;
  row.Cells = {
      FormatFixed(p.RidgeOffset, 2, sep),
      FormatFixed(p.HorizonOffset, 2, sep),
      FormatFixed(p.MisheyakirAngle, 2, sep),
      FormatFixed(p.StrictMisheyakirAngle, 2, sep),
      std::to_string(p.CandleMinutes),
      FormatFixed(p.TimeZone, 0, sep),
      FormatFixed(p.Elevation, 2, sep),
      FormatFixed(p.Longitude, 4, sep),
      FormatFixed(p.Latitude, 4, sep),
      p.Name,
  };
  return row;
}

TPlaceRec RowToPlaceRec(const TPlaceRow& row, char sep) {
  auto cell = [&](int column) -> std::string_view {
    const size_t k = static_cast<size_t>(column - 1);
    return k < row.Cells.size() ? std::string_view(row.Cells[k]) : std::string_view();
  };
  auto fail = [](int column, const std::string& what) -> PlaceRowError {
    return PlaceRowError(-1, column,
                         std::string("בעמודה \"") + kPlaceColumns[static_cast<size_t>(column)].Caption +
                             "\" " + what);
  };
  auto number = [&](int column) {
    double v = 0;
    if (!TryTextToFloat(cell(column), sep, v))
      throw fail(column, "הערך " + QuotedName(cell(column)) + " אינו מספר");
    return v;
  };

  TPlaceRec rec;
  rec.UseElevation = row.UseElevation;
  rec.RidgeOffset = number(1);
  rec.HorizonOffset = number(2);
  rec.MisheyakirAngle = number(3);
  rec.StrictMisheyakirAngle = number(4);
  int candles = 0;
  if (!TryTextToInt(cell(kPlaceCandleColumn), candles))
    throw fail(kPlaceCandleColumn,
               "הערך " + QuotedName(cell(kPlaceCandleColumn)) + " אינו מספר שלם");
  rec.CandleMinutes = candles;
  rec.TimeZone = number(kPlaceTimeZoneColumn);
  rec.Elevation = number(7);
  rec.Longitude = number(8);
  rec.Latitude = number(9);

  const std::string name(cell(kPlaceNameColumn));
  if (!IsCp1255Representable(name))
    throw fail(kPlaceNameColumn, "השם " + QuotedName(name) + " מכיל תווים שאין להם מקום בקובץ הערים");
  if (Utf8Length(name) > kPlaceNameMax)
    throw fail(kPlaceNameColumn, "השם " + QuotedName(name) + " ארוך מ-" + std::to_string(kPlaceNameMax) + " תווים");
  rec.Name = name;

  const std::string problem = PlaceProblem(rec);
  if (!problem.empty()) throw PlaceRowError(-1, -1, problem);
  return rec;
}

std::vector<TPlaceRec> RowsToPlaces(const std::vector<TPlaceRow>& rows, char sep) {
  if (rows.empty()) throw PlaceRowError(-1, -1, "רשימת הערים ריקה; רשימה ריקה אינה נשמרת.");
  std::vector<TPlaceRec> places;
  places.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    try {
      places.push_back(RowToPlaceRec(rows[i], sep));
    } catch (const PlaceRowError& e) {
      throw PlaceRowError(static_cast<int>(i), e.Column(),
                          "שורה " + std::to_string(i + 1) + ": " + e.what());
    }
  }
  return places;
}

}  // namespace tov
