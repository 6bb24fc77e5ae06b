#pragma once
// What the timed tools print: the time a step took and the process's peak memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace tov {

// The process's peak resident memory so far, in KiB.
inline long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

inline double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

inline double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The best of `runs` runs of `run`, in milliseconds.
template <typename Run>
double BestOf(int runs, Run run) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, Milliseconds(start));
  }
  return best;
}

}  // namespace tov
