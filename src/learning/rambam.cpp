#include "learning/rambam.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "learning/text_replace.h"

namespace tov {

namespace {

// Texts as stored, two spaces and the last row's trailing space included:
// the export code matches against them.
constexpr std::array<TRambamHil, kRambamHilchotCount> kRows = {{
    {"המדע", "הלכות יסודי התורה", 10},  // 0
    {"המדע", "הלכות דעות", 7},  // 1
    {"המדע", "הלכות תלמוד תורה", 7},  // 2
    {"המדע", "הלכות עבודה זרה וחוקות הגויים", 12},  // 3
    {"המדע", "הלכות תשובה", 10},  // 4
    {"האהבה", "הלכות קריאת שמע", 4},  // 5
    {"האהבה", "הלכות תפילה וברכת כהנים", 15},  // 6
    {"האהבה", "הלכות תפילין ומזוזה וספר תורה", 10},  // 7
    {"האהבה", "הלכות ציצית", 3},  // 8
    {"האהבה", "הלכות ברכות", 11},  // 9
    {"האהבה", "הלכות מילה", 3},  // 10
    {"", "סדר תפילות כל השנה  ימלוך עלינו", 1},  // 11
    {"", "נוסח ברכות התפילה וסידורן  אחת באמצע", 1},  // 12
    {"", "וזה נוסח כל הברכות האמצעיות  שוב אינו צריך", 1},  // 13
    {"", "נוסח הוידוי  אשיש בה", 1},  // 14
    {"זמנים", "הלכות שבת", 30},  // 15
    {"זמנים", "הלכות עירובין", 8},  // 16
    {"זמנים", "הלכות שביתת עשור", 3},  // 17
    {"זמנים", "הלכות שביתת יום טוב", 8},  // 18
    {"זמנים", "הלכות חמץ ומצה", 8},  // 19
    {"", "נוסח ההגדה", 1},  // 20
    {"זמנים", "הלכות שופר וסוכה ולולב", 8},  // 21
    {"זמנים", "הלכות שקלים", 4},  // 22
    {"זמנים", "הלכות קידוש החודש", 19},  // 23
    {"זמנים", "הלכות תעניות", 5},  // 24
    {"זמנים", "הלכות מגילה וחנוכה", 4},  // 25
    {"נשים", "הלכות אישות", 25},  // 26
    {"נשים", "הלכות גירושין", 13},  // 27
    {"נשים", "הלכות יבום וחליצה", 8},  // 28
    {"נשים", "הלכות נערה בתולה", 3},  // 29
    {"נשים", "הלכות סוטה", 4},  // 30
    {"קדושה", "הלכות איסורי ביאה", 22},  // 31
    {"קדושה", "הלכות מאכלות אסורות", 17},  // 32
    {"קדושה", "הלכות שחיטה", 14},  // 33
    {"הפלאה", "הלכות שבועות", 12},  // 34
    {"הפלאה", "הלכות נדרים", 13},  // 35
    {"הפלאה", "הלכות נזירות", 10},  // 36
    {"הפלאה", "הלכות ערכין וחרמין", 8},  // 37
    {"זרעים", "הלכות כלאים", 10},  // 38
    {"זרעים", "הלכות מתנות עניים", 10},  // 39
    {"זרעים", "הלכות תרומות", 15},  // 40
    {"זרעים", "הלכות מעשר", 14},  // 41
    {"זרעים", "הלכות מעשר שני ונטע רבעי", 11},  // 42
    {"זרעים", "הלכות ביכורים", 12},  // 43
    {"זרעים", "הלכות שמיטה ויובל", 13},  // 44
    {"עבודה", "הלכות בית הבחירה", 8},  // 45
    {"עבודה", "הלכות כלי המקדש והעובדים בו", 10},  // 46
    {"עבודה", "הלכות ביאת המקדש", 9},  // 47
    {"עבודה", "הלכות איסורי מזבח", 7},  // 48
    {"עבודה", "הלכות מעשה הקרבנות", 19},  // 49
    {"עבודה", "הלכות תמידין ומוספין", 10},  // 50
    {"עבודה", "הלכות פסולי המוקדשין", 19},  // 51
    {"עבודה", "הלכות עבודת יום הכיפורים", 5},  // 52
    {"עבודה", "הלכות מעילה", 8},  // 53
    {"קרבנות", "הלכות קרבן פסח", 10},  // 54
    {"קרבנות", "הלכות חגיגה", 3},  // 55
    {"קרבנות", "הלכות בכורות", 8},  // 56
    {"קרבנות", "הלכות שגגות", 15},  // 57
    {"קרבנות", "הלכות מחוסרי כפרה", 5},  // 58
    {"קרבנות", "הלכות תמורה", 4},  // 59
    {"טהרה", "הלכות טומאת מת", 25},  // 60
    {"טהרה", "הלכות פרה אדומה", 15},  // 61
    {"טהרה", "הלכות טומאת צרעת", 16},  // 62
    {"טהרה", "הלכות מטמאי משכב ומושב", 13},  // 63
    {"טהרה", "הלכות אבות הטומאות", 20},  // 64
    {"טהרה", "הלכות טומאת אוכלין", 16},  // 65
    {"טהרה", "הלכות כלים", 28},  // 66
    {"טהרה", "הלכות מקואות", 11},  // 67
    {"נזקים", "הלכות נזקי ממון", 14},  // 68
    {"נזקים", "הלכות גניבה", 9},  // 69
    {"נזקים", "הלכות גזילה ואבידה", 18},  // 70
    {"נזקים", "הלכות חובל ומזיק", 8},  // 71
    {"נזקים", "הלכות רוצח ושמירת הנפש", 13},  // 72
    {"קנין", "הלכות מכירה", 30},  // 73
    {"קנין", "הלכות זכייה ומתנה", 12},  // 74
    {"קנין", "הלכות שכנים", 14},  // 75
    {"קנין", "הלכות שלוחין ושותפין", 10},  // 76
    {"קנין", "הלכות עבדים", 9},  // 77
    {"משפטים", "הלכות שכירות", 13},  // 78
    {"משפטים", "הלכות שאלה ופקדון", 8},  // 79
    {"משפטים", "הלכות מלווה ולווה", 27},  // 80
    {"משפטים", "הלכות טוען ונטען", 16},  // 81
    {"משפטים", "הלכות נחלות", 11},  // 82
    {"שופטים", "הלכות סנהדרין", 26},  // 83
    {"שופטים", "הלכות עדות", 22},  // 84
    {"שופטים", "הלכות ממרים", 7},  // 85
    {"שופטים", "הלכות אבל", 14},  // 86
    {"שופטים", "הלכות מלכים ומלחמות", 12},  // 87
    {"", "אז וגו כל המצוות  מה אלקי ישראל", 1},  // 88
    {"", "כל אלו החכמים  בין ראשון בין אחרון", 1},  // 89
    {"", "דברים הללו  שנת החמה", 1},  // 90
    {"", "מצוות עשה אפג", 1},  // 91
    {"", "מצוות עשה פדקסו", 1},  // 92
    {"", "מצוות עשה קסזרמח", 1},  // 93
    {"", "מצוות לא תעשה אקכב", 1},  // 94
    {"", "מצוות לא תעשה קכגרמד", 1},  // 95
    {"", "מצוות לא תעשה רמהשסה", 1},  // 96
    {"", "וראיתי לחלק ספר המדע ספר נשים", 1},  // 97
    {"", "ספר קדושה ספר קרבנות", 1},  // 98
    {"", "ספר טהרה ספר שופטים ", 1},  // 99
}};

constexpr int SumChapters() {
  int total = 0;
  for (const TRambamHil& row : kRows) total += row.Chapters;
  return total;
}
static_assert(SumChapters() == RambamTotalChapters);

// Row of chapter index `index` (0..1016) and the 0-based chapter within it.
int RowOfChapter(int index, int& chapter_in_row) {
  int i = FloorMod(index, RambamTotalChapters);
  for (int row = 0; row < kRambamHilchotCount; ++row) {
    if (i < kRows[row].Chapters) {
      chapter_in_row = i;
      return row;
    }
    i -= kRows[row].Chapters;
  }
  throw std::logic_error("chapter index past the Rambam rows");
}

std::string SegmentText(const TRambamThreeSeg& seg) {
  return seg.Halachot + " פרקים " + ChapterNumeral(seg.FromChapter) + "–" +
         ChapterNumeral(seg.ToChapter);
}

// The three-chapter count takes the rows a chapter a slot, three slots a
// day, except where a change below reads some rows as another unit.
struct ThreeCountUnit {
  std::string_view halachot;  // as the texts name it
  int parts;                  // chapters, or parts, it is read in
  bool with_previous;         // read in the slot of the part before it, taking none of its own
};

struct ThreeCountChange {
  std::string_view first_row;  // halachot of the first row the unit stands for
  int rows;                    // consecutive rows it stands for
  ThreeCountUnit unit;
};

constexpr ThreeCountChange kThreeCountChanges[] = {
    // Four one-chapter days, but five parts here: the last is read on the
    // day the first chapters of Shabbat begin.
    {"סדר תפילות כל השנה  ימלוך עלינו", 4, {"סדר תפילות כל השנה", 5, false}},
    // Read together with the last chapter of Chametz uMatza.
    {"נוסח ההגדה", 1, {"נוסח ההגדה", 1, true}},
};

constexpr const ThreeCountChange* ChangeAt(int row) {
  for (const ThreeCountChange& change : kThreeCountChanges)
    if (change.first_row == kRows[row].Halachot) return &change;
  return nullptr;
}

// Calls `visit` with each unit of the three-chapter count, in reading order.
template <typename Visit>
constexpr void ForEachThreeCountUnit(Visit visit) {
  for (int row = 0; row < kRambamHilchotCount;) {
    if (const ThreeCountChange* change = ChangeAt(row)) {
      visit(change->unit);
      row += change->rows;
    } else {
      visit(ThreeCountUnit{kRows[row].Halachot, kRows[row].Chapters, false});
      ++row;
    }
  }
}

constexpr int ThreeCountSlots() {
  int slots = 0;
  ForEachThreeCountUnit([&slots](const ThreeCountUnit& unit) {
    if (!unit.with_previous) slots += unit.parts;
  });
  return slots;
}
// Three slots a day keep the round at 339 days.
static_assert(ThreeCountSlots() == 3 * RambamThreeRoundDays);

// One part of a unit; a slot is one part, or one part and the parts read
// with it.
struct ThreeCountPart {
  std::string_view halachot;
  int part;  // 1-based
};

struct ThreeCount {
  std::vector<ThreeCountPart> parts;  // in reading order
  std::vector<int> slot_start;        // index in `parts` of each slot's first part
};

const ThreeCount& TheThreeCount() {
  static const ThreeCount count = [] {
    ThreeCount c;
    ForEachThreeCountUnit([&c](const ThreeCountUnit& unit) {
      for (int part = 1; part <= unit.parts; ++part) {
        if (!unit.with_previous) c.slot_start.push_back(static_cast<int>(c.parts.size()));
        c.parts.push_back({unit.halachot, part});
      }
    });
    return c;
  }();
  return count;
}

// Segments of consecutive parts, one for each unit they touch.
TRambamThreeRec SegmentsOf(const ThreeCountPart* first, const ThreeCountPart* last) {
  TRambamThreeRec rec;
  TRambamThreeSeg* segs[] = {&rec.First, &rec.Second, &rec.Third};
  for (const ThreeCountPart* p = first; p != last; ++p) {
    if (rec.Kind > 0 && segs[rec.Kind - 1]->Halachot == p->halachot) {
      segs[rec.Kind - 1]->ToChapter = p->part;
      continue;
    }
    if (rec.Kind == 3)
      throw std::logic_error("three-chapter day touches more than three units, from \"" +
                             std::string(first->halachot) + "\" " +
                             std::to_string(first->part));
    *segs[rec.Kind++] = TRambamThreeSeg{std::string(p->halachot), p->part, p->part};
  }
  return rec;
}

}  // namespace

const std::array<TRambamHil, kRambamHilchotCount> RambamHilchot = kRows;

TRambamOneRec RambamChapterAt(int index) {
  int chapter = 0;
  const int row = RowOfChapter(index, chapter);
  return TRambamOneRec{kRows[row].Book, kRows[row].Halachot, chapter + 1};
}

TRambamOneRec GetRambamOne(TDateTime date) {
  return RambamChapterAt(FloorMod(SerialDay(date) - RambamOneEpoch, RambamTotalChapters));
}

TRambamThreeRec GetRambamThree(TDateTime date) {
  const ThreeCount& count = TheThreeCount();
  const int day = FloorMod(SerialDay(date) - RambamThreeEpoch, RambamThreeRoundDays);
  const size_t next = 3 * static_cast<size_t>(day) + 3;
  const int end = next < count.slot_start.size() ? count.slot_start[next]
                                                 : static_cast<int>(count.parts.size());
  return SegmentsOf(&count.parts[count.slot_start[3 * day]], count.parts.data() + end);
}

TLearnRec GetLearning(TDateTime date) {
  TLearnRec rec;
  rec.RambamOne = GetRambamOne(date);
  rec.RambamThree = GetRambamThree(date);
  return rec;
}

std::string RambamThreeText(const TRambamThreeRec& rec) {
  const TRambamThreeSeg& f = rec.First;
  if (rec.Kind == 1) {
    if (f.FromChapter == f.ToChapter)
      return "הַלְכוֹת " + f.Halachot + " פרק " + ChapterNumeral(f.FromChapter);
    return "הַלְכוֹת " + f.Halachot + " פרקים " + ChapterNumeral(f.FromChapter) + "–" +
           ChapterNumeral(f.ToChapter);
  }
  std::string text = SegmentText(f) + "; " + SegmentText(rec.Second);
  if (rec.Kind == 3) text += "; " + SegmentText(rec.Third);
  if (text.find("הלכות") == std::string::npos) {
    ReplaceAll(text, "פרקים א׳–א׳", "");
    ReplaceAll(text, ";", "");
    ReplaceAll(text, "א'", "");
  }
  return text;
}

}  // namespace tov
