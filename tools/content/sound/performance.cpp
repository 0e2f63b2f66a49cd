/*
 * Mixes a parsed score down to stereo, either once through or as a loop. Both ways add the notes
 * of all tracks into one growing buffer, then apply reverb, and only then normalise, since echoes
 * change the peak. They differ in the ending: a single performance trims its silent tail, while a
 * loop folds whatever passes its end back onto its beginning. One random generator serves all
 * tracks in turn, so adding or reordering tracks changes the touch of later notes.
 */
#include "content/sound/performance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/sound/instruments.h"

namespace Kavento::Faceton {
namespace {

constexpr double kReverbTail = 3;
constexpr float kSilence = 0.002f;

size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

void Resize(Stereo& audio, size_t samples) {
  for (std::vector<float>& channel : audio) channel.resize(samples);
}

void AddTrack(Stereo& audio, const Track& track, double offset, SeededRandom& random) {
  // The squares of the two gains add up to 1, which keeps the power equal wherever a track is
  // panned; in the centre both are 0.71.
  const double sides[] = {std::sqrt((1 - track.Pan) / 2), std::sqrt((1 + track.Pan) / 2)};
  for (const Note& note : track.Notes) {
    const std::vector<float> samples = PlayNote(*track.Voice, note, random);
    // No player strikes two notes alike.
    const double touch = track.Gain * random.Between(0.8, 1);
    const size_t start = Samples(offset + note.Start);
    // Only ever grows the buffer, because a later note may end before an earlier one.
    Resize(audio, std::max(audio[0].size(), start + samples.size()));
    for (size_t side = 0; side < audio.size(); ++side) {
      const auto gain = static_cast<float>(touch * sides[side]);
      for (size_t i = 0; i < samples.size(); ++i) audio[side][start + i] += gain * samples[i];
    }
  }
}

/// Schroeder's reverberator: parallel echoes that grow duller, smeared by all-pass filters.
std::vector<float> Reverberation(const std::vector<float>& dry, size_t extraDelay) {
  constexpr size_t kEchoDelays[] = {1433, 1601, 1867, 2053, 2251, 2399};
  constexpr size_t kSmearDelays[] = {347, 113, 557};
  constexpr float kFeedback = 0.84f, kDamping = 0.35f, kSmear = 0.6f;
  std::vector<float> wet(dry.size());
  for (const size_t delay : kEchoDelays) {
    // A ring buffer: the slot at the cursor holds what was stored one full delay ago, so it must
    // be read before it is overwritten.
    std::vector<float> line(delay + extraDelay);
    float dull = 0;
    for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      wet[i] += line[at] / std::size(kEchoDelays);
      // Averaging with the previous value takes off some treble on each trip round the line.
      dull = line[at] + (dull - line[at]) * kDamping;
      line[at] = dry[i] + dull * kFeedback;
    }
  }
  for (const size_t delay : kSmearDelays) {
    for (size_t i = delay; i < wet.size(); ++i) wet[i] += kSmear * wet[i - delay];
    // Runs backwards because it works in place: wet[i - delay] must still hold the result of the
    // forward pass when it is read.
    for (size_t i = wet.size(); i-- > 0;) wet[i] = (i >= delay ? wet[i - delay] : 0) - kSmear * wet[i];
  }
  return wet;
}

void AddReverb(Stereo& audio, double amount) {
  constexpr size_t kStereoSpread = 37;
  if (amount == 0) return;
  // Room for the echoes to fade: in three seconds the longest line repeats about 55 times, and
  // 0.84 to that power is below a ten-thousandth.
  Resize(audio, audio[0].size() + Samples(kReverbTail));
  for (size_t side = 0; side < audio.size(); ++side) {
    // The right channel's longer lines keep its echoes from matching the left's, which widens the
    // room.
    const std::vector<float> wet = Reverberation(audio[side], side * kStereoSpread);
    for (size_t i = 0; i < wet.size(); ++i) audio[side][i] += static_cast<float>(amount) * wet[i];
  }
}

void Normalise(Stereo& audio, double decibels) {
  float peak = 0;
  for (const std::vector<float>& channel : audio) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak == 0) throw std::runtime_error("the score is silent");
  // One gain for both channels keeps the panning; a peak of -6 decibels puts the loudest sample at
  // 0.5.
  const auto gain = static_cast<float>(std::pow(10, decibels / 20) / peak);
  for (std::vector<float>& channel : audio) {
    for (float& sample : channel) sample *= gain;
  }
}

/// The game does not start a sound again while it plays, so silence at its end would swallow taps.
void TrimSilence(Stereo& audio) {
  size_t length = audio[0].size();
  while (length > 1 && std::abs(audio[0][length - 1]) + std::abs(audio[1][length - 1]) < kSilence) --length;
  Resize(audio, length);
}

}  // namespace

Stereo PerformOnce(const Score& score) {
  Stereo audio;
  SeededRandom random(0);
  for (const Track& track : score.Tracks) AddTrack(audio, track, 0, random);
  AddReverb(audio, score.Reverb);
  Normalise(audio, score.Peak);
  // Comes after normalising, so that the threshold relates to the final loudness.
  TrimSilence(audio);
  return audio;
}

Stereo PerformLoop(const Score& score) {
  Stereo audio;
  SeededRandom random(0);
  const size_t length = Samples(score.Length());
  for (const Track& track : score.Tracks) {
    const double rounds = std::round(score.Length() / track.Length);
    // Allows one sample of rounding. In a loop of 8 s a track of 2 s fits 4 times, but one of 3 s
    // rounds to 3 times, or 9 s, and is refused.
    if (std::abs(rounds * track.Length - score.Length()) > 1.0 / kSampleRate) {
      throw std::runtime_error(fmt::format("the {} track of {:.2f} s does not divide the loop of {:.2f} s",
                                           track.Voice->Name, track.Length, score.Length()));
    }
    for (int round = 0; round < rounds; ++round) AddTrack(audio, track, round * track.Length, random);
  }
  AddReverb(audio, score.Reverb);
  for (std::vector<float>& channel : audio) {
    // The modulo also wraps a tail longer than the loop: with 44100 samples, sample 100000 lands
    // on 11800.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
  }
  // Cuts off the folded tail, or pads a loop that ends in rests, so the length matches the score
  // exactly.
  Resize(audio, length);
  Normalise(audio, score.Peak);
  return audio;
}

}  // namespace Kavento::Faceton
