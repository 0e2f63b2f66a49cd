/*
 * Draws everything from one generator, so each draw shifts the sequence that later ones see.
 */
#include "engine/core/random.h"

#include <cmath>
#include <limits>
#include <random>

namespace Kavento::Random {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

std::uint64_t Bits() { return generator(); }

float Value() {
  constexpr int kDigits = std::numeric_limits<float>::digits;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
  // rounding never yields 1.
  return std::ldexp(static_cast<float>(Bits() >> (64 - kDigits)), -kDigits);
}

// The distribution includes its upper bound, hence max - 1.
int Range(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(generator) : min; }

float Range(float min, float max) { return std::lerp(min, max, Value()); }

}  // namespace Kavento::Random
