#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Kavento {

class DrawList;

/// How confetti is thrown. The defaults suit the units of the interface. A pair is a range to draw from.
struct ParticleSettings {
  int Burst = 60;  ///< Thrown at the start.
  float Rate = 0;  ///< Thrown each second of `Duration`.
  float Duration = 0;
  bool Loop = false;  ///< The steady throwing goes on until it is stopped.

  Vec2 Area{0, 0};       ///< The size of the rectangle, around the origin, in which particles start.
  float Direction = 90;  ///< In degrees, anticlockwise from the right.
  float Spread = 70;     ///< The whole angle of the fan, in degrees.
  Vec2 Speed{900, 2200};
  float Gravity = 1100;
  float Drag = 1.6f;  ///< The rate at which speed decays, per second.

  Vec2 Lifetime{1.8f, 2.8f};
  Vec2 Size{22, 44};
  std::vector<Color> Colors;  ///< White when empty.
};

/// Tumbling triangles of confetti. Whoever owns them steps and paints them, in the world or in the interface.
class Particles {
 public:
  ParticleSettings Settings;

  void Play();

  /// Throws no more; those in the air live on.
  void Stop() { _emitting = false; }
  void Clear();

  /// Whether any is in the air or still to be thrown.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Step(float seconds);
  void Paint(DrawList& list) const;

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    Color Tint;
    float Size;
    float Angle;
    float Spin;
    float TimeLeft;
  };

  void Emit(int count);

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _elapsed = 0;
  float _owed = 0;
};

}  // namespace Kavento
