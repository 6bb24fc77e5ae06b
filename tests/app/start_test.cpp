// The program started as a user starts it, where it cannot show a window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the program with no display in its environment but `env`.
Outcome Start(const std::string& env, const std::string& args = "") {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + env + " '" TOVANOR_EXE "' " +
                              args + " 2>&1 </dev/null";
  Outcome out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.output.append(buffer, n);
  const int raw = pclose(pipe);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

TEST(Start, WithoutADisplayItSaysSoInBothLanguagesAndEnds) {
  struct Row {
    const char* name;
    std::string env;
    std::string args;
  };
  const Row rows[] = {
      {"no display at all", "", ""},
      {"an X display that nobody serves", "DISPLAY=:93", ""},
      {"X asked for on the command line", "WAYLAND_DISPLAY=nowhere-0", "-platform xcb"},
      {"X asked for in the environment", "WAYLAND_DISPLAY=nowhere-0 QT_QPA_PLATFORM=xcb", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome got = Start(row.env, row.args);
    EXPECT_EQ(got.status, 1);
    EXPECT_NE(got.output.find("טובנור צריך שולחן עבודה גרפי"), std::string::npos) << got.output;
    EXPECT_NE(got.output.find("Tovanor needs a graphical desktop"), std::string::npos);
    EXPECT_NE(got.output.find("xvfb-run -a"), std::string::npos);
    EXPECT_EQ(got.output.find("Reinstalling"), std::string::npos);  // Qt's own advice never comes
  }
}

}  // namespace
