#pragma once

#include <string_view>
#include <vector>

namespace Kavento::Faceton {

struct Instrument;

/// Times are in seconds and pitches in hertz.
struct Note {
  double Start = 0;
  double Length = 0;
  double Pitch = 0;
  /// Differs from Pitch when the note glides.
  double EndPitch = 0;
};

/// One instrument's line through a score.
struct Track {
  const Instrument* Voice = nullptr;
  double Gain = 1;
  /// From -1 (left) to 1 (right).
  double Pan = 0;
  std::vector<Note> Notes;
  /// With its rests.
  double Length = 0;
};

/// A sound or a piece of music as written down; docs/art.md describes the notation.
struct Score {
  std::vector<Track> Tracks;
  /// The level of the loudest sample, in decibels below full scale.
  double Peak = -6;
  /// How much of the room is heard, from 0 to 1.
  double Reverb = 0;

  /// That of the longest track.
  double Length() const;
};

/// Throws std::runtime_error, naming the line, for anything that it cannot read.
Score ParseScore(std::string_view text);

}  // namespace Kavento::Faceton
