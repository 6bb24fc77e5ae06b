#include "app/core/startup_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <jpeglib.h>

#include "app/resources/resources.h"
#include "platform/file_io.h"
#include "platform/text.h"
#include "support/dead_process.h"
#include "support/killed_saves.h"
#include "support/program_folder_fixture.h"

namespace tov {
namespace {

using StartupFilesTest = ProgramFolderTest;

std::pair<int, int> JpegSize(const std::string& bytes) {
  jpeg_decompress_struct c;
  jpeg_error_mgr e;
  c.err = jpeg_std_error(&e);
  jpeg_create_decompress(&c);
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&c, TRUE);
  std::pair<int, int> size{static_cast<int>(c.image_width), static_cast<int>(c.image_height)};
  jpeg_destroy_decompress(&c);
  return size;
}

TEST_F(StartupFilesTest, FirstStartWritesThreeFilesSecondWritesNothing) {
  TStartupFiles first = PrepareProgramFiles();
  EXPECT_TRUE(first.Messages.empty());
  EXPECT_FALSE(first.ShowAllPlaces);
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "Tovanor.JPG", "TovanorA.JPG"}));
  EXPECT_EQ(first.Places, DefaultPlaces());
  EXPECT_TRUE(Read(In("Cities.Dat")) ==
              Read(TOV_SOURCE_DIR "/tests/zmanim/data/builtin_places.dat"));
  EXPECT_EQ(JpegSize(Read(In("Tovanor.JPG"))), std::make_pair(1024, 724));
  EXPECT_EQ(JpegSize(Read(In("TovanorA.JPG"))), std::make_pair(1697, 1200));
  EXPECT_EQ(Read(In("Tovanor.JPG")), std::string(WeekBackgroundJpeg()));

  auto before = Snapshot();
  TStartupFiles second = PrepareProgramFiles();
  EXPECT_TRUE(second.Messages.empty());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(second.Places.size(), 92u);
}

// A save killed half-way left its temporary file: the next start removes it.
TEST_F(StartupFilesTest, LeftoverOfAKilledSaveIsRemoved) {
  const pid_t dead = EndedProcessId();
  const std::string leftover = ".~tov" + std::to_string(dead) + "-3.tmp";
  Write(leftover, std::string(1000, 'x'));
  PrepareProgramFiles();
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "Tovanor.JPG", "TovanorA.JPG"}));
}

// A save killed half-way in the user's folder: the next start removes what it left there.
TEST_F(StartupFilesTest, LeftoverOfAKilledSaveElsewhereIsRemoved) {
  PrepareProgramFiles();
  const std::filesystem::path user = In("user");
  std::filesystem::create_directories(user);
  KillChild(StartSaveUntilStop([&](const std::function<void()>& stop) {
    TemporaryFile temp((user / "all places.xls").string(), TemporaryFile::Naming::Named);
    stop();
  }));
  ASSERT_EQ(FilesIn(user), 1u);

  PrepareProgramFiles();
  EXPECT_EQ(FilesIn(user), 0u);
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "Tovanor.JPG", "TovanorA.JPG", "user"}));
}

TEST_F(StartupFilesTest, UsersOwnPicturesAndMarkerInAnyCase) {
  Write("tovanor.jpg", "my own picture");
  Write("TOVANORA.jpg", "my own cover");
  Write("allcity.TXT", "");
  TStartupFiles got = PrepareProgramFiles();
  EXPECT_TRUE(got.ShowAllPlaces);
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "TOVANORA.jpg", "allcity.TXT",
                                               "tovanor.jpg"}));
  EXPECT_EQ(Read(In("tovanor.jpg")), "my own picture");
  EXPECT_EQ(Read(In("TOVANORA.jpg")), "my own cover");
}

// A data folder that cannot be made is one message, which names it and says
// what to do; the program goes on with the built-in places.
TEST_F(StartupFilesTest, AFolderThatCannotBeMadeIsOneMessage) {
  Write("a file", "x");
  const std::filesystem::path folder = In("a file") / "data" / "tovanor";
  SetProgramFolder(folder);
  TStartupFiles got = PrepareProgramFiles();
  EXPECT_EQ(got.Places, DefaultPlaces());
  ASSERT_EQ(got.Messages.size(), 1u);
  const std::string& m = got.Messages[0];
  for (const std::string& said : {"לא ניתן ליצור את תיקיית הנתונים של התוכנה " + QuotedName(folder.string()),
                                  std::string("חלק מהנתיב הוא קובץ ולא תיקייה"), Isolated("XDG_DATA_HOME"),
                                  "עותק נייד: להניח קובץ " + Isolated("Cities.Dat")})
    EXPECT_NE(m.find(said), std::string::npos) << m;
  EXPECT_EQ(m.find("יש לבחור תיקייה אחרת"), std::string::npos) << m;
  EXPECT_EQ(Files(), std::vector<std::string>{"a file"});
}

