/*
 * Moves its confetti on by the frame's time at each update.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"

namespace Kavento {

void ParticleSystem::Update() { Effect.Step(Time::Delta()); }

}  // namespace Kavento
