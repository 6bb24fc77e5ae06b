#include "calendar/hdater.h"
#include "calendar/parshiot.h"

namespace tov {
namespace {

// Labels that outrank the new moon: the four portions, Chanukah, the great
// Sabbath, the Sabbath of return and the festivals.
const char* OwnLabel(int day, int month, int hyear) {
  const int adar = IsHebrewLeapYear(hyear) ? kAdarII : kAdar;  // the Adar of Purim
  // Shekalim: the Saturday on or before 1 Adar (the month before has 30 days).
  if ((month == adar - 1 && day >= 25) || (month == adar && day == 1)) return "שקלים";
  if (month == adar) {
    if (day >= 8 && day <= 13) return "זכור";  // before Purim (14 Adar is never a Saturday)
    if (day >= 18 && day <= 23) return "פרה";
    if (day >= 24) return "החודש";
  }
  if (month == kNisan && day == 1) return "החודש";  // on or before 1 Nisan

  const int chanukahEnd = HebrewMonthLength(hyear, kKislev) == 30 ? 2 : 3;  // in Tevet
  if (month == kKislev && day >= 25) return "שבת חנוכה";
  if (month == kTevet && day < chanukahEnd) return "שבת חנוכה";
  // Eight days hold two Saturdays only when the first day is one.
  if (month == kTevet && day == chanukahEnd) return "שבת חנוכה ב";

  if (month == kNisan && day >= 8 && day <= 14) return "שבת הגדול";  // the Saturday before 15 Nisan
  if (month == kTishrei && day >= 3 && day <= 9) return "שבת שובה";
  if (month == kNisan && day >= 16 && day <= 20) return "שבת חול המועד פסח";
  if (month == kNisan && day == 21) return "שביעי של פסח";
  if (month == kTishrei && day >= 16 && day <= 21) return "שבת חול המועד סוכות";
  if (month == kTishrei && day == 22) return "שמחת תורה";
  if (month == kTammuz && day >= 18 && day <= 24) return "אחרי י״ז בתמוז";
  return nullptr;
}

}  // namespace

std::string SpecialShabbatName(int day, int month, int hyear) {
  if (const char* own = OwnLabel(day, month, hyear)) return own;
  // From 17 Tammuz to the new year the readings of affliction and
  // consolation stand even on a new moon.
  if (month == kTammuz ? day >= 17 : month >= kAv) return {};
  if ((day == 30 || day == 1) && !(month == kTishrei && day == 1)) return "שבת ראש חודש";
  if (day == 29) return "שבת מחר חודש";
  return {};
}

}  // namespace tov
