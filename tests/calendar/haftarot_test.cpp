#include "calendar/haftarot.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "calendar/hdater.h"
#include "calendar/parshiot.h"
#include "platform/text.h"

namespace tov {
namespace {

THaftaraRec Find(const std::string& parasha, const std::string& label) {
  THaftaraRec rec;
  FindHaftara(parasha, label, rec);
  return rec;
}

const THaftaraRec* Row(const std::string& key) {
  for (const auto& row : HaftarotTable())
    if (row.Key == key) return &row;
  return nullptr;
}

// Every Saturday of the years the program covers finds a reading. The table
// has no row for the festival text "שבת חול המועד", but no Saturday needs it:
// those Saturdays always carry the label of the intermediate days of Pesach or
// Sukkot, and the seventh day of Pesach its own label. So no Saturday is left
// without a reading.
TEST(Haftarot, EverySaturdayOf5786To5885FindsAReading) {
  std::map<std::string, int> byKey;
  for (int sat = HebrewNewYearFixed(5786); sat < HebrewNewYearFixed(5886); ++sat) {
    if (FixedWeekday(sat) != kSaturday) continue;
    int hy, hm, hd;
    HebrewFromFixed(sat, hy, hm, hd);
    SCOPED_TRACE(testing::Message() << hd << '/' << hm << '/' << hy);
    const int16_t index = FindParashaIndex(SerialFromFixed(sat));
    ASSERT_GE(index, 0);
    const std::string& parasha = AParasha[index].Parasha;
    const std::string label = SpecialShabbatName(hd, hm, hy);
    const THaftaraRec rec = Find(parasha, label);
    ASSERT_FALSE(rec.Key.empty()) << parasha << " / " << label;
    ++byKey[rec.Key];
  }
  // Rows that no Saturday of the land reaches: "חקת" and "בלק" are never read
  // together there, and Shavuot never falls on a Saturday.
  for (const auto& row : HaftarotTable()) {
    if (row.Key == "חקת בלק" || row.Key == "שבועות") {
      EXPECT_EQ(byKey.count(row.Key), 0u) << row.Key;
    }
  }
  EXPECT_GT(byKey["שבת חנוכה ב"], 0);
  EXPECT_GT(byKey["שביעי של פסח"], 0);
  EXPECT_GT(byKey["מקץ"], 0);
  EXPECT_GT(byKey["ניצבים"], 0);
}

// Which row a Saturday reads, by hand from the lookup rule; the openings are
// those of the rows checked below.
TEST(Haftarot, LookupsByHand) {
  struct Case {
    const char* name;
    const char* parasha;
    const char* label;
    const char* key;
    const char* ashkenaziOpening;
  } cases[] = {
      {"Miketz after Chanukah reads its own prophet", "מקץ", "", "מקץ", "ויקץ שלמה"},
      {"Miketz in Chanukah", "מקץ", "שבת חנוכה", "שבת חנוכה", "רני ושמחי בת ציון"},
      {"second Saturday of Chanukah", "ויגש", "שבת חנוכה ב", "שבת חנוכה ב", "ויעש חירום"},
      {"the great Sabbath reads the portion's row", "צו", "שבת הגדול", "צו",
       "כה אמר ה׳ צבאות אלהי ישראל עלותיכם ספו"},
      {"eve of the new moon, whatever the portion", "בראשית", "שבת מחר חודש", "שבת מחר חודש",
       "ויאמר לו יהונתן מחר חודש..."},
      {"Nitzavim alone", "ניצבים", "", "ניצבים", "שוש אשיש בה׳"},
      {"Nitzavim of 2025", "נצבים", "", "נצבים", "שוש אשיש בה׳"},
      {"new year on a Saturday", "ראש השנה", "", "ראש השנה", "וחנה מתפללת על בן"},
      {"seventh day of Pesach", "שביעי של פסח", "שביעי של פסח", "שביעי של פסח", "וידבר דוד"},
      {"Shekalim on Mishpatim", "משפטים", "שקלים", "שקלים", "בן שבע שנים יהואש במלכו"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const THaftaraRec rec = Find(c.parasha, c.label);
    EXPECT_EQ(rec.Key, c.key);
    EXPECT_EQ(rec.AshkenaziOpening, c.ashkenaziOpening);
  }
  EXPECT_EQ(Find("מקץ", "").AshkenaziSource, "מלכים א׳ ג׳ ט״ו – ד׳ א׳");
  EXPECT_EQ(Find("ויגש", "שבת חנוכה ב").SephardiSource, "מלכים א׳ ז׳ מ׳ – נ׳");
  EXPECT_EQ(Find("שביעי של פסח", "שביעי של פסח").YemeniteSource, "שמואל ב׳ כ״ב א – נ״א");
  EXPECT_EQ(Find("האזינו", "שבת שובה").YemeniteSource, "הושע יד:ב-י");

  // No row: the caller's record stays as it was.
  THaftaraRec rec;
  rec.Key = "kept";
  FindHaftara("שבת חול המועד", "", rec);
  EXPECT_EQ(rec.Key, "kept");
  FindHaftara("", "", rec);
  EXPECT_EQ(rec.Key, "kept");
}

// The six texts of the three customs.
std::vector<std::string> Readings(const THaftaraRec& r) {
  return {r.AshkenaziOpening, r.AshkenaziSource, r.SephardiOpening,
          r.SephardiSource,   r.YemeniteOpening, r.YemeniteSource};
}

// The rows as they were given, word for word, except the Shekalim and Bereshit
// readings mended to the published calendars (next test).
TEST(Haftarot, TheRowsAsGivenWordForWord) {
  const std::vector<THaftaraRec> given = {
      {"בראשית", "כה אמר האל ה׳ בורא", "ישעיהו מ״ב ה – מ״ג י", "כה אמר האל ה׳ בורא",
       "ישעיהו מ״ב ה – כ״א", "הן עבדי אתמך בו", "ישעיהו מ״ב א – ט״ז", ""},
      {"שבת חנוכה", "רני ושמחי בת ציון", "זכריה ב׳ י״ד – ד׳ ז׳", "רני ושמחי בת ציון",
       "זכריה ב׳ י״ד – ד׳ ז׳", "ויקץ שלמה", "מלכים א׳ ג׳ ט״ו – ד׳ א׳", "שבת חנוכה"},
      {"שבת מחר חודש", "ויאמר לו יהונתן מחר חודש...", "שמואל א׳ כ׳ י״ח – מ״ב",
       "ויאמר לו יהונתן מחר חודש...", "שמואל א׳ כ׳ י״ח – מ״ב", "ויאמר לו יהונתן מחר חודש...",
       "שמואל א׳ כ׳ י״ח – מ״ב", "מחר חודש"},
      {"אחרי י״ז בתמוז", "דברי ירמיהו בן חלקיהו...", "ירמיהו א׳ א – ב׳ ג", "דברי ירמיהו בן חלקיהו...",
       "ירמיהו א׳ א – ב׳ ג", "דברי ירמיהו בן חלקיהו...", "ירמיהו א׳ א – ב׳ ג", "אחרי י״ז בתמוז"},
      {"שקלים", "בן שבע שנים יהואש במלכו", "מלכים ב׳ י״ב א – י״ז", "ויכרת יהוידע את הברית",
       "מלכים ב׳ י״א י״ז – י״ב י״ז", "בן שבע שנים יואש מלך", "מלכים ב׳ י״א ד – י״ב ט״ז", "שקלים"},
      {"זכור", "פקדתי את אשר עשה עמלק לישראל", "שמואל א׳ ט״ו ב – ל״ד", "פקדתי את אשר עשה עמלק לישראל",
       "שמואל א׳ ט״ו א – ל״ד", "פקדתי את אשר עשה עמלק לישראל", "שמואל א׳ ט״ו א – ל״ד", "זכור"},
      {"שבת ראש חודש", "כה אמר ה׳ השמים כסאי", "ישעיהו ס״ו א – כ״ד", "כה אמר ה׳ השמים כסאי",
       "ישעיהו ס״ו א – כ״ד", "כה אמר ה׳ השמים כסאי", "ישעיהו ס״ו א – כ״ד", "ראש חודש"},
      {"שבת חול המועד סוכות", "והיה ביום ההוא ביום בא גוג...", "יחזקאל לח:יח-לט:טז",
       "והיה ביום ההוא ביום בא גוג...", "יחזקאל לח:יח-לט:טז", "והיה ביום ההוא ביום בא גוג...",
       "יחזקאל לח:יח-לט:טז", "חול המועד סוכות"},
      {"ניצבים וילך", "שוש אשיש בה׳", "ישעיהו ס״א י – ס״ג ט׳", "שוש אשיש בה׳", "ישעיהו ס״א י – ס״ג ט׳",
       "שוש אשיש בה׳", "ישעיהו ס״א י – ס״ג ט׳", ""},
      {"שבת שובה", "שובה ישראל עד ה' אלהיך... (+ וה' נתן קולו לפני חילו...)",
       "הושע יד:ב-י; יואל ב:יא-כז", "שובה ישראל עד ה' אלהיך... (+ מי-אל כמוך...)",
       "הושע יד:ב-י; מיכה ז:יח-כ", "שובה ישראל עד ה' אלהיך", "הושע יד:ב-י", "שבת שובה"},
      {"ראש השנה", "וחנה מתפללת על בן", "שמואל א׳ א׳ א – ב׳ י׳", "וחנה מתפללת על בן",
       "שמואל א׳ א׳ א – ב׳ י׳", "וחנה מתפללת על בן", "שמואל א׳ א׳ א – ב׳ י׳", "ראש השנה"},
      {"מקץ", "ויקץ שלמה", "מלכים א׳ ג׳ ט״ו – ד׳ א׳", "ויקץ שלמה", "מלכים א׳ ג׳ ט״ו – ד׳ א׳", "ויקץ שלמה",
       "מלכים א׳ ג׳ ט״ו – ד׳ א׳", ""},
      {"שבת חנוכה ב", "ויעש חירום", "מלכים א׳ ז׳ מ׳ – נ׳", "ויעש חירום", "מלכים א׳ ז׳ מ׳ – נ׳", "ויעש חירום",
       "מלכים א׳ ז׳ מ׳ – נ׳", "שבת חנוכה ב"},
      {"שביעי של פסח", "וידבר דוד", "שמואל ב׳ כ״ב א – נ״א", "וידבר דוד", "שמואל ב׳ כ״ב א – נ״א", "וידבר דוד",
       "שמואל ב׳ כ״ב א – נ״א", "שביעי של פסח"},
  };
  for (const auto& g : given) {
    SCOPED_TRACE(g.Key);
    const THaftaraRec* row = Row(g.Key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Readings(*row), Readings(g));
    EXPECT_EQ(row->Special, g.Special);
  }
  for (const char* key : {"ניצבים", "נצבים"}) {
    SCOPED_TRACE(key);
    const THaftaraRec* row = Row(key);
    const THaftaraRec* joined = Row("ניצבים וילך");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Readings(*row), Readings(*joined));
  }
}

// References checked against published calendars of the readings (apart from
// the rows above, which only guard the table's text).
TEST(Haftarot, ReadingsCheckedAgainstPublishedCalendars) {
  const THaftaraRec* shekalim = Row("שקלים");
  const THaftaraRec* bereshit = Row("בראשית");
  ASSERT_NE(shekalim, nullptr);
  ASSERT_NE(bereshit, nullptr);
  // II Kings 12:1-17; the words are those of 12:1.
  EXPECT_EQ(shekalim->AshkenaziSource, "מלכים ב׳ י״ב א – י״ז");
  EXPECT_EQ(shekalim->AshkenaziOpening, "בן שבע שנים יהואש במלכו");
  // II Kings 11:17-12:17; the words are those of 11:17.
  EXPECT_EQ(shekalim->SephardiSource, "מלכים ב׳ י״א י״ז – י״ב י״ז");
  EXPECT_EQ(shekalim->SephardiOpening, "ויכרת יהוידע את הברית");
  // Kedoshim read alone: Ezekiel 22:1-19 for the Ashkenazim.
  const THaftaraRec* kedoshim = Row("קדושים");
  ASSERT_NE(kedoshim, nullptr);
  EXPECT_EQ(kedoshim->AshkenaziSource, "יחזקאל כ״ב א – י״ט");
  // Isaiah 42:5-21, with the Ashkenazi reading running on to 43:10.
  EXPECT_EQ(bereshit->SephardiSource, "ישעיהו מ״ב ה – כ״א");
  EXPECT_EQ(bereshit->AshkenaziSource, "ישעיהו מ״ב ה – מ״ג י");
}

TEST(Haftarot, KeysAreUniqueAndComplete) {
  std::set<std::string> keys;
  for (const auto& row : HaftarotTable()) {
    EXPECT_TRUE(keys.insert(row.Key).second) << "twice: " << row.Key;
    for (const std::string& text : Readings(row)) EXPECT_FALSE(text.empty()) << row.Key;
  }
  const char* const required[] = {
      "בראשית", "נח", "לך לך", "וירא", "חיי שרה", "תולדות", "ויצא", "וישלח", "וישב", "מקץ", "ויגש",
      "ויחי", "שמות", "וארא", "בא", "בשלח", "יתרו", "משפטים", "תרומה", "תצוה", "כי תשא", "אחרי מות",
      "קדושים", "אמור", "בהר", "בחוקותי", "שבת מחר חודש", "במדבר", "נשא", "בהעלותך", "שלח", "קרח",
      "חקת", "בלק", "פנחס", "אחרי י״ז בתמוז", "מטות", "מסעי", "דברים", "שקלים", "זכור", "פרה",
      "החודש", "שבת ראש חודש", "שבת חול המועד פסח", "שבת חול המועד סוכות", "ויקהל", "פקודי",
      "ויקהל פקודי", "תזריע מצורע", "אחרי מות קדושים", "בהר בחוקותי", "חקת בלק", "מטות מסעי",
      "ניצבים וילך", "וילך", "שבת שובה", "האזינו", "ראש השנה", "יום כיפור", "סוכות", "שמחת תורה",
      "פסח", "שבועות", "תזריע", "מצורע", "ויקרא", "צו", "שמיני", "ואתחנן", "עקב", "ראה", "שופטים",
      "כי תצא", "כי תבוא", "שבת חנוכה", "שבת חנוכה ב", "שביעי של פסח", "ניצבים", "נצבים"};
  EXPECT_EQ(std::size(required), keys.size());
  for (const char* key : required) EXPECT_TRUE(keys.count(key)) << key;
}

// A number in Hebrew letters, or -1 when the letters are not the usual form.
int HebrewNumber(const std::u32string& letters) {
  static const std::u32string kUnits = U"אבגדהוזחט", kTens = U"יכלמנסעפצ";
  int value = 0;
  for (char32_t c : letters) {
    if (auto u = kUnits.find(c); u != std::u32string::npos) value += static_cast<int>(u) + 1;
    else if (auto t = kTens.find(c); t != std::u32string::npos) value += 10 * (static_cast<int>(t) + 1);
    else return -1;
  }
  // Re-spell to reject anything but the canonical form (15 and 16 as טו, טז).
  std::u32string spelled;
  if (value == 15 || value == 16) spelled = value == 15 ? U"טו" : U"טז";
  else {
    if (value >= 10) spelled += kTens[value / 10 - 1];
    if (value % 10) spelled += kUnits[value % 10 - 1];
  }
  return spelled == letters ? value : -1;
}

// Reads "letters" with an optional geresh (one letter) or gershayim (before
// the last letter); chapters must carry the mark.
int Numeral(const std::u32string& token, bool markRequired) {
  std::u32string letters;
  bool marked = false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == U'׳' && i == token.size() - 1 && token.size() == 2) marked = true;
    else if (token[i] == U'״' && i == token.size() - 2 && token.size() >= 3) marked = true;
    else letters += token[i];
  }
  if (markRequired && !marked) return -1;
  if (!marked && letters.size() > 1) return -1;
  return HebrewNumber(letters);
}

