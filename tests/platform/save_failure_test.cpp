#include "platform/save_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/text.h"

namespace tov {
namespace {

// The reasons a save fails for the disk and not the program: each names the file, says why in
// Hebrew, what to do, and the system's words last; a reason not known still names the file.
TEST(CannotSaveText, SaysWhyAndWhatToDo) {
  const std::string file = "/media/usb/לוח.Xlsx";
  const std::string named = "לא ניתן לשמור את הקובץ " + QuotedName(file);
  struct Case {
    int err;
    const char* why;
  } cases[] = {
      {ENOSPC, ": אין מקום פנוי בכונן. יש לפנות מקום או לשמור בכונן אחר"},
      {EDQUOT, ": נגמרה המכסה בכונן. יש לפנות מקום או לשמור בכונן אחר"},
      {EROFS, ": הכונן מוגן מפני כתיבה. יש לשמור בכונן אחר"},
      {EACCES, ": אין הרשאה לכתוב בתיקייה. יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
      {EPERM, ": אין הרשאה לכתוב בתיקייה. יש לבחור תיקייה אחרת או לבדוק את ההרשאות"},
      // A disk taken out or a network drive lost while the file was written.
      {EIO, ": הכונן אינו זמין, ייתכן שנותק. יש לחבר אותו שוב או לשמור בכונן אחר"},
      {ENODEV, ": הכונן אינו זמין, ייתכן שנותק. יש לחבר אותו שוב או לשמור בכונן אחר"},
      {ENXIO, ": הכונן אינו זמין, ייתכן שנותק. יש לחבר אותו שוב או לשמור בכונן אחר"},
      {EBUSY, ". יש לנסות שוב או לשמור בתיקייה אחרת"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.err));
    EXPECT_EQ(CannotSaveText(file, c.err), named + c.why + " (" + std::strerror(c.err) + ")");
  }
  // A file that came out short where the system gave no reason: in Hebrew alone.
  EXPECT_EQ(CannotSaveWholeText(file), named + ": הקובץ לא נכתב בשלמותו. יש לנסות שוב או לשמור בכונן אחר");
}

}  // namespace
}  // namespace tov
