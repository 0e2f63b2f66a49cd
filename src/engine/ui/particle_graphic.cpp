/*
 * Steps the particles and asks for a redraw on each update while they play.
 */
#include "engine/ui/particle_graphic.h"

#include "engine/core/clock.h"

namespace Kavento {

void ParticleGraphic::Update() {
  if (!Effect.IsPlaying()) return;
  Effect.Step(Time::Delta());
  Redraw();
}

}  // namespace Kavento