TEST_F(StartupFilesTest, FailuresBecomeMessagesAndPlacesStayUsable) {
  TStartupFiles got;
  // A folder that cannot be written.
  if (geteuid() != 0) {  // root writes anywhere
    std::filesystem::create_directory(In("read-only"));
    std::filesystem::permissions(In("read-only"), std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
    SetProgramFolder(In("read-only"));
    got = PrepareProgramFiles();
    std::filesystem::permissions(In("read-only"), std::filesystem::perms::owner_all);
    std::filesystem::remove(In("read-only"));
    EXPECT_EQ(got.Places, DefaultPlaces());
    ASSERT_EQ(got.Messages.size(), 1u);
    EXPECT_NE(got.Messages[0].find("לא ניתן לכתוב בתיקיית הנתונים"), std::string::npos) << got.Messages[0];
  }

  // A pack that is not loaded leaves the cover picture for the next start.
  SetProgramFolder(folder_);
  got = PrepareProgramFiles(TJkfStoredPack{});
  EXPECT_TRUE(got.Messages.empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "Tovanor.JPG"}));

  // A folder that is missing is made at the first start.
  SetProgramFolder(In("new") / "folder");
  got = PrepareProgramFiles();
  EXPECT_TRUE(got.Messages.empty());
  EXPECT_TRUE(std::filesystem::exists(In("new") / "folder" / "Cities.Dat"));
}

class RecordingOpener : public FileOpener {
public:
  bool Open(const std::filesystem::path& file) override {
    opened.push_back(file);
    return true;
  }
  std::vector<std::filesystem::path> opened;
};

TEST_F(StartupFilesTest, TermsOfUseWrittenAnewAndOpenedEachTime) {
  RecordingOpener opener;
  ASSERT_TRUE(ShowTermsOfUse(ProgramPack(), opener));
  const std::filesystem::path file = In("הסכם שימוש.PDF");
  std::string pdf = Read(file);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  Write("הסכם שימוש.PDF", "stale");
  ASSERT_TRUE(ShowTermsOfUse(ProgramPack(), opener));
  EXPECT_EQ(Read(file), pdf);
  EXPECT_EQ(opener.opened, (std::vector<std::filesystem::path>{file, file}));
  EXPECT_EQ(Files(), std::vector<std::string>{"הסכם שימוש.PDF"});

  TJkfStoredPack unloaded;
  EXPECT_FALSE(ShowTermsOfUse(unloaded, opener));
  EXPECT_EQ(opener.opened.size(), 2u);
}

// A copy of the program whose pack entries are damaged: told in Hebrew, with what to do; no
// file written, nothing opened, and the start goes on.
TEST_F(StartupFilesTest, ADamagedPackEntryIsToldWithWhatToDo) {
  std::string bytes(ProgramPackBytes());
  TJkfStream probe;
  probe.LoadFromBytes(bytes);
  for (const TJKFFileHeader& e : probe.ReadFileList()) bytes[e.DataOffset + e.StoredSize / 2] ^= 0x5A;
  TJkfStoredPack damaged;
  damaged.PackedFile.LoadFromBytes(bytes);
  const std::string why = ": הקבצים המובנים בעותק זה של התוכנה פגומים. יש להתקין את התוכנה מחדש (";

  const TStartupFiles got = PrepareProgramFiles(damaged);
  ASSERT_EQ(got.Messages.size(), 1u);
  EXPECT_EQ(got.Messages[0], "תמונת השער לא נכתבה" + why +
                                 Isolated("Error reading file, damaged entry: TovanorA.Jpg") + ")");
  EXPECT_EQ(got.Places, DefaultPlaces());
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "Tovanor.JPG"}));

  RecordingOpener opener;
  try {
    ShowTermsOfUse(damaged, opener);
    ADD_FAILURE() << "no error";
  } catch (const EJkfStreamException& e) {
    EXPECT_EQ(std::string(e.what()),
              "הסכם השימוש לא נכתב" + why + Isolated("Error reading file, damaged entry: TOU.PDF") + ")");
  }
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cities.Dat", "Tovanor.JPG"}));
}

// The real opener hands the path to xdg-open as one argument, without a shell:
// a stand-in xdg-open on PATH records what it got.
TEST_F(StartupFilesTest, XdgOpenerPassesThePathAsOneArgument) {
  const std::filesystem::path bin = In("bin");
  std::filesystem::create_directory(bin);
  const std::filesystem::path log = In("args.txt");
  Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + log.string() +
                            ".tmp\"\nmv \"" + log.string() + ".tmp\" \"" + log.string() + "\"\n");
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  std::string saved = oldPath ? oldPath : "";
  setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);

  const std::filesystem::path odd = In("a file; $(touch pwned) 'x'.PDF");
  XdgOpener opener;
  bool started = opener.Open(odd);
  setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(started);
  for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Read(log), "1|" + odd.string());
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(In("pwned")));
}

}  // namespace
}  // namespace tov
