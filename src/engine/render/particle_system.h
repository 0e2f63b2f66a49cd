#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace Kavento {

/// Confetti in the world, thrown from its object.
class ParticleSystem : public Drawable {
 public:
  Particles Effect;

  void Paint(DrawList& list) override { Effect.Paint(list); }

 protected:
  void Update() override;
};

}  // namespace Kavento
