#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace Kavento::Faceton {

/// The memory in use, in MiB.
struct MemoryInfo {
  static MemoryInfo Sample();

  /// Handed out by the allocator.
  std::int64_t Heap = 0;
  /// All else that the process holds: code, stacks and mapped files.
  std::int64_t Total = 0;
  /// Shared with the graphics driver.
  std::int64_t Graphics = 0;
};

/// Keeps the peaks of the samples between two summaries.
class MemoryChecker {
 public:
  explicit MemoryChecker(float interval, std::function<MemoryInfo()> sample = MemoryInfo::Sample)
      : _interval(interval), _sample(std::move(sample)) {}

  /// Takes a sample. The first time, and then once an interval, it answers true and hands out the peaks instead.
  bool Check(MemoryInfo& current);

 private:
  float _interval;
  std::function<MemoryInfo()> _sample;
  double _lastTimeSummarized = std::numeric_limits<double>::lowest();
  MemoryInfo _max;
};

}  // namespace Kavento::Faceton
