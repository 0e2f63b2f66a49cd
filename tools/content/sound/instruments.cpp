/*
 * Synthesises single notes from a fixed table of timbres. PlayNote sums an instrument's partials
 * into one buffer, as decaying sines or as filtered noise, and then shapes the sum with the attack
 * and release. The random source is drawn on only by noisy instruments, so the other voices leave
 * its sequence untouched.
 */
#include "content/sound/instruments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Kavento::Faceton {
namespace {

// Ratios just off a whole number make partials beat slowly: the piano's 1 and 1.002 drift through
// each other 0.88 times a second at 440 Hz.
const Instrument kInstruments[] = {
    {"drop", 0.002, 0.02, {{1, 1, 0.03}, {2, 0.12, 0.015}}},
    {"marimba", 0.002, 0.12, {{1, 1, 0.16}, {4, 0.2, 0.035}, {9.9, 0.03, 0.012}}},
    {"kalimba", 0.003, 0.7, {{1, 1, 0.6}, {2, 0.1, 0.3}, {5.4, 0.1, 0.04}}},
    {"bell", 0.002, 0.7, {{1, 1, 0.7}, {2, 0.25, 0.4}, {3.01, 0.08, 0.2}, {4.2, 0.04, 0.08}}},
    {"harp", 0.004, 1.2, {{1, 1, 1}, {2, 0.4, 0.5}, {3, 0.16, 0.28}, {4, 0.06, 0.15}}},
    {"piano", 0.006, 0.8, {{1, 1, 1.6}, {1.002, 0.3, 2}, {2.001, 0.35, 0.9}, {3.004, 0.12, 0.5}, {4.01, 0.05, 0.3}}},
    {"flute", 0.09, 0.35, {{1, 1, 5}, {2, 0.16, 3}, {3, 0.05, 2}}},
    {"pad", 1.1, 1.6, {{1, 0.7, 20}, {1.004, 0.3, 20}, {1.997, 0.2, 12}, {3.005, 0.06, 8}}},
    {"bass", 0.02, 0.5, {{1, 1, 2.2}, {2, 0.35, 1.2}, {3, 0.08, 0.6}}},
    {"clap", 0.001, 0.04, {{1, 1, 0.014}}, true},
};

// The factor for one sample; multiplied over Decay seconds it comes to 1/e, about 0.37.
double Fade(const Instrument::Partial& partial) { return std::exp(-1 / (partial.Decay * kSampleRate)); }
double RadiansPerSample(double frequency) { return 2 * std::numbers::pi * frequency / kSampleRate; }

/// Turns a vector a little for each sample, which is far cheaper than taking a sine.
void AddSine(std::vector<float>& samples, const Instrument::Partial& partial, const Note& note) {
  constexpr size_t kSamplesPerPitch = 32;
  // A partial at or above half the sample rate would fold back as a false lower tone. At 2300 Hz
  // the marimba's 9.9 partial would lie at 22770 Hz, so it is left out.
  if (std::max(note.Pitch, note.EndPitch) * partial.Ratio >= kSampleRate / 2.0) return;
  const double fade = Fade(partial);
  double x = partial.Level, y = 0, cosine = 0, sine = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A steady note needs its rotation only once; a glide renews it every 32 samples. The vector
    // itself carries on, so the wave does not jump when the pitch changes.
    if (i == 0 || (note.Pitch != note.EndPitch && i % kSamplesPerPitch == 0)) {
      // The glide ends with the written length, and the release stays at EndPitch.
      const double pitch = std::lerp(note.Pitch, note.EndPitch, std::min(1.0, i / (note.Length * kSampleRate)));
      cosine = fade * std::cos(RadiansPerSample(pitch * partial.Ratio));
      sine = fade * std::sin(RadiansPerSample(pitch * partial.Ratio));
    }
    samples[i] += static_cast<float>(y);
    const double turned = x * cosine - y * sine;
    y = x * sine + y * cosine;
    x = turned;
  }
}

void AddNoise(std::vector<float>& samples, const Instrument::Partial& partial, const Note& note, SeededRandom& random) {
  constexpr double kResonance = 0.9;
  // A resonator tuned to the note's starting pitch; EndPitch plays no part here. Its feedback dies
  // out only while kResonance stays below 1.
  const double feedback = 2 * kResonance * std::cos(RadiansPerSample(note.Pitch * partial.Ratio));
  const double fade = Fade(partial);
  double level = partial.Level * (1 - kResonance), last = 0, beforeLast = 0;
  for (float& sample : samples) {
    const double value = random.Between(-level, level) + feedback * last - kResonance * kResonance * beforeLast;
    // Subtracting the value from two samples back removes the lowest and the highest frequencies,
    // leaving the band around the pitch.
    sample += static_cast<float>(value - beforeLast);
    beforeLast = last;
    last = value;
    level *= fade;
  }
}

}  // namespace

const Instrument& FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::Name);
  if (found == std::end(kInstruments)) throw std::runtime_error(fmt::format("\"{}\" is not an instrument", name));
  return *found;
}

std::vector<float> PlayNote(const Instrument& instrument, const Note& note, SeededRandom& random) {
  std::vector<float> samples(static_cast<size_t>((note.Length + instrument.Release) * kSampleRate));
  for (const Instrument::Partial& partial : instrument.Partials) {
    if (instrument.Noisy) {
      AddNoise(samples, partial, note, random);
    } else {
      AddSine(samples, partial, note);
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    const double rise = std::min(1.0, i / (instrument.Attack * kSampleRate));
    // Reaches exactly 0 at the last sample, as the rise does at the first, so that a note neither
    // starts nor ends with a click.
    const double fall = std::min(1.0, (samples.size() - 1 - i) / (instrument.Release * kSampleRate));
    samples[i] *= static_cast<float>(rise * fall * fall);
  }
  return samples;
}

}  // namespace Kavento::Faceton
