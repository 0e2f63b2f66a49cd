#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Kavento::Faceton {

/// The phone's vibrator. Times are in milliseconds; the bridge's errors reach the caller.
class VibroWrapper {
 public:
  static void PlayVibroLite(int64_t time) { CreateOneShot(time); }
  static void PlayVibroHeavy(int64_t time) { CreateOneShot(time); }

  /// Phones before Android 8 ignore amplitudes.
  static void CreateOneShot(int64_t milliseconds, std::optional<int> amplitude = std::nullopt);
  /// `repeat` is the index from which the pattern repeats, or -1.
  static void CreateWaveform(const std::vector<int64_t>& timings, int repeat);
  static void CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes, int repeat);
  static void Cancel();

  static bool IsVibroAvailable();
  static bool HasAmplituideControl();
};

}  // namespace Kavento::Faceton
