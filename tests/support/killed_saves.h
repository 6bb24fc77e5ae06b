#pragma once
// Saves killed part-way: a child process runs the save and is sent SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace tov {

// A child process that runs `save` and ends: with 0 when it returned.
inline pid_t StartSave(const std::function<void()>& save) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    try {
      save();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  EXPECT_GT(pid, 0);
  return pid;
}

inline void KillChild(pid_t pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// Starts `save` in a child process and returns when it calls the `stop` it is given, where it
// then waits; the caller looks at what the save has done so far and ends it with KillChild.
inline pid_t StartSaveUntilStop(const std::function<void(const std::function<void()>& stop)>& save) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = StartSave([&] {
    save([&] {
      (void)!::write(ready[1], "s", 1);
      for (;;) ::pause();
    });
  });
  char got = 0;
  const bool stopped = pid > 0 && ::read(ready[0], &got, 1) == 1;
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(stopped) << "the save did not reach its stop";
  return pid;
}

// Runs `save` in a child process and kills it `after` its start (it may have finished by then).
inline void KillSaveAfter(const std::function<void()>& save, std::chrono::microseconds after) {
  const pid_t pid = StartSave(save);
  if (pid <= 0) return;
  std::this_thread::sleep_for(after);
  KillChild(pid);
}

// Times one whole save in a child, then kills `count` more at moments drawn at random over
// that time. The seed is in the trace of a failure.
inline void KillSavesAtRandomMoments(int count, const std::function<void()>& save) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = StartSave(save);
  ASSERT_GT(pid, 0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save itself fails";
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed) + ", a whole save " +
               std::to_string(whole.count()) + " us");
  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> moment(0, whole.count());
  for (int i = 0; i < count; ++i) KillSaveAfter(save, std::chrono::microseconds(moment(random)));
}

}  // namespace tov
