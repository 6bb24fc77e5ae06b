#include "webtimes/service_address.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "platform/text.h"
#include "support/program_folder_fixture.h"
#include "webtimes/web_times_error.h"

namespace tov {
namespace {

namespace fs = std::filesystem;

class ServiceAddressFile : public ProgramFolderTest {
protected:
  fs::path File() const { return In(kServiceAddressFileName); }
  void Put(const std::string& bytes) const { Write(kServiceAddressFileName, bytes); }
  std::string Content() const { return Read(File()); }
};

TEST(CheckServiceAddress, HttpsOrThisMachine) {
  struct Row { const char* in; const char* out; };  // out nullptr: refused
  const Row rows[] = {
      {"https://times.example", "https://times.example"},
      {"  https://times.example/zmanim/ \r\n", "https://times.example/zmanim"},
      {"https://times.example:8443//", "https://times.example:8443"},
      {"http://127.0.0.1:5000", "http://127.0.0.1:5000"},
      {"http://localhost:5000/", "http://localhost:5000"},
      {"", ""},
      {"   ", ""},
      {"http://times.example", nullptr},
      {"https://user:secret@times.example", nullptr},
      {"https://times.example/?a=1", nullptr},
      {"https://times.example/#top", nullptr},
      {"https://times.example/site#", nullptr},  // libcurl sees no fragment in a bare "#"
      {"https://times.example/site#/", nullptr},
      {"https://times.example/site?", nullptr},
      {"javascript:alert(1)", nullptr},
      {"file:///home/user", nullptr},
      {"https://times.example\nhttps://other.example", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    if (r.out != nullptr) {
      EXPECT_EQ(CheckServiceAddress(r.in), r.out);
    } else {
      EXPECT_THROW(CheckServiceAddress(r.in), WebTimesError);
    }
  }
  EXPECT_THROW(CheckServiceAddress("https://times.example/" + std::string(3000, 'a')), WebTimesError);
}

TEST_F(ServiceAddressFile, AGarbageFileIsToldInTextWithItsReason) {
  static constexpr char kGarbage[] = "\xFF\xFE garbage\0\x01more\n";
  Put(std::string(kGarbage, sizeof kGarbage - 1));
  const ServiceAddressLoad load = ReadServiceAddress(folder_);
  EXPECT_EQ(load.Address, "");
  EXPECT_EQ(U32ToUtf8(Utf8ToU32(load.Message)), load.Message) << load.Message;  // valid text only
  EXPECT_EQ(load.Message.find("garbage"), std::string::npos) << load.Message;
  EXPECT_EQ(load.Message,
            "כתובת אתר הזמנים השמורה לא נטענה מהקובץ " + Isolated(File().string()) +
                ": הכתובת מכילה את התו \u2068\"\u6720\"\u2069 במקום ה-1, ותו כזה אינו מותר בכתובת אינטרנט. "
                "בדוק את הכתובת. כתוב את הכתובת בשדה \"כתובת האתר\" שבחלון.");
}

// As editors save it: a UTF-8 byte-order mark first, or the whole file in UTF-16.
TEST_F(ServiceAddressFile, AByteOrderMarkIsRead) {
  struct Row { const char* name; std::string bytes; };
  const Row rows[] = {
      {"UTF-8", "\xEF\xBB\xBFhttps://t.ex/\r\n"},
      {"UTF-16, little end first", std::string("\xFF\xFEh\0t\0t\0p\0s\0:\0/\0/\0t\0.\0e\0x\0\r\0\n\0", 30)},
      {"UTF-16, big end first", std::string("\xFE\xFF\0h\0t\0t\0p\0s\0:\0/\0/\0t\0.\0e\0x", 26)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Put(r.bytes);
    const ServiceAddressLoad load = ReadServiceAddress(folder_);
    EXPECT_EQ(load.Message, "");
    EXPECT_EQ(load.Address, "https://t.ex");
  }
}

TEST_F(ServiceAddressFile, MissingFileMeansNoAddressAndNoMessage) {
  const ServiceAddressLoad load = ReadServiceAddress(folder_);
  EXPECT_EQ(load.Address, "");
  EXPECT_EQ(load.Message, "");
}

TEST_F(ServiceAddressFile, WrittenAndReadBack) {
  WriteServiceAddress(folder_, " https://times.example/ ");
  EXPECT_EQ(Content(), "https://times.example\n");
  EXPECT_EQ(ReadServiceAddress(folder_).Address, "https://times.example");

  WriteServiceAddress(folder_, "");  // the user clears it
  EXPECT_EQ(ReadServiceAddress(folder_).Address, "");
  EXPECT_EQ(ReadServiceAddress(folder_).Message, "");
}

TEST_F(ServiceAddressFile, ARefusedAddressLeavesTheFileAsItWas) {
  WriteServiceAddress(folder_, "https://times.example");
  EXPECT_THROW(WriteServiceAddress(folder_, "http://times.example"), WebTimesError);
  EXPECT_EQ(Content(), "https://times.example\n");
}

TEST_F(ServiceAddressFile, UnusableFilesGiveNoAddressAndAMessage) {
  struct Row {
    const char* name;
    std::function<void()> make;
  };
  const Row rows[] = {
      {"plain http elsewhere", [&] { Put("http://times.example\n"); }},
      {"not an address", [&] { Put("\xFF\xFE garbage"); }},
      {"larger than the cap",
       [&] { Put("https://times.example/" + std::string(kServiceAddressMaxBytes, 'a')); }},
      // Read at start-up: neither may hold the program nor pass for "no address".
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directory(File()); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fs::remove_all(File());
    r.make();
    const ServiceAddressLoad load = ReadServiceAddress(folder_);
    EXPECT_EQ(load.Address, "");
    EXPECT_NE(load.Message, "");
  }
}

}  // namespace
}  // namespace tov
