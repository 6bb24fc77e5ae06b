#include "webtimes/service_address.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

#include "webtimes/web_times_error.h"

namespace tov {
namespace {

namespace fs = std::filesystem;

class ServiceAddressFile : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("tov-address-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path File() const { return folder_ / kServiceAddressFileName; }
  void Put(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
  std::string Content() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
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
  struct Row { const char* name; std::string bytes; };
  const Row rows[] = {
      {"plain http elsewhere", "http://times.example\n"},
      {"not an address", "\xFF\xFE garbage"},
      {"larger than the cap", "https://times.example/" + std::string(kServiceAddressMaxBytes, 'a')},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Put(r.bytes);
    const ServiceAddressLoad load = ReadServiceAddress(folder_);
    EXPECT_EQ(load.Address, "");
    EXPECT_NE(load.Message, "");
  }
}

}  // namespace
}  // namespace tov
