#pragma once

#include <cstdint>

namespace Kavento::Faceton {

/// Random numbers (SplitMix64) that, unlike the standard distributions, are the same with every library.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : _state(seed) {}

  uint64_t Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
  int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

 private:
  uint64_t _state;
};

}  // namespace Kavento::Faceton
