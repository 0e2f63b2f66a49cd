/*
 * Builds the tweens of a RectTransform's position, scale and rotation. Each function hands a
 * getter and a setter to Tween::To, mostly through TweenProperty, with the transform as owner. The
 * getter is read when the tween starts, not when it is created.
 */
#include "engine/tween/transform_tweens.h"

namespace Kavento {
namespace {

// The setter reads the whole position again on each update and replaces one component, so an X and
// a Y tween can run on the same target without undoing each other.
Tween TweenAnchoredAxis(RectTransform& target, int axis, float end, float duration) {
  const auto get = [&target, axis] { return target.AnchoredPosition()[axis]; };
  const auto set = [&target, axis](float value) {
    Vec2 position = target.AnchoredPosition();
    position[axis] = value;
    target.SetAnchoredPosition(position);
  };
  return Tween::To(&target, get, set, end, duration);
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform& target, Vec2 end, float duration) {
  return TweenProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween TweenAnchoredX(RectTransform& target, float end, float duration) {
  return TweenAnchoredAxis(target, 0, end, duration);
}

Tween TweenAnchoredY(RectTransform& target, float end, float duration) {
  return TweenAnchoredAxis(target, 1, end, duration);
}

Tween TweenLocalPosition(RectTransform& target, Vec2 end, float duration) {
  return TweenProperty(target, &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, end, duration);
}

Tween TweenPosition(RectTransform& target, Vec2 end, float duration) {
  return TweenProperty(target, &RectTransform::Position, &RectTransform::SetPosition, end, duration);
}

Tween TweenScale(RectTransform& target, Vec2 end, float duration) {
  // The types are spelled out to pick the setter that takes a Vec2, as SetLocalScale is also
  // called with a single float elsewhere.
  return TweenProperty<RectTransform, Vec2>(target, &RectTransform::LocalScale, &RectTransform::SetLocalScale, end,
                                            duration);
}

Tween TweenScale(RectTransform& target, float end, float duration) { return TweenScale(target, Vec2(end), duration); }

// The angles are blended as plain numbers, so going from 350 to 10 turns back through 340 degrees
// instead of on through 20.
Tween TweenLocalRotation(RectTransform& target, Vec3 endDegrees, float duration) {
  return TweenProperty(target, &RectTransform::LocalEulerAngles, &RectTransform::SetLocalEulerAngles, endDegrees,
                       duration);
}

}  // namespace Kavento
