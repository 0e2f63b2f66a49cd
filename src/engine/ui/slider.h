#pragma once

#include "engine/ui/selectable.h"

namespace Kavento {

class Image;

/// A value within a range, shown by a bar or a ring. Where it takes hits, the pointer sets it from left to right.
class Slider : public Selectable, public IDragHandler {
 public:
  float Value() const { return _value; }
  /// Kept within the range. Raises the event for a change.
  void SetValue(float value);
  float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  /// With whole numbers, the pointer chooses the step that it is in: anywhere on the third star is 3.
  void SetRange(float minValue, float maxValue, bool wholeNumbers = false);

  /// Either or both show the value: the first by its right anchor, the second by its fill amount.
  Handle<RectTransform> FillRect;
  Handle<Image> FillImage;

  Event<float> OnValueChanged;

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  void ShowValue();

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
};

}  // namespace Kavento
