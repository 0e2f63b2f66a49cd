#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento::Faceton {

/// Spins its object for ever, by `rotationVector` degrees every `time` seconds.
class TweenInfiniteRotate : public Component {
 public:
  explicit TweenInfiniteRotate(Vec3 rotationVector = {0, 0, -15}, float time = 1)
      : _rotationVector(rotationVector), _time(time) {}

 private:
  void OnEnable() override;
  void OnDestroy() override { _rotateTween.Kill(); }

  Vec3 _rotationVector;
  float _time;
  Tween _rotateTween;
};

}  // namespace Kavento::Faceton
