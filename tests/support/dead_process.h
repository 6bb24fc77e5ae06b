#pragma once
// The id of a process that has ended: what a save killed half-way leaves
// behind carries such an id.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tov {

inline pid_t EndedProcessId() {
  const pid_t pid = ::fork();
  if (pid == 0) _exit(0);
  EXPECT_GT(pid, 0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

}  // namespace tov
