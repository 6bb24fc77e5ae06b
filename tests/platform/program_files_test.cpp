#include "platform/program_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST_F(ProgramFilesTest, ExecutableFolderWhenWritableElseDataFolder) {
  EXPECT_EQ(ChooseProgramFolder(folder_), folder_);

  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", In("data").c_str(), 1);
  std::filesystem::path chosen = ChooseProgramFolder(In("not-there"));
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(chosen, In("data") / "tovanor");
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST_F(ProgramFilesTest, ReadWholeFileErrors) {
  Write("a.bin", std::string("\0\1\2", 3));
  EXPECT_EQ(ReadWholeFile(In("a.bin")), std::string("\0\1\2", 3));
  EXPECT_THROW(ReadWholeFile(In("missing")), FileReadError);
  std::filesystem::create_directory(In("dir"));
  EXPECT_THROW(ReadWholeFile(In("dir")), FileReadError);
}

}  // namespace
}  // namespace tov
