/*
 * Builds tweens that move one property of an interface component to an end value over a duration.
 * Each function hands a getter and the matching setter to TweenProperty, so a step has the same
 * effects as a call of that setter.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace Kavento {

Tween TweenFade(CanvasGroup& target, float alpha, float duration) {
  return TweenProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween TweenFade(Graphic& target, float alpha, float duration) {
  return TweenProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween TweenColor(Graphic& target, Color end, float duration) {
  return TweenProperty(target, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

// Tint is separate from colour, and the two are multiplied when painting, so this leaves the
// graphic's own colour alone.
Tween TweenTint(Graphic& target, Color end, float duration) {
  return TweenProperty(target, &Graphic::Tint, &Graphic::SetTint, end, duration);
}

Tween TweenValue(Slider& target, float end, float duration) {
  // SetValue keeps the value within the slider's range and raises OnValueChanged, so listeners
  // hear of the changes along the way.
  return TweenProperty(target, &Slider::Value, &Slider::SetValue, end, duration);
}

Tween TweenNormalizedPosition(ScrollRect& target, Vec2 end, float duration) {
  return TweenProperty(target, &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, end, duration);
}

Tween TweenHorizontalNormalizedPosition(ScrollRect& target, float end, float duration) {
  return TweenProperty(target, &ScrollRect::HorizontalNormalizedPosition, &ScrollRect::SetHorizontalNormalizedPosition,
                       end, duration);
}

Tween TweenVerticalNormalizedPosition(ScrollRect& target, float end, float duration) {
  return TweenProperty(target, &ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition, end,
                       duration);
}

}  // namespace Kavento
