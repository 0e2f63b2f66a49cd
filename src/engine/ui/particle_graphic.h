#pragma once

#include "engine/render/particles.h"
#include "engine/ui/graphic.h"

namespace Kavento {

/// Confetti in the interface, thrown from its object's pivot. It takes no hits.
class ParticleGraphic : public Graphic {
 public:
  ParticleGraphic() { RaycastTarget = false; }

  Particles Effect;

  void Draw(DrawList& list, const Rect& /*rect*/, Color /*color*/) const override { Effect.Paint(list); }

 private:
  void Update() override;
};

}  // namespace Kavento
