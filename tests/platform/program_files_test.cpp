#include "platform/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/file_io.h"
#include "platform/text.h"
#include "support/program_folder_fixture.h"

namespace tov {
namespace {

using ProgramFilesTest = ProgramFolderTest;

TEST_F(ProgramFilesTest, NamesMatchWithoutRegardToCase) {
  EXPECT_EQ(ProgramFolder(), folder_);
  EXPECT_EQ(ProgramFile("Tovanor.Jpg"), In("Tovanor.Jpg"));  // none there: the name as given
  EXPECT_FALSE(ProgramFileExists("Tovanor.Jpg"));

  Write("Tovanor.JPG", "x");
  EXPECT_EQ(ProgramFile("Tovanor.Jpg"), In("Tovanor.JPG"));
  EXPECT_EQ(ProgramFile("TOVANOR.jpg"), In("Tovanor.JPG"));
  EXPECT_TRUE(ProgramFileExists("tovanor.jpg"));
  EXPECT_FALSE(ProgramFileExists("TovanorA.jpg"));

  Write("tovanor.jpg", "y");  // an exact match wins over another case
  EXPECT_EQ(ProgramFile("tovanor.jpg"), In("tovanor.jpg"));
  EXPECT_EQ(ProgramFile("Tovanor.JPG"), In("Tovanor.JPG"));
  EXPECT_EQ(ProgramFile("TOVANOR.JPG"), In("Tovanor.JPG"));  // the smallest of the others

  Write("הסכם שימוש.pdf", "z");  // Hebrew letters compare exactly, Latin ones fold
  EXPECT_EQ(ProgramFile("הסכם שימוש.PDF"), In("הסכם שימוש.pdf"));
}

// The data folder, unless the executable's folder holds a places file (a
// portable copy kept on purpose) and can be written.
TEST_F(ProgramFilesTest, DataFolderUnlessAPortableCopy) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", In("data").c_str(), 1);
  std::filesystem::create_directory(In("exe"));
  const ProgramFolderChoice plain = ChooseProgramFolder(In("exe"));
  Write("exe/cities.dat", "");
  const ProgramFolderChoice portable = ChooseProgramFolder(In("exe"));
  const ProgramFolderChoice missing = ChooseProgramFolder(In("not-there"));
  std::filesystem::permissions(In("exe"), std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
  const ProgramFolderChoice readOnly = ChooseProgramFolder(In("exe"));
  std::filesystem::permissions(In("exe"), std::filesystem::perms::owner_all);
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(plain.Folder, In("data") / "tovanor");
  EXPECT_TRUE(std::filesystem::is_directory(plain.Folder));
  EXPECT_EQ(portable.Folder, In("exe"));
  EXPECT_EQ(missing.Folder, In("data") / "tovanor");
  for (const auto* c : {&plain, &portable, &missing}) EXPECT_EQ(c->Notice, "");
  if (geteuid() != 0) {  // root writes anywhere
    EXPECT_EQ(readOnly.Folder, In("data") / "tovanor");
    EXPECT_EQ(readOnly.Notice, "לא ניתן לכתוב בתיקיית התוכנה " + QuotedName(In("exe").string()) +
                                   "; הקבצים נשמרים בתיקייה " + QuotedName((In("data") / "tovanor").string()));
  }
}

// A places file beside the program that is no file: said once, and the data folder is used.
TEST_F(ProgramFilesTest, APortableMarkerThatIsNoFileIsTold) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", In("data").c_str(), 1);
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a broken link", [](const std::filesystem::path& p) { std::filesystem::create_symlink("gone", p); }},
      {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path exe = In(std::string("exe ") + c.name);
    std::filesystem::create_directory(exe);
    c.make(exe / "Cities.dat");
    const ProgramFolderChoice choice = ChooseProgramFolder(exe);
    EXPECT_EQ(choice.Folder, In("data") / "tovanor");
    EXPECT_EQ(choice.Notice, "קובץ הערים " + QuotedName((exe / "Cities.dat").string()) +
                                 " אינו קובץ רגיל אלא תיקייה או התקן; הקבצים נשמרים בתיקייה " +
                                 QuotedName((In("data") / "tovanor").string()));
  }
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

TEST_F(ProgramFilesTest, ReadWholeFileErrors) {
  Write("a.bin", std::string("\0\1\2", 3));
  EXPECT_EQ(ReadWholeFile(In("a.bin"), 3), std::string("\0\1\2", 3));
  struct Case {
    const char* name;
    std::filesystem::path path;
    size_t cap;
    std::string reason;  // after the file's name
  } cases[] = {
      {"missing", In("missing"), 100, std::string("הוא אינו קיים (") + std::strerror(ENOENT) + ")"},
      {"folder", folder_, 100, "זה אינו קובץ רגיל אלא תיקייה או התקן"},
      {"device", "/dev/zero", 100, "זה אינו קובץ רגיל אלא תיקייה או התקן"},
      {"fifo", In("fifo"), 100, "זה אינו קובץ רגיל אלא תיקייה או התקן"},
      {"larger than the cap", In("a.bin"), 2, "הוא גדול מ-2 בתים, ואינו הקובץ המבוקש"},
  };
  ASSERT_EQ(mkfifo(In("fifo").c_str(), 0600), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadWholeFile(c.path, c.cap);  // and no hang at the FIFO
      ADD_FAILURE() << "read";
    } catch (const FileReadError& e) {
      EXPECT_EQ(std::string(e.what()), "לא ניתן לקרוא את הקובץ " + QuotedName(c.path.string()) + ": " + c.reason);
    }
  }
}

}  // namespace
}  // namespace tov
