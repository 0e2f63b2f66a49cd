#pragma once

#include <cstdint>

/// The game's randomness, seeded from the clock when the runtime starts. Main thread only.
namespace Kavento::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();

/// In [0, 1).
float Value();
/// In [min, max); min when that is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Kavento::Random
