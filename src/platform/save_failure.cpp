#include "platform/save_failure.h"

#include <cerrno>
#include <cstring>

#include "platform/text.h"

namespace tov {
namespace {

// What a failed save of a file means to the user, and what to do about it.
struct SaveFailure {
  int err;
  const char* what;
  const char* todo;
};
constexpr SaveFailure kSaveFailures[] = {
    {ENOENT, "התיקייה אינה קיימת", "יש לבחור תיקייה קיימת"},
    {ENOTDIR, "חלק מהנתיב אינו תיקייה", "יש לבחור תיקייה אחרת"},
    {EACCES, "אין הרשאה לכתוב בתיקייה", "יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
    {EPERM, "אין הרשאה לכתוב בתיקייה", "יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
    {EROFS, "הכונן מוגן מפני כתיבה", "יש לשמור בכונן אחר"},
    {ENOSPC, "אין מקום פנוי בכונן", "יש לפנות מקום או לשמור בכונן אחר"},
    {EDQUOT, "נגמרה המכסה בכונן", "יש לפנות מקום או לשמור בכונן אחר"},
    {EISDIR, "בשם זה יש תיקייה", "יש לבחור שם אחר"},
    {ENAMETOOLONG, "השם ארוך מדי", "יש לבחור שם קצר יותר"},
    {EFBIG, "הקובץ גדול מדי לכונן זה", "יש לשמור בכונן אחר"},
    // The device gone (a disk taken out, a network drive lost) or failing.
    {EIO, "הכונן אינו זמין, ייתכן שנותק", "יש לחבר אותו שוב או לשמור בכונן אחר"},
    {ENODEV, "הכונן אינו זמין, ייתכן שנותק", "יש לחבר אותו שוב או לשמור בכונן אחר"},
    {ENXIO, "הכונן אינו זמין, ייתכן שנותק", "יש לחבר אותו שוב או לשמור בכונן אחר"},
};

std::string CannotSaveFile(const std::string& path) { return "לא ניתן לשמור את הקובץ " + QuotedName(path); }

}  // namespace

std::string CannotSaveText(const std::string& path, int err) {
  const SaveFailure* known = nullptr;
  for (const SaveFailure& f : kSaveFailures)
    if (f.err == err) known = &f;
  if (known == nullptr) return CannotSaveText(path, std::strerror(err));
  return CannotSaveBecause(path, std::string(known->what) + ". " + known->todo + " (" + std::strerror(err) + ")");
}

std::string CannotSaveText(const std::string& path, std::string_view libraryWords) {
  return CannotSaveFile(path) + ". יש לנסות שוב או לשמור בתיקייה אחרת (" + std::string(libraryWords) + ")";
}

std::string CannotSaveWholeText(const std::string& path) {
  return CannotSaveBecause(path, "הקובץ לא נכתב בשלמותו. יש לנסות שוב או לשמור בכונן אחר");
}

bool IsWriteFailure(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EIO:
    case ENODEV:
    case ENXIO: return true;
    default: return false;
  }
}

std::string CannotSaveBecause(const std::string& path, std::string_view reason) {
  return CannotSaveFile(path) + ": " + std::string(reason);
}

}  // namespace tov
