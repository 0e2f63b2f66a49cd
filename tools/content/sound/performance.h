#pragma once

#include <array>
#include <vector>

#include "content/sound/score.h"

namespace Kavento::Faceton {

/// The left and the right channel, equally long, with samples from -1 to 1.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays each track once, and ends when the last note has died away.
Stereo PerformOnce(const Score& score);
/// Repeats the shorter tracks to the length of the longest; what rings on past the end is heard at the start.
/// Throws std::runtime_error when a track does not fit a whole number of times.
Stereo PerformLoop(const Score& score);

}  // namespace Kavento::Faceton
