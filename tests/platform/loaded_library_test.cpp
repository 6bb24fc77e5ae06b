#include "platform/loaded_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tov {
namespace {

TEST(LoadedLibrary, FindsTheFunctionsOfAnOpenLibrary) {
  const auto t = LoadTable<decltype(&std::strlen)>(
      "libc.so.6", [](LoadedLibrary& lib, decltype(&std::strlen)& f) { lib.Bind("strlen", f); });
  EXPECT_EQ(t.Error, "");
  ASSERT_NE(t.Functions, nullptr);
  EXPECT_EQ(t.Functions("שבת"), 6u);
}

// What the user's message will name: the library that would not open, or
// the first function it lacks.
TEST(LoadedLibrary, SaysWhyATableIsNotWhole) {
  struct Two {
    void (*First)() = nullptr;
    void (*Second)() = nullptr;
  };
  const auto missing = LoadTable<Two>("libtovanor-none.so.9", [](LoadedLibrary& lib, Two& f) { lib.Bind("strlen", f.First); });
  EXPECT_NE(missing.Error.find("libtovanor-none.so.9"), std::string::npos) << missing.Error;
  EXPECT_EQ(missing.Functions.First, nullptr);

  const auto lacking = LoadTable<Two>("libc.so.6", [](LoadedLibrary& lib, Two& f) {
    lib.Bind("tov_no_such_function", f.First);
    lib.Bind("another_missing_one", f.Second);
  });
  EXPECT_EQ(lacking.Error, "libc.so.6 lacks tov_no_such_function");
}

}  // namespace
}  // namespace tov
