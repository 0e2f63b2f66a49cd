/*
 * Turns a press or a drag into a value within the range and shows it on the fill. Every change
 * passes through SetValue, which rounds, limits, shows and then reports it.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/image.h"

namespace Kavento {

void Slider::SetValue(float value) {
  // NaN would pass through the clamp unchanged.
  if (std::isnan(value)) value = _minValue;
  value = std::clamp(_wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
  const bool changed = std::exchange(_value, value) != value;
  // Shown even for an equal value, because SetRange may have changed the share that it fills.
  ShowValue();
  if (changed) OnValueChanged.Raise(value);
}

void Slider::SetRange(float minValue, float maxValue, bool wholeNumbers) {
  _minValue = minValue;
  _maxValue = std::max(minValue, maxValue);
  _wholeNumbers = wholeNumbers;
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (!IsUsable()) return;
  const Rect rect = Transform().LocalRect();
  const float along = InverseLerp(rect.min.x, rect.max.x, Transform().InverseTransformPoint(event.Position).x);
  const float value = Lerp(_minValue, _maxValue, along);
  // Rounds up so that the fill reaches the pointer: from 0 to 5, a pointer at 41% gives 2.05 and
  // so 3.
  SetValue(_wholeNumbers ? std::ceil(value) : value);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  if (FillRect) FillRect->SetAnchorMax({NormalizedValue(), FillRect->AnchorMax().y});
  if (FillImage) FillImage->SetFillAmount(NormalizedValue());
}

}  // namespace Kavento
