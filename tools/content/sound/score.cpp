/*
 * Parses the text of a score into tracks of timed notes. ParseScore feeds the lines to a
 * ScoreReader, whose state carries over from line to line: the tempo counts for tracks started
 * after it, and steps go to the latest track, so its notes may span several lines. Errors from any
 * depth are caught once, in ParseScore, which puts the line number in front.
 */
#include "content/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/sound/instruments.h"

namespace Kavento::Faceton {
namespace {

constexpr double kLongestScore = 600;

double ReadNumber(std::istream& words, std::string_view what, double low, double high) {
  double value = 0;
  if (!(words >> value) || value < low || value > high) {
    throw std::runtime_error(fmt::format("{} must be a number from {} to {}", what, low, high));
  }
  return value;
}

double ParsePitch(std::string_view name) {
  // A letter's position is its distance in semitones from C, with spaces for the black keys. C4
  // gives 4 * 12 + 0 = 48, nine below concert A, and so 261.6 Hz.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  // The length is checked first, so an empty name is refused before its characters are looked at.
  if ((name.size() != 2 && !altered) || kScale.find(name[0]) == std::string_view::npos || name.back() < '0' ||
      name.back() > '8') {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
  }
  const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
  const int semitone = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0])) + accidental;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

/// Builds a score line by line.
class ScoreReader {
 public:
  Score Result;

  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word.starts_with('#')) return;
    if (word == "tempo") {
      _beat = 60 / ReadNumber(words, word, 20, 6000);
    } else if (word == "peak") {
      Result.Peak = ReadNumber(words, word, -60, -1);
    } else if (word == "reverb") {
      Result.Reverb = ReadNumber(words, word, 0, 1);
    } else if (word == "track") {
      StartTrack(words);
    } else {
      // The first word has already been taken from the stream, so it is played before reading on.
      do ReadStep(word);
      while (words >> word);
    }
  }

 private:
  void StartTrack(std::istream& words) {
    std::string instrument;
    words >> instrument;
    Track& track = Result.Tracks.emplace_back();
    // Points into the static table of instruments, which outlives any score.
    track.Voice = &FindInstrument(instrument);
    // Steps are given in beats: at tempo 120 a beat lasts 0.5 s, and a step of 0.5 lasts 0.25 s. A
    // later tempo line does not change this track.
    _step = _beat * ReadNumber(words, "the step", 0.01, 64);
    track.Gain = ReadNumber(words, "the gain", 0.01, 1);
    track.Pan = ReadNumber(words, "the pan", -1, 1);
    _firstHeld = 0;
  }

  // A chord starts notes, "-" holds them for another step, "." rests and "|" is skipped. With
  // steps of 0.25 s, "C4 - ." makes a note of 0.5 s in a track of 0.75 s.
  void ReadStep(const std::string& step) {
    if (Result.Tracks.empty()) throw std::runtime_error(fmt::format("\"{}\" stands before the first track", step));
    if (step == "|") return;
    Track& track = Result.Tracks.back();
    // Must come before AddChord, so that the new notes count as held. After a rest nothing lies
    // beyond this index, and a "-" then only prolongs the rest.
    if (step != "-") _firstHeld = track.Notes.size();
    if (step != "-" && step != ".") AddChord(track, step);
    // New notes arrive with length 0 and get their first step here.
    for (size_t i = _firstHeld; i < track.Notes.size(); ++i) track.Notes[i].Length += _step;
    track.Length += _step;
    if (track.Length > kLongestScore) throw std::runtime_error("the track is longer than ten minutes");
  }

  // Names joined by "+" start together, and each may glide on its own: "C4+E4>G4" holds C4 while
  // the other note moves from E4 to G4.
  static void AddChord(Track& track, const std::string& chord) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
      const size_t glide = name.find('>');
      const double pitch = ParsePitch(name.substr(0, glide));
      const double endPitch = glide == std::string::npos ? pitch : ParsePitch(name.substr(glide + 1));
      track.Notes.push_back({.Start = track.Length, .Length = 0, .Pitch = pitch, .EndPitch = endPitch});
    }
  }

  double _beat = 1;
  double _step = 1;
  size_t _firstHeld = 0;
};

}  // namespace

double Score::Length() const {
  double length = 0;
  for (const Track& track : Tracks) length = std::max(length, track.Length);
  return length;
}

Score ParseScore(std::string_view text) {
  ScoreReader reader;
  std::istringstream lines{std::string(text)};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      reader.ReadLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  const auto& tracks = reader.Result.Tracks;
  // A note also guarantees the track a length above 0, by which PerformLoop divides.
  if (tracks.empty() || std::ranges::any_of(tracks, [](const Track& track) { return track.Notes.empty(); })) {
    throw std::runtime_error("a score needs a track, and every track a note");
  }
  return reader.Result;
}

}  // namespace Kavento::Faceton
