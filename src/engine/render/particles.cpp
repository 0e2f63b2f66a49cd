/*
 * Throws, moves and ages triangles of confetti. Play starts a burst and, with a rate set, a steady
 * throwing that Step carries on. Step also drops the particles whose time is up, and Paint turns
 * those left into tinted triangles.
 */
#include "engine/render/particles.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kFastestSpin = 7;

/// A particle turns over this many times as fast as it spins, and is never seen quite edge-on.
constexpr float kTumbleRate = 1.7f;
constexpr float kThinnest = 0.3f;

// The corners average to zero, so a particle spins about its centre.
constexpr std::array<Vec2, 3> kTriangle{{{0, 0.58f}, {-0.5f, -0.29f}, {0.5f, -0.29f}}};

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

float Around(float middle, float width) { return middle + (Random::Value() - 0.5f) * width; }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

void Particles::Play() {
  _emitting = Settings.Rate > 0;
  _elapsed = 0;
  _owed = 0;
  Emit(Settings.Burst);
}

void Particles::Clear() {
  if (!std::exchange(_particles, {}).empty()) Runtime::RequestRedraw();
}

void Particles::Step(float seconds) {
  if (!IsPlaying()) return;
  // Exponential decay makes drag independent of how time is cut up: two steps of 0.01 s slow a
  // particle by as much as one of 0.02 s.
  const float slowing = std::exp(-Settings.Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Velocity = particle.Velocity * slowing - Vec2(0, Settings.Gravity * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    particle.TimeLeft -= seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.TimeLeft <= 0; });

  if (_emitting) {
    // The fraction carries over: at a rate of 50 and steps of 1/60 s, 0.83 is owed and none
    // thrown, then 1.67 is owed and one thrown, which leaves 0.67. Without Loop, the last step
    // counts only the time left of Duration.
    _owed += Settings.Rate * (Settings.Loop ? seconds : std::min(seconds, Settings.Duration - _elapsed));
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _elapsed += seconds;
    _emitting = Settings.Loop || _elapsed < Settings.Duration;
  }
  // Also asked for when the last particle has just gone, so that it leaves the screen.
  Runtime::RequestRedraw();
}

void Particles::Paint(DrawList& list) const {
  for (const Particle& particle : _particles) {
    const Vec2 right = Heading(particle.Angle) * particle.Size;
    const Vec2 up = Vec2(-right.y, right.x) * Lerp(kThinnest, 1.f, std::abs(std::cos(particle.Angle * kTumbleRate)));
    // Opacity holds until 0.4 s are left and then falls: 0.1 s gives a quarter.
    const Color tint = particle.Tint.WithAlpha(particle.Tint.a * Clamp01(particle.TimeLeft / kFadeSeconds));
    std::array<ColoredPoint, 3> corners;
    std::ranges::transform(kTriangle, corners.begin(), [&](Vec2 corner) {
      return ColoredPoint{particle.Position + right * corner.x + up * corner.y, tint};
    });
    list.AddTriangles(corners);
  }
}

void Particles::Emit(int count) {
  const std::vector<Color>& colors = Settings.Colors;
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Heading(Around(Settings.Direction, Settings.Spread) * kDegreesToRadians);
    _particles.push_back(
        {.Position = {Around(0, Settings.Area.x), Around(0, Settings.Area.y)},
         .Velocity = heading * Within(Settings.Speed),
         .Tint = colors.empty() ? Color::White() : colors[Random::Range(0, static_cast<int>(colors.size()))],
         .Size = Within(Settings.Size),
         .Angle = Around(0, 2 * kPi),
         .Spin = Around(0, 2 * kFastestSpin),
         .TimeLeft = Within(Settings.Lifetime)});
  }
}

}  // namespace Kavento
