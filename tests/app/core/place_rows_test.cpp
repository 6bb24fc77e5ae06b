/*
 * Checks how places become editable text and back. FormatFixed writes a number with a fixed count
 * of decimals and a chosen separator; TryTextToFloat and TryTextToInt read a cell back. PlaceToRow
 * and RowToPlaceRec turn a place into ten cells and back. RowToPlaceRec and RowsToPlaces throw
 * PlaceRowError, carrying a row, a one-based column and a Hebrew message. A single row's
 * conversion reports row -1, and column -1 marks a value that parsed but is out of range.
 */
#include "app/core/place_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text.h"

namespace tov {
namespace {

TEST(FormatFixed, RoundsHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    char sep;
    const char* out;
  };
  // Ties round away from zero, so 0.125 gives 0.13 and -0.125 gives -0.13. 2.675 is held as a
  // double just under the tie and gives 2.67. A negative value that rounds to zero loses its sign,
  // and NaN and infinity print as NAN and INF.
  const Case cases[] = {
      {0.1, 2, '.', "0.10"},        {-11.5, 2, '.', "-11.50"},  {0.125, 2, '.', "0.13"},
      {-0.125, 2, '.', "-0.13"},    {2.675, 2, '.', "2.67"},    // stored just below the tie
      {31.778, 4, '.', "31.7780"},  {2, 0, '.', "2"},           {2.5, 0, '.', "3"},
      {9.999, 2, '.', "10.00"},     {-0.001, 2, '.', "0.00"},   {0, 2, ',', "0,00"},
      {34.9456, 4, ',', "34,9456"}, {-200, 2, '.', "-200.00"},  {1e20, 0, '.', "100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), 2, '.', "NAN"},
      {-std::numeric_limits<double>::infinity(), 2, '.', "-INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.sep), c.out);
  }
}

TEST(TextToNumber, ReadsWholeTextsOnly) {
  struct Case {
    const char* text;
    char sep;
    bool ok;
    double value;
  };
  // After surrounding spaces are dropped, the whole text must be one number in the given
  // separator. A leading or trailing separator and an exponent pass. The other separator, a lone
  // sign or separator, a value beyond double range, nan, inf, hexadecimal and non-ASCII digits
  // fail.
  const Case cases[] = {
      {"1.5", '.', true, 1.5},   {" 1.5 ", '.', true, 1.5}, {"-0.5", '.', true, -0.5},
      {"+2", '.', true, 2},      {".5", '.', true, 0.5},    {"5.", '.', true, 5},
      {"1e3", '.', true, 1000},  {"1,5", ',', true, 1.5},   {"-1.5E-1", '.', true, -0.15},
      {"1,5", '.', false, 0},    {"1.5", ',', false, 0},    {"abc", '.', false, 0},
      {"", '.', false, 0},       {" ", '.', false, 0},      {"-", '.', false, 0},
      {".", '.', false, 0},      {"1e", '.', false, 0},     {"1e400", '.', false, 0},
      {"nan", '.', false, 0},    {"inf", '.', false, 0},    {"1.2.3", '.', false, 0},
      {"1 2", '.', false, 0},    {"0x10", '.', false, 0},   {"٣", '.', false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at -99 shows that a failed read leaves the target unchanged.
    double v = -99;
    EXPECT_EQ(TryTextToFloat(c.text, c.sep, v), c.ok);
    EXPECT_DOUBLE_EQ(v, c.ok ? c.value : -99);
  }
  struct IntCase {
    const char* text;
    bool ok;
    int value;
  };
  // Integers take at most one sign and no fraction, so even "30.0" fails. A value too large for
  // int fails rather than wrapping.
  const IntCase ints[] = {{"30", true, 30},     {" 30 ", true, 30}, {"-1", true, -1},
                          {"+7", true, 7},      {"30.5", false, 0}, {"30.0", false, 0},
                          {"", false, 0},       {"++1", false, 0},  {"99999999999", false, 0},
                          {"3 0", false, 0},    {"+-5", false, 0},  {"-+5", false, 0}};
  for (const auto& c : ints) {
    SCOPED_TRACE(c.text);
    int v = -99;
    EXPECT_EQ(TryTextToInt(c.text, v), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : -99);
  }
}

TEST(PlaceRows, NewPlaceTexts) {
  const TPlaceRow row = PlaceToRow(NewPlaceRec(), '.');
  EXPECT_FALSE(row.UseElevation);
  EXPECT_EQ(row.Cells, (std::vector<std::string>{"0.10", "0.00", "-11.50", "-10.50", "30", "2",
                                                  "0.00", "0.0000", "0.0000", "מיקום חדש"}));
  // Saved unchanged, the new place is exactly the defaults.
  EXPECT_EQ(RowToPlaceRec(row, '.'), NewPlaceRec());
}

TEST(PlaceRows, BuiltInPlacesSurviveTheirTexts) {
  for (const TPlaceRec& place : DefaultPlaces()) {
    SCOPED_TRACE(place.Name);
    // Every built-in place must come back unchanged through both separators, so the decimals
    // written are enough for each stored value.
    for (char sep : {'.', ','}) EXPECT_EQ(RowToPlaceRec(PlaceToRow(place, sep), sep), place);
  }
  const TPlaceRow jerusalem = PlaceToRow(DefaultPlaces()[0], ',');
  EXPECT_TRUE(jerusalem.UseElevation);
  EXPECT_EQ(jerusalem.Cells, (std::vector<std::string>{"2,70", "0,25", "-11,50", "-10,50", "40",
                                                        "2", "810,00", "35,2350", "31,7780",
                                                        "ירושלים"}));
}

TEST(PlaceRows, BadRowsNameTheirColumn) {
  struct Case {
    const char* name;
    int column;
    std::string text;
    int faultColumn;
    std::string messagePart;
  };
  // Text that is not a number, or not a whole number where one is required, reports its column. A
  // number out of range reports column -1 and names the field only in the message. For column 5,
  // the candle minutes, 60 and -1 are both out of range.
  const Case cases[] = {
      {"candle fraction", 5, "30.5", 5, "\"הדלקת נרות\" הערך " + QuotedName("30.5") + " אינו מספר שלם"},
      {"candle range", 5, "60", -1, "הדלקת הנרות (" + Isolated("60") + ")"},
      {"candle negative", 5, "-1", -1, "הדלקת הנרות (" + Isolated("-1") + ")"},
      {"latitude letters", 9, "abc", 9, "\"קו רוחב\" הערך " + QuotedName("abc") + " אינו מספר"},
      {"latitude range", 9, "90", -1, "קו הרוחב"},
      {"longitude range", 8, "180.5", -1, "קו האורך"},
      {"time zone range", 6, "15", -1, "אזור הזמן"},
      {"elevation empty", 7, "", 7, "\"גובה במטרים\""},
      {"ridge letters", 1, "x", 1, "\"חסימת רכס ממזרח\""},
      {"name too long", 10, "אבגדהוזחטיכלמנסע", 10, "ארוך מ-15 תווים"},
      {"name not in code page", 10, "עיר ✓", 10, "\"שם העיר\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPlaceRow row = PlaceToRow(NewPlaceRec(), '.');
    row.Cells[static_cast<size_t>(c.column - 1)] = c.text;
    try {
      RowToPlaceRec(row, '.');
      ADD_FAILURE() << "accepted";
    } catch (const PlaceRowError& e) {
      EXPECT_EQ(e.Row(), -1);
      EXPECT_EQ(e.Column(), c.faultColumn);
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
  // Fifteen characters, an empty name and a short row's missing cells.
  TPlaceRow row = PlaceToRow(NewPlaceRec(), '.');
  // Fifteen characters is the longest name accepted, an empty name is accepted, and a row cut to
  // four cells throws.
  row.Cells[9] = "אבגדהוזחטיכלמנס";
  EXPECT_EQ(RowToPlaceRec(row, '.').Name, "אבגדהוזחטיכלמנס");
  row.Cells[9] = "";
  EXPECT_EQ(RowToPlaceRec(row, '.').Name, "");
  row.Cells.resize(4);
  EXPECT_THROW(RowToPlaceRec(row, '.'), PlaceRowError);
}

TEST(PlaceRows, ListConversionReportsTheFirstBadRow) {
  std::vector<TPlaceRow> rows(3, PlaceToRow(NewPlaceRec(), '.'));
  EXPECT_EQ(RowsToPlaces(rows, '.').size(), 3u);
  rows[2].Cells[4] = "30.5";
  // Rows are checked in order, so row index 1's latitude (cell 8, column 9) is reported before row
  // 2's candle cell. Row() stays zero-based while the message counts from one, as "שורה 2".
  rows[1].Cells[8] = "north";  // found first
  try {
    RowsToPlaces(rows, '.');
    ADD_FAILURE() << "accepted";
  } catch (const PlaceRowError& e) {
    EXPECT_EQ(e.Row(), 1);
    EXPECT_EQ(e.Column(), 9);
    EXPECT_EQ(std::string(e.what()).rfind("שורה 2: ", 0), 0u) << e.what();
  }
  try {
    // An empty list is refused, with no row to name.
    RowsToPlaces({}, '.');
    ADD_FAILURE() << "accepted";
  } catch (const PlaceRowError& e) {
    EXPECT_EQ(e.Row(), -1);
  }
}

}  // namespace
}  // namespace tov
