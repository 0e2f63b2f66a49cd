/*
 * Samples the process's memory from the allocator and the kernel, and keeps the peak of each
 * figure until the next summary.
 */
#include "shell/debug/memory_checker.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "engine/core/clock.h"

namespace Kavento::Faceton {
namespace {

/// A line of the kernel's account of this process, in MiB.
std::int64_t ProcessStatus(std::string_view label) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives kB, and the shift makes MiB of them. The parser skips the leading blanks
    // and stops at the unit.
    if (line.starts_with(label)) return std::stoll(line.substr(label.size())) >> 10;
  }
  return 0;
}

}  // namespace

MemoryInfo MemoryInfo::Sample() {
  const struct mallinfo2 allocator = mallinfo2();
  const auto heap = static_cast<std::int64_t>((allocator.uordblks + allocator.hblkhd) >> 20);
  const std::int64_t graphics = ProcessStatus("RssShmem:");
  // Allocated pages that were never touched are not resident, so the difference could fall below
  // zero.
  return {heap, std::max<std::int64_t>(0, ProcessStatus("VmRSS:") - heap - graphics), graphics};
}

bool MemoryChecker::Check(MemoryInfo& current) {
  current = _sample();
  _max = {std::max(_max.Heap, current.Heap), std::max(_max.Total, current.Total),
          std::max(_max.Graphics, current.Graphics)};
  // The lowest double as the starting value lets the first call through.
  if (Time::Now() - _interval < _lastTimeSummarized) return false;
  // Resets the peaks to zero as it hands them out.
  current = std::exchange(_max, {});
  _lastTimeSummarized = Time::Now();
  return true;
}

}  // namespace Kavento::Faceton
