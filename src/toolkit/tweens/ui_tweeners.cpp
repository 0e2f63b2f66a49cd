/*
 * Blends start and finish values by the tween's progress and writes the result into a canvas
 * group, image, label or rectangle. The base tweener supplies the progress, and the overrides here
 * apply it to the target. Rectangle tweens take their value from GetValue, which does not clamp,
 * so an easing may overshoot.
 */
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

constexpr float kNearlyTransparent = 0.15f;
constexpr float kNearlyOpaque = 0.85f;

}  // namespace

void UICanvasAlphaTween::Reset() {
  UITweener::Reset();
  CheckRaycasts();
}

void UICanvasAlphaTween::OnTweenObj(float time) {
  _obj->SetAlpha(Lerp(_startValue, _finishValue, Progress(time)));
  CheckRaycasts();
}

void UICanvasAlphaTween::CheckRaycasts() {
  if (!ManageRaycasts || !_obj) return;
  // Between 0.15 and 0.85 neither line applies and the flags stand: a fade in turns clickable at
  // 0.85, a fade out stays so down to 0.15.
  if (_obj->Alpha() <= kNearlyTransparent) _obj->Interactable = _obj->BlocksRaycasts = false;
  if (_obj->Alpha() >= kNearlyOpaque) _obj->Interactable = _obj->BlocksRaycasts = true;
}

void UIImageFillAmountTween::OnTweenObj(float time) {
  _obj->SetFillAmount(Lerp(_startValue, _finishValue, Progress(time)));
}

float UIImageColorTween::Distance(Color a, Color b) const {
  const Color difference = a - b;
  return glm::length(Vec4(difference.r, difference.g, difference.b, difference.a));
}

void UIImageColorTween::OnTweenObj(float time) { _obj->SetColor(Lerp(_startValue, _finishValue, Progress(time))); }

void UIIFontSizeTween::OnTweenObj(float time) {
  _obj->SetFontSize(std::nearbyint(Lerp<float>(_startValue, _finishValue, Progress(time))));
}

void UIRectTransformTweenRotate::OnTweenObj(float time) {
  // An axis that is switched off is written back at its start value.
  _obj->SetEulerAngles(glm::mix(_startValue, GetValue(time), glm::bvec3(X, Y, Z)));
}

void UIRectTransformTweenScale::Start() {
  UIRectTransformTween::Start();
  if (!FinishPercentValue) return;
  InitializeValues(true);
  SetFinishValue(_startValue * *FinishPercentValue);
}

void UIRectTransformTweenScale::OnTweenObj(float time) {
  if (!FinishPercentValue) return _obj->SetSizeDelta(GetValue(time));
  // Growing from 200 to 240 gives an inset of -20, so the offsets become -20 and 20.
  const Vec2 inset = (_startValue - GetValue(time)) / 2.0f;
  _obj->SetOffsets(inset, -inset);
}

}  // namespace Kavento::Faceton
