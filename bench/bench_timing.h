#pragma once
// What the timed tools print: the wall time, the CPU time and the peak memory
// of a step, and a path beside its floor (the same work done by the library
// or the maths it stands on) in the same run, with the ratio of their CPU
// times: the figure that holds on a busy machine, where wall times do not.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace tov {

// The process's peak resident memory since the last ResetPeak (or its
// start), in KiB.
inline long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Starts the peak afresh from what the process holds now, so that a step's
// own peak can be read (where the system allows it).
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

inline double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Cost {
  double WallMs = 0;
  double CpuMs = 0;
  long PeakKiB = 0;
};

// One run of `run`, its peak counted from what the process holds before it.
template <typename Run>
Cost Measure(Run run) {
  ResetPeak();
  const auto start = std::chrono::steady_clock::now();
  const double cpu = CpuMilliseconds();
  run();
  return {Milliseconds(start), CpuMilliseconds() - cpu, PeakKiB()};
}

// The median of each figure over the runs.
inline Cost Median(std::vector<Cost> runs) {
  auto median = [&runs](auto field) {
    std::vector<double> v;
    for (const Cost& c : runs) v.push_back(static_cast<double>(c.*field));
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  return {median(&Cost::WallMs), median(&Cost::CpuMs), static_cast<long>(median(&Cost::PeakKiB))};
}

template <typename Run>
Cost MedianOf(int runs, Run run) {
  std::vector<Cost> costs;
  for (int i = 0; i < runs; ++i) costs.push_back(Measure(run));
  return Median(costs);
}

inline void PrintCost(const char* what, const Cost& c) {
  std::printf("  %-44s wall %9.1f ms  cpu %9.1f ms  peak %7.1f MiB\n", what, c.WallMs, c.CpuMs, c.PeakKiB / 1024.0);
}

// Runs `path` and `floor` in turn `runs` times each (taking turns, so that
// the load of the machine falls on both alike), prints the medians of both
// and the ratio of their CPU times, and returns that ratio.
template <typename Path, typename Floor>
double CompareWithFloor(const char* pathName, Path path, const char* floorName, Floor floor, int runs = 5) {
  std::vector<Cost> paths, floors;
  for (int i = 0; i < runs; ++i) {
    paths.push_back(Measure(path));
    floors.push_back(Measure(floor));
  }
  const Cost p = Median(paths), f = Median(floors);
  PrintCost(pathName, p);
  PrintCost(floorName, f);
  const double ratio = f.CpuMs > 0 ? p.CpuMs / f.CpuMs : 0;
  std::printf("  ratio to the floor (CPU, medians of %d): %.2fx\n", runs, ratio);
  return ratio;
}

}  // namespace tov
