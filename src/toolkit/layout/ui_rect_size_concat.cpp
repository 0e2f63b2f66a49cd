/*
 * Sums the heights of active rectangles and gives the scaled total to another, at the moment its
 * type selects.
 */
#include "toolkit/layout/ui_rect_size_concat.h"

#include "toolkit/helpers/transform_extensions.h"

namespace Kavento::Faceton {

void UIRectSizeConcat::Apply() {
  // An empty list keeps the present height, whereas a list of inactive rectangles gives 0.
  if (!_rect || _rects.empty()) return;
  float height = 0;
  for (const RectTransform* rect : _rects) {
    if (rect && rect->Owner().ActiveSelf()) height += rect->Size().y;
  }
  TransformExtensions::SetHeightDelta(*_rect, height * _factor);
}

void UIRectSizeConcat::Awake() {
  if (_type == Type::AWAKE) Apply();
}

void UIRectSizeConcat::Start() {
  if (_type != Type::NONE && _type != Type::AWAKE) StartRoutine(ApplyInTime());
}

Routine UIRectSizeConcat::ApplyInTime() {
  // START matches neither wait and goes straight to Apply.
  if (_type == Type::END_FRAME) co_await EndOfFrame();
  if (_type == Type::SECOND_FRAME) co_await NextFrame();
  Apply();
}

}  // namespace Kavento::Faceton
