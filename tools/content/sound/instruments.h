#pragma once

#include <string_view>
#include <vector>

#include "content/drawing/seeded_random.h"
#include "content/sound/score.h"

namespace Kavento::Faceton {

inline constexpr int kSampleRate = 44100;

/// A timbre: a few sine waves that die away, or a band of noise around the note's pitch. Times are in seconds.
struct Instrument {
  struct Partial {
    /// Its frequency over the note's.
    double Ratio;
    double Level;
    /// The time in which it falls to a third.
    double Decay;
  };

  std::string_view Name;
  double Attack;
  /// How long a note takes to fall silent after its written end.
  double Release;
  std::vector<Partial> Partials;
  bool Noisy = false;
};

/// Throws std::runtime_error for an unknown name.
const Instrument& FindInstrument(std::string_view name);

/// The samples of one note with its release. They start and end in silence.
std::vector<float> PlayNote(const Instrument& instrument, const Note& note, SeededRandom& random);

}  // namespace Kavento::Faceton
