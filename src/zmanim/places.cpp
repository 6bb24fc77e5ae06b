#include "zmanim/places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/bytes.h"
#include "platform/text.h"

namespace tov {

// Name, latitude, longitude, elevation (m), candle minutes, horizon and ridge
// offsets (degrees); every place keeps Israel's standard time zone, 2.
constinit const std::array<TBuiltInPlace, 92> BuiltInPlaces = {{
    {"ירושלים", 31.778, 35.235, 810, 40, 0.25, 2.7},
    {"תל אביב", 32.085, 34.781, 5, 22, 0.05, 1.4},
    {"חיפה", 32.794, 34.989, 280, 30, 0.14, 2.2},
    {"חדרה", 32.444, 34.92, 15, 20, 0.06, 0.3},
    {"נתניה", 32.321, 34.853, 35, 20, 0.06, 0.3},
    {"אשדוד", 31.797, 34.658, 25, 22, 0.05, 1.2},
    {"אשקלון", 31.67, 34.57, 25, 20, 0.06, 0.1},
    {"באר שבע", 31.252, 34.791, 300, 20, 0.12, 2},
    {"אילת", 29.558, 34.951, 15, 20, 0.05, 0.1},
    {"צפת", 32.965, 35.496, 900, 20, 0.32, 3},
    {"טבריה", 32.795, 35.531, -200, 20, 0.35, 3.2},
    {"נוף הגליל", 32.699, 35.303, 500, 30, 0.22, 2},
    {"עפולה", 32.609, 35.289, 90, 20, 0.16, 2},
    {"רעננה", 32.184, 34.871, 50, 20, 0.05, 0.4},
    {"הרצליה", 32.165, 34.843, 35, 20, 0.05, 0.4},
    {"ראשון לציון", 31.97, 34.792, 30, 20, 0.06, 0.5},
    {"פתח תקווה", 32.092, 34.886, 60, 40, 0.08, 0.2},
    {"רחובות", 31.896, 34.811, 50, 22, 0.05, 0.4},
    {"בית שמש", 31.751, 34.988, 410, 40, 0.22, 2.5},
    {"מודיעין", 31.9, 35.012, 300, 30, 0.12, 2},
    {"בני ברק", 32.084, 34.828, 45, 22, 0.06, 0.5},
    {"רמת גן", 32.07, 34.824, 40, 22, 0.06, 0.3},
    {"חולון", 32.015, 34.79, 30, 22, 0.05, 2},
    {"בת ים", 32.023, 34.751, 20, 20, 0.04, 2},
    {"גבעתיים", 32.07, 34.81, 40, 22, 0.06, 0.3},
    {"כפר סבא", 32.179, 34.906, 55, 20, 0.06, 0.4},
    {"קריית אונו", 32.063, 34.856, 55, 30, 0.08, 0.5},
    {"ראש העין", 32.098, 34.956, 120, 20, 0.14, 1},
    {"אלעד", 32.0527, 34.9456, 80, 30, 0.14, 1.8},
    {"לוד", 31.952, 34.888, 75, 20, 0.1, 0.5},
    {"רמלה", 31.929, 34.866, 80, 20, 0.1, 0.5},
    {"יבנה", 31.877, 34.739, 25, 30, 0.04, 0.2},
    {"נס ציונה", 31.932, 34.8, 60, 30, 0.06, 0.4},
    {"באר יעקב", 31.938, 34.839, 75, 30, 0.06, 0.4},
    {"קריית גת", 31.61, 34.765, 150, 20, 0.14, 0.2},
    {"נתיבות", 31.417, 34.589, 180, 30, 0.05, 0.08},
    {"שדרות", 31.521, 34.596, 145, 20, 0.05, 0.1},
    {"קריית מלאכי", 31.73, 34.744, 100, 20, 0.1, 0.2},
    {"קרית ספר", 31.93, 35.04, 325, 30, 0.05, 2.2},
    {"דימונה", 31.07, 35.03, 600, 22, 0.24, 2.3},
    {"ירוחם", 30.987, 34.933, 550, 20, 0.16, 2.3},
    {"ערד", 31.258, 35.213, 600, 30, 0.26, 2.4},
    {"מצפה רמון", 30.609, 34.801, 860, 20, 0.18, 2.5},
    {"קריית שמונה", 33.21, 35.57, 150, 30, 0.26, 2.6},
    {"מטולה", 33.28, 35.58, 520, 30, 0.3, 2.8},
    {"נהריה", 33.008, 35.094, 20, 20, 0.06, 2},
    {"עכו", 32.927, 35.081, 15, 20, 0.06, 2},
    {"מעלות", 33.018, 35.269, 600, 30, 0.24, 2.6},
    {"כרמיאל", 32.917, 35.303, 270, 20, 0.22, 2.4},
    {"נשר", 32.77, 35.04, 230, 20, 0.14, 2.2},
    {"קריית אתא", 32.81, 35.11, 50, 30, 0.08, 2.1},
    {"קריית ביאליק", 32.83, 35.09, 35, 20, 0.06, 2.1},
    {"קריית מוצקין", 32.84, 35.07, 25, 30, 0.05, 2.1},
    {"יקנעם", 32.66, 35.11, 110, 30, 0.1, 2.2},
    {"בית שאן", 32.5, 35.5, -120, 20, 0.3, 2.9},
    {"גן יבנה", 31.783, 34.7, 20, 30, 0.05, 0.2},
    {"גדרה", 31.813, 34.782, 60, 30, 0.08, 0.3},
    {"יבנאל", 32.7, 35.57, -80, 20, 0.35, 3},
    {"רמת ישי", 32.7, 35.183, 100, 30, 0.1, 2.2},
    {"מגדל העמק", 32.67, 35.24, 250, 30, 0.14, 2.3},
    {"אור עקיבא", 32.51, 34.92, 10, 30, 0.04, 0.2},
    {"זכרון יעקב", 32.57, 34.95, 160, 30, 0.18, 2.1},
    {"פרדס חנה", 32.47, 34.97, 45, 20, 0.08, 0.2},
    {"גן נר", 32.53, 35.32, 280, 30, 0.16, 2.3},
    {"תל מונד", 32.26, 34.96, 60, 30, 0.06, 0.5},
    {"קדימה", 32.27, 34.92, 85, 30, 0.05, 2},
    {"בית אל", 31.94, 35.22, 850, 40, 0.3, 2.8},
    {"אלקנה", 32.12, 35.04, 210, 30, 0.12, 2.2},
    {"אריאל", 32.11, 35.19, 550, 30, 0.18, 2.4},
    {"עפרה", 31.97, 35.26, 850, 40, 0.28, 2.8},
    {"מעלה אדומים", 31.78, 35.3, 480, 20, 0.2, 2.5},
    {"ביתר עילית", 31.7, 35.12, 950, 40, 0.28, 2.7},
    {"קרית ארבע", 31.53, 35.11, 1000, 20, 0.32, 2.8},
    {"חברון", 31.532, 35.102, 930, 20, 0.32, 2.8},
    {"מעלות תרשיחא", 33.006, 35.276, 600, 30, 0.24, 2.5},
    {"יקנעם עילית", 32.652, 35.107, 130, 30, 0.18, 2.5},
    {"מודיעין עילית", 31.933, 35.046, 300, 30, 0.22, 2.5},
    {"תפרח", 31.378, 34.543, 140, 30, 0.14, 2.5},
    {"עמנואל", 32.161, 35.111, 540, 40, 0.26, 2.5},
    {"רמת בית שמש", 31.7096, 34.979, 360, 40, 0.22, 2.5},
    {"אופקים", 31.316, 34.621, 160, 30, 0.14, 2.5},
    {"בית שמש קריה", 31.746, 34.988, 250, 40, 0.2, 2.5},
    {"חריש", 32.459, 35.042, 145, 30, 0.15, 1},
    {"טלז סטון", 31.794, 35.113, 760, 20, 0.26, 2.5},
    {"כפר חבד", 31.996, 34.861, 43, 20, 0.06, 2.5},
    {"כפר חסידים", 32.74, 35.08, 110, 30, 0.16, 0.2},
    {"רכסים", 32.762, 35.107, 200, 30, 0.1, 0.2},
    {"מירון", 32.987, 35.441, 750, 30, 0.34, 2.5},
    {"תל השומר", 32.049, 34.843, 45, 20, 0.06, 0.4},
    {"שעלבים", 31.869, 34.989, 290, 20, 0.2, 2.5},
    {"חפץ חיים", 31.768, 34.76, 50, 20, 0.1, 0.2},
    {"עזה", 31.502, 34.467, 25, 22, 0.08, 0.1},
}};

namespace {

// Field offsets of the packed record.
constexpr size_t kOffName = 0;
constexpr size_t kOffLatitude = 16;
constexpr size_t kOffLongitude = 24;
constexpr size_t kOffElevation = 32;
constexpr size_t kOffTimeZone = 40;
constexpr size_t kOffCandle = 48;
constexpr size_t kOffMisheyakir = 52;
constexpr size_t kOffHorizon = 60;
constexpr size_t kOffRidge = 68;
constexpr size_t kOffStrict = 76;
constexpr size_t kOffUseElevation = 84;
static_assert(kOffUseElevation + 1 == kPlaceRecSize);

// A number as a message says it: in plain digits, at most six decimals; one
// too large for that in words.
std::string PlainNumber(double v) {
  if (std::isnan(v)) return "ערך שאינו מספר";
  if (std::fabs(v) >= 1e9) return v < 0 ? "מספר שלילי גדול מדי" : "מספר גדול מדי";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string text = buf;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (text == "0" || text == "-0") return v == 0 ? "0" : v < 0 ? "מספר שלילי קרוב מאוד ל-0" : "מספר קרוב מאוד ל-0";
  return Isolated(text);
}

}  // namespace

TPlaceBytes EncodePlaceRec(const TPlaceRec& rec) {
  TPlaceBytes b{};
  std::string name = Utf8ToCp1255(rec.Name);
  if (name.size() > kPlaceNameMax) name.resize(kPlaceNameMax);
  b[kOffName] = static_cast<unsigned char>(name.size());
  std::copy(name.begin(), name.end(), b.begin() + kOffName + 1);
  PutDoubleLE(&b[kOffLatitude], rec.Latitude);
  PutDoubleLE(&b[kOffLongitude], rec.Longitude);
  PutDoubleLE(&b[kOffElevation], rec.Elevation);
  PutDoubleLE(&b[kOffTimeZone], rec.TimeZone);
  PutLE<int32_t>(&b[kOffCandle], rec.CandleMinutes);
  PutDoubleLE(&b[kOffMisheyakir], rec.MisheyakirAngle);
  PutDoubleLE(&b[kOffHorizon], rec.HorizonOffset);
  PutDoubleLE(&b[kOffRidge], rec.RidgeOffset);
  PutDoubleLE(&b[kOffStrict], rec.StrictMisheyakirAngle);
  b[kOffUseElevation] = rec.UseElevation ? 1 : 0;
  return b;
}

namespace {

// The code page 1255 bytes of a record's name: a length byte above 15 counts as 15.
std::string_view NameBytes(const unsigned char* b) {
  return {reinterpret_cast<const char*>(b + kOffName + 1), std::min<size_t>(b[kOffName], kPlaceNameMax)};
}

}  // namespace

TPlaceRec DecodePlaceRec(const unsigned char* b) {
  TPlaceRec rec;
  rec.Name = Cp1255ToUtf8(NameBytes(b));
  rec.Latitude = GetDoubleLE(b + kOffLatitude);
  rec.Longitude = GetDoubleLE(b + kOffLongitude);
  rec.Elevation = GetDoubleLE(b + kOffElevation);
  rec.TimeZone = GetDoubleLE(b + kOffTimeZone);
  rec.CandleMinutes = GetLE<int32_t>(b + kOffCandle);
  rec.MisheyakirAngle = GetDoubleLE(b + kOffMisheyakir);
  rec.HorizonOffset = GetDoubleLE(b + kOffHorizon);
  rec.RidgeOffset = GetDoubleLE(b + kOffRidge);
  rec.StrictMisheyakirAngle = GetDoubleLE(b + kOffStrict);
  rec.UseElevation = b[kOffUseElevation] != 0;
  return rec;
}

namespace {

// Why the record cannot serve, naming the place by `shownName`.
std::string ProblemOf(const TPlaceRec& rec, std::string_view shownName) {
  // The sun computation divides by cos(latitude) and wraps longitudes; a time
  // zone or candle offset out of range makes every day's times unencodable; a
  // value that is not a number turns every time of the place into nonsense.
  struct Field {
    const char* what;
    bool feminine;  // the verb agrees with the field's noun
    double value;
    double lo, hi;
    bool open;  // the bounds themselves are refused
  };
  const Field fields[] = {
      {"קו הרוחב", false, rec.Latitude, -90, 90, true},
      {"קו האורך", false, rec.Longitude, -180, 180, false},
      {"אזור הזמן", false, rec.TimeZone, -12, 14, false},
      {"הגובה", false, rec.Elevation, -1000, 9000, false},
      {"זווית משיכיר", true, rec.MisheyakirAngle, -30, 0, false},
      {"זווית משיכיר לחומרא", true, rec.StrictMisheyakirAngle, -30, 0, false},
      {"תיקון האופק", false, rec.HorizonOffset, -10, 10, false},
      {"תיקון הרכס", false, rec.RidgeOffset, -10, 10, false},
  };
  std::string what;
  for (const Field& f : fields) {
    const bool inside = f.open ? (f.value > f.lo && f.value < f.hi)
                               : (f.value >= f.lo && f.value <= f.hi);  // false for NaN
    if (!inside) {
      what = std::string(f.what) + " (" + PlainNumber(f.value) + ") " + (f.feminine ? "אינה" : "אינו") +
             " מספר בין " + PlainNumber(f.lo) + " ל-" + PlainNumber(f.hi);
      break;
    }
  }
  if (what.empty() && (rec.CandleMinutes < 0 || rec.CandleMinutes > 59))
    what = "דקות הדלקת הנרות (" + Isolated(std::to_string(rec.CandleMinutes)) + ") אינן בין 0 ל-59";
  if (what.empty()) return what;
  return "נתוני המקום " + QuotedName(shownName) + " שגויים: " + what;
}

}  // namespace

std::string PlaceProblem(const TPlaceRec& rec) {
  // A name may come from a file, control characters and all.
  return ProblemOf(rec, PrintableText(rec.Name));
}

std::string PlaceRecordProblem(const unsigned char* bytes) {
  // The name's bytes themselves: decoded, a byte the code page lacks is only U+FFFD.
  return ProblemOf(DecodePlaceRec(bytes), PrintableCp1255Text(NameBytes(bytes)));
}

void CheckPlace(const TPlaceRec& rec) {
  std::string problem = PlaceProblem(rec);
  if (!problem.empty()) throw InvalidPlaceError(problem);
}

std::vector<TPlaceRec> DefaultPlaces() {
  std::vector<TPlaceRec> out;
  out.reserve(BuiltInPlaces.size());
  for (const TBuiltInPlace& row : BuiltInPlaces) {
    TPlaceRec rec;
    rec.Name = row.Name;
    rec.Latitude = row.Latitude;
    rec.Longitude = row.Longitude;
    rec.Elevation = row.Elevation;
    rec.TimeZone = row.TimeZone;
    rec.CandleMinutes = row.CandleMinutes;
    rec.MisheyakirAngle = kDefaultMisheyakirAngle;
    rec.HorizonOffset = row.HorizonOffset;
    rec.RidgeOffset = row.RidgeOffset;
    rec.StrictMisheyakirAngle = kDefaultStrictMisheyakirAngle;
    rec.UseElevation = true;
    out.push_back(std::move(rec));
  }
  return out;
}

}  // namespace tov
