#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"

namespace Kavento {

/// A tween of one property, owned by its target.
template <class Target, class T>
Tween TweenProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float duration) {
  return Tween::To(&target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

/// Tweens of a transform, which owns them. A callback added to one that captures anything else must be Guarded().
Tween TweenAnchoredPosition(RectTransform& target, Vec2 end, float duration);
Tween TweenAnchoredX(RectTransform& target, float end, float duration);
Tween TweenAnchoredY(RectTransform& target, float end, float duration);
Tween TweenLocalPosition(RectTransform& target, Vec2 end, float duration);
Tween TweenPosition(RectTransform& target, Vec2 end, float duration);
Tween TweenScale(RectTransform& target, Vec2 end, float duration);
Tween TweenScale(RectTransform& target, float end, float duration);
Tween TweenLocalRotation(RectTransform& target, Vec3 endDegrees, float duration);

}  // namespace Kavento
