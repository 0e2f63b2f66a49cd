/*
 * Starts an endless linear rotation whenever the component is enabled, each loop adding to the
 * last.
 */
#include "toolkit/tweens/tween_infinite_rotate.h"

#include "engine/tween/transform_tweens.h"

namespace Kavento::Faceton {

void TweenInfiniteRotate::OnEnable() {
  // Without this, enabling again would leave two rotations on one transform.
  _rotateTween.Kill();
  _rotateTween = TweenLocalRotation(Transform(), _rotationVector, _time)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::kForever, LoopType::Incremental);
}

}  // namespace Kavento::Faceton