std::vector<std::u32string> Split(const std::u32string& text, const std::u32string& sep) {
  std::vector<std::u32string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(sep, start)) != std::u32string::npos; start = at + sep.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// References name a book, chapters and verses that exist in it, and run
// forwards.
TEST(Haftarot, ReferencesAreWellFormed) {
  const std::map<std::u32string, int> chapters = {
      {U"יהושע", 24}, {U"שופטים", 21}, {U"שמואל א׳", 31}, {U"שמואל ב׳", 24}, {U"מלכים א׳", 22},
      {U"מלכים ב׳", 25}, {U"ישעיהו", 66}, {U"ירמיהו", 52}, {U"יחזקאל", 48}, {U"הושע", 14},
      {U"יואל", 4}, {U"עמוס", 9}, {U"עובדיה", 1}, {U"מיכה", 7}, {U"זכריה", 14}, {U"מלאכי", 3}};
  int checked = 0;
  for (const auto& row : HaftarotTable()) {
    for (const std::string* source : {&row.AshkenaziSource, &row.SephardiSource, &row.YemeniteSource}) {
      SCOPED_TRACE(row.Key + ": " + *source);
      if (source->find(':') != std::string::npos) continue;  // the short form "יחזקאל לח:יח-לט:טז"
      int book = 0;
      for (std::u32string range : Split(Utf8ToU32(*source), U"; ")) {
        // A range may name another book.
        for (const auto& [name, count] : chapters) {
          if (range.rfind(name + U" ", 0) == 0) book = count, range = range.substr(name.size() + 1);
        }
        ASSERT_GT(book, 0) << "unknown book";
        const auto ends = Split(range, U" – ");
        ASSERT_LE(ends.size(), 2u);
        const auto from = Split(ends[0], U" ");
        ASSERT_EQ(from.size(), 2u);
        const int c1 = Numeral(from[0], true), v1 = Numeral(from[1], false);
        int c2 = c1, v2 = v1;
        if (ends.size() == 2) {
          const auto to = Split(ends[1], U" ");
          ASSERT_LE(to.size(), 2u);
          if (to.size() == 2) c2 = Numeral(to[0], true);
          v2 = Numeral(to.back(), false);
          ASSERT_TRUE(c2 > c1 || (c2 == c1 && v2 > v1)) << "runs backwards";
        }
        ASSERT_GT(c1, 0);
        ASSERT_GT(v1, 0);
        ASSERT_GT(v2, 0);
        ASSERT_LE(c2, book);
        ++checked;
      }
    }
    // Opening words carry no vowel points or cantillation.
    for (const std::string* opening : {&row.AshkenaziOpening, &row.SephardiOpening, &row.YemeniteOpening}) {
      for (char32_t c : Utf8ToU32(*opening)) EXPECT_FALSE(c >= 0x591 && c <= 0x5C7) << row.Key;
    }
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace tov
