#include "app/core/startup_files.h"

#include "app/core/places_file.h"
#include "app/resources/resources.h"
#include "platform/file_io.h"
#include "platform/leftover_temporaries.h"
#include "platform/program_files.h"
#include "platform/text.h"

namespace tov {
namespace {

// What the file is, then the save's own sentence, which names it and says what to do.
void Note(std::vector<std::string>& messages, const char* what, const std::exception& e) {
  messages.push_back(std::string(what) + ". " + e.what());
}

// What was not written because the pack is damaged, then why and what to do; the pack's own
// words last.
std::string DamagedPack(const char* what, const std::exception& e) {
  return std::string(what) + ": הקבצים המובנים בעותק זה של התוכנה פגומים. יש להתקין את התוכנה מחדש (" +
         Isolated(e.what()) + ")";
}

}  // namespace

TStartupFiles PrepareProgramFiles(const TJkfStoredPack& pack) {
  TStartupFiles out;
  // A folder that cannot hold the files is one message, not one per file: the
  // program goes on with the built-in places and writes nothing.
  if (std::string problem = PrepareProgramFolder(); !problem.empty()) {
    out.Places = DefaultPlaces();
    out.Messages.push_back(std::move(problem));
    return out;
  }
  if (!ProgramFolderNotice().empty()) out.Messages.push_back(ProgramFolderNotice());
  RemoveLeftoversOfEndedSaves(ProgramFolder().string());
  RecordTemporaryFoldersIn(ProgramFolder().string());
  try {
    WriteDefaultPlaces();
  } catch (const std::exception& e) {
    Note(out.Messages, "קובץ הערים לא נכתב", e);
  }
  TPlacesFileContent places = LoadPlaces();
  out.Places = std::move(places.Places);
  for (std::string& m : places.Messages) out.Messages.push_back(std::move(m));

  try {
    if (!ProgramFileExists(kWeekPictureFileName))
      WriteFileAtomically(ProgramFile(kWeekPictureFileName).string(),
                          std::string(WeekBackgroundJpeg()));
  } catch (const std::exception& e) {
    Note(out.Messages, "תמונת הרקע לא נכתבה", e);
  }
  try {
    if (!ProgramFileExists(kCoverPictureFileName))
      pack.ExtractFile(kCoverPictureEntry, ProgramFile(kCoverPictureFileName));
  } catch (const EJkfStreamException& e) {
    out.Messages.push_back(DamagedPack("תמונת השער לא נכתבה", e));
  } catch (const std::exception& e) {
    Note(out.Messages, "תמונת השער לא נכתבה", e);
  }
  out.ShowAllPlaces = ProgramFileExists(kAllPlacesMarkerFileName);
  return out;
}

TStartupFiles PrepareProgramFiles() {
  try {
    return PrepareProgramFiles(ProgramPack());
  } catch (const std::exception& e) {  // the pack itself is unreadable
    TStartupFiles out = PrepareProgramFiles(TJkfStoredPack{});
    out.Messages.push_back(DamagedPack("תמונת השער והסכם השימוש אינם זמינים", e));
    return out;
  }
}

bool ShowTermsOfUse(const TJkfStoredPack& pack, FileOpener& opener) {
  std::filesystem::path file = ProgramFile(kTermsFileName);
  try {
    if (!pack.ExtractFile(kTermsEntry, file)) return false;
  } catch (const EJkfStreamException& e) {
    throw EJkfStreamException(DamagedPack("הסכם השימוש לא נכתב", e));
  }
  return opener.Open(file);
}

}  // namespace tov
