// The program started as a user starts it: where it cannot show a window, and
// on a virtual display again and again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

// What a shell command printed, and how it ended.
Outcome Shell(const std::string& command) {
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

// Runs the program with no display in its environment but `env`.
Outcome Start(const std::string& env, const std::string& args = "") {
  return Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " + env + " '" TOVANOR_EXE
             "' " + args + " 2>&1 </dev/null");
}

bool HaveCommand(const char* name) { return Shell(std::string("command -v ") + name + " >/dev/null").status == 0; }

// A folder of the test's own, gone with it.
struct TemporaryFolder {
  TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "tovanor-start-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) path = name;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

bool QtWaylandPluginInstalled() {
  const std::filesystem::path platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(platforms, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with("libqwayland")) return true;
  return false;
}

// A Wayland compositor's socket at `path`: it takes connections and says nothing.
struct SilentCompositor {
  explicit SilentCompositor(const std::filesystem::path& path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    listening = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(fd, 64) == 0;
  }
  ~SilentCompositor() {
    if (fd >= 0) ::close(fd);
  }
  SilentCompositor(const SilentCompositor&) = delete;
  SilentCompositor& operator=(const SilentCompositor&) = delete;
  int fd;
  bool listening = false;
};

TEST(Start, WithoutADisplayItSaysSoInBothLanguagesAndEnds) {
  struct Row {
    const char* name;
    std::string env;
    std::string args;
  };
  const Row rows[] = {
      {"no display at all", "", ""},
      {"an X display that nobody serves", "DISPLAY=:93", ""},
      {"a Wayland display that nobody serves", "WAYLAND_DISPLAY=nowhere-0", ""},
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

// Each start under a bare virtual display (one that resets when its last
// client leaves), ended a moment after Qt has connected: a start that aborts
// ends by itself with 134 before the moment is over.
TEST(Start, ThirtyStartsOnAVirtualDisplayAllCome) {
  if (!HaveCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  // One start: the program for a moment, then ended; prints how it ended.
  ::setenv("TOVANOR_ONE_START", R"(
"$0" >/dev/null 2>&1 &
program=$!
sleep 0.4
kill $program 2>/dev/null
wait $program 2>/dev/null
echo $?
)", 1);
  const Outcome got = Shell("unset WAYLAND_DISPLAY QT_QPA_PLATFORM; for i in $(seq 30); do "
                          "xvfb-run -a sh -c \"$TOVANOR_ONE_START\" '" TOVANOR_EXE "'; done 2>&1 </dev/null");
  int running = 0;
  size_t at = 0;
  for (size_t end; (end = got.output.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = got.output.substr(at, end - at);
    // xvfb-run's own complaints (a temporary folder it could not clean up)
    // are no start's outcome; a start that never printed is counted below.
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) continue;
    EXPECT_EQ(line, "143") << "a start ended by itself (134: Qt aborted)";  // 128 + SIGTERM: still running
    running += line == "143";
  }
  EXPECT_EQ(running, 30) << got.output;
}

// A Wayland session with a compositor that answers and no X: without Qt's
// Wayland plugin the program says what to install, every time.
TEST(Start, AWaylandOnlySessionWithoutTheQtPluginIsToldWhatToInstall) {
  if (QtWaylandPluginInstalled()) GTEST_SKIP() << "Qt's Wayland plugin is installed: a fake compositor would hold it";
  TemporaryFolder runtime;
  ASSERT_FALSE(runtime.path.empty());
  const std::string socketPath = (runtime.path / "wayland-7").string();
  const SilentCompositor compositor(socketPath);
  ASSERT_TRUE(compositor.listening);

  struct Row {
    const char* name;
    std::string env;
  };
  const Row rows[] = {
      {"a socket name", "WAYLAND_DISPLAY=wayland-7"},
      {"a socket path", "WAYLAND_DISPLAY=" + socketPath},
      {"a socket name in a Wayland session", "WAYLAND_DISPLAY=wayland-7 XDG_SESSION_TYPE=wayland"},
      {"Wayland asked for", "WAYLAND_DISPLAY=wayland-7 QT_QPA_PLATFORM=wayland"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (int i = 0; i < 10; ++i) {
      const Outcome got = Start("XDG_RUNTIME_DIR=" + runtime.path.string() + " " + row.env);
      ASSERT_EQ(got.status, 1) << got.output;
      EXPECT_NE(got.output.find("רכיב ה-Wayland של Qt אינו מותקן"), std::string::npos) << got.output;
      EXPECT_NE(got.output.find("apt-get install -y --no-install-recommends qt6-wayland"), std::string::npos)
          << got.output;
      EXPECT_NE(got.output.find("XWayland"), std::string::npos);
      EXPECT_EQ(got.output.find("לא נמצא מסך"), std::string::npos);
    }
  }
}

// The advice installs the plugin as the set-up would: as root by itself,
// through sudo where a sudo command is on PATH, else through su.
TEST(Start, TheWaylandAdviceInstallsAsTheSetUpWould) {
  if (QtWaylandPluginInstalled()) GTEST_SKIP() << "Qt's Wayland plugin is installed: a fake compositor would hold it";
  TemporaryFolder folder;
  ASSERT_FALSE(folder.path.empty());
  const std::filesystem::path runtime = folder.path / "runtime", withSudo = folder.path / "with-sudo",
                              notRunnable = folder.path / "sudo-not-runnable", without = folder.path / "without";
  for (const auto& f : {runtime, withSudo, notRunnable, without}) std::filesystem::create_directory(f);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  for (const auto& [where, mode] : {std::pair{withSudo, 0755}, std::pair{notRunnable, 0644}}) {
    FILE* script = std::fopen((where / "sudo").c_str(), "w");
    ASSERT_NE(script, nullptr);
    std::fputs("#!/bin/sh\nexit 1\n", script);
    std::fclose(script);
    ::chmod((where / "sudo").c_str(), mode);
  }
  const SilentCompositor compositor(runtime / "wayland-7");
  ASSERT_TRUE(compositor.listening);

  // As root the advice is the plain line; the forms through sudo and su are
  // checked where the tests run as a plain user (CI runs them so too).
  const bool root = ::geteuid() == 0;
  const std::string plain = "apt-get update && apt-get install -y --no-install-recommends qt6-wayland";
  const std::string throughSudo = "sudo apt-get update && sudo apt-get install -y --no-install-recommends qt6-wayland";
  const std::string throughSu = "su -c 'apt-get update && apt-get install -y --no-install-recommends qt6-wayland'";
  struct Row {
    const char* name;
    std::string path;
    std::string advice;
  };
  const Row rows[] = {
      {"a sudo on PATH", without.string() + ":" + withSudo.string(), root ? plain : throughSudo},
      {"no sudo on PATH", without.string(), root ? plain : throughSu},
      {"a sudo that cannot run", notRunnable.string(), root ? plain : throughSu},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome got = Start("XDG_RUNTIME_DIR=" + runtime.string() + " WAYLAND_DISPLAY=wayland-7 PATH=" + row.path);
    ASSERT_EQ(got.status, 1) << got.output;
    // Once in Hebrew, once in English, each time the whole line to its end.
    size_t lines = 0;
    for (size_t at = 0; (at = got.output.find(row.advice, at)) != std::string::npos; at += row.advice.size()) {
      EXPECT_EQ(got.output[at + row.advice.size()], '\n') << got.output;
      EXPECT_TRUE(at >= 2 && got.output.compare(at - 2, 2, ": ") == 0) << got.output;
      ++lines;
    }
    EXPECT_EQ(lines, 2u) << got.output;
  }
}

// A virtual display that takes only the holders of its cookie: a start with
// none or with a wrong one is told that access was refused, in the program's
// words alone (the X library's own line is not shown).
TEST(Start, ADisplayThatRefusesAccessIsToldSo) {
  if (!HaveCommand("Xvfb") || !HaveCommand("xauth")) GTEST_SKIP() << "Xvfb or xauth is not installed";
  TemporaryFolder folder;
  ASSERT_FALSE(folder.path.empty());
  const std::string f = folder.path.string();
  struct Row {
    const char* name;
    std::string env;
  };
  const Row rows[] = {
      {"no cookie", "XAUTHORITY=" + f + "/none"},
      {"a wrong cookie", "XAUTHORITY=" + f + "/wrong"},
      {"a wrong cookie, X asked for", "XAUTHORITY=" + f + "/wrong QT_QPA_PLATFORM=xcb"},
  };
  // The server picks a free display itself and tells its number; each start
  // ends its output with a line "=<status>".
  std::string script = "cd " + f + " || exit; xauth -q -f server add :0 . 00112233445566778899aabbccddeeff; "
                       "Xvfb -displayfd 3 -auth server -nolisten tcp 3>number >/dev/null 2>&1 </dev/null & x=$!; "
                       "for i in $(seq 200); do [ -s number ] && break; sleep 0.05; done; "
                       "export DISPLAY=:$(cat number); "
                       "xauth -q -f wrong add $DISPLAY . ffeeddccbbaa99887766554433221100; ";
  for (const Row& row : rows)
    script += "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + row.env + " '" TOVANOR_EXE "'; echo \"\n=$?\"; ";
  script += "kill $x";
  const Outcome all = Shell("{ " + script + "; } 2>&1 </dev/null");
  size_t from = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t end = all.output.find("\n=", from);
    ASSERT_NE(end, std::string::npos) << all.output;
    const std::string got = all.output.substr(from, end - from);
    EXPECT_EQ(all.output.substr(end, 4), "\n=1\n") << got;
    from = end + 4;
    EXPECT_NE(got.find("הגישה למסך :"), std::string::npos) << got;
    EXPECT_NE(got.find("נדחתה"), std::string::npos);
    EXPECT_NE(got.find("XAUTHORITY"), std::string::npos);
    EXPECT_NE(got.find("xhost +SI:localuser:"), std::string::npos);
    EXPECT_EQ(got.find("Authorization required"), std::string::npos);
    EXPECT_EQ(got.find("MIT-MAGIC-COOKIE"), std::string::npos);
    EXPECT_EQ(got.find("לא נמצא מסך"), std::string::npos);
  }
}

}  // namespace
