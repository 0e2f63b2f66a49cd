/*
 * Plays an animation and a confetti burst through two independent calls, so a caller can time them
 * apart or use just one. Each call does nothing when its handle is empty.
 */
#pragma once

#include <string>

#include "engine/ui/animator.h"
#include "engine/ui/particle_graphic.h"

namespace Kavento::Faceton {

/// Celebrates a result with an animation and confetti. Either may be missing.
class ResultAnimator : public Component {
 public:
  // The animator has to define a trigger with exactly this name for Play to have an effect.
  static constexpr char kTriggerName[] = "trigger";

  ResultAnimator(Handle<Animator> animator, Handle<ParticleGraphic> confettiParticles)
      : _animator(std::move(animator)), _confettiParticles(std::move(confettiParticles)) {}

  void Play() const {
    if (_animator) _animator->SetTrigger(kTriggerName);
  }

  void PlayParticles() const {
    if (_confettiParticles) _confettiParticles->Effect.Play();
  }

 private:
  Handle<Animator> _animator;
  Handle<ParticleGraphic> _confettiParticles;
};

}  // namespace Kavento::Faceton
