/*
 * Steps values towards a target, linearly or as a damped spring, and maps rectangles through and
 * inverts 2D affine maps.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Kavento {

float MoveTowards(float current, float target, float maxStep) {
  // Landing on the target within one step prevents overshoot: from 8 to 10, a step of 3 gives 10
  // and a step of 1 gives 9.
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  constexpr float kMinSmoothTime = 1e-4f;
  const float frequency = 2 / std::max(smoothTime, kMinSmoothTime);
  const float decay = std::exp(-frequency * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + frequency * offset) * deltaTime;
  const float newOffset = (offset + drift) * decay;
  // A change of sign means that the step crossed the target, so it ends there at rest.
  if (offset * newOffset < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - frequency * drift) * decay;
  return target + newOffset;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

Rect Affine::Apply(const Rect& rect) const {
  // One diagonal is not enough: turned by 45 degrees, a square's diagonal can map to a line
  // without width.
  const Rect diagonal = Rect::Between(Apply(rect.min), Apply(rect.max));
  return diagonal.Union(Rect::Between(Apply(Vec2(rect.min.x, rect.max.y)), Apply(Vec2(rect.max.x, rect.min.y))));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes first, as ApplyToVector reads them.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace Kavento
