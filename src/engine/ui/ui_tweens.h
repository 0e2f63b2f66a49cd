/*
 * Declares tweens for fading, colouring, filling and scrolling interface components, with the
 * overload chosen by the target's type. The components are only named here, so callers include the
 * header of the one they animate.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/tween/transform_tweens.h"

namespace Kavento {

class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;
class Slider;

/// Tweens of the interface's components, each owned by its target.
Tween TweenFade(CanvasGroup& target, float alpha, float duration);
Tween TweenFade(Graphic& target, float alpha, float duration);
Tween TweenColor(Graphic& target, Color end, float duration);
Tween TweenTint(Graphic& target, Color end, float duration);
Tween TweenValue(Slider& target, float end, float duration);
// Moves both axes together; the next two move one each.
Tween TweenNormalizedPosition(ScrollRect& target, Vec2 end, float duration);
Tween TweenHorizontalNormalizedPosition(ScrollRect& target, float end, float duration);
Tween TweenVerticalNormalizedPosition(ScrollRect& target, float end, float duration);

}  // namespace Kavento
