#pragma once

#include <cmath>
#include <optional>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/tweens/ui_tweener.h"

// Each of these takes its target, its finish value and its options:
//
//   toast._fade = panel.Add<UICanvasAlphaTween>(panel.Faded(0).Ensure<CanvasGroup>(), 1, UITweenOptions{.Time = 0.2f});

namespace Kavento::Faceton {

class UICanvasAlphaTween : public UITweener<CanvasGroup, float> {
 public:
  using UITweener::UITweener;

  void Reset() override;
  void SetAlpha(float alpha) { _obj->SetAlpha(alpha); }

  /// Takes the group out of the pointer's reach when it is nearly transparent, and back in when nearly opaque.
  bool ManageRaycasts = false;

 private:
  float GetCurrentValue() const override { return _obj->Alpha(); }
  float Distance(float a, float b) const override { return std::abs(a - b); }
  void OnTweenObj(float time) override;
  void CheckRaycasts();
};

class UIImageFillAmountTween : public UITweener<Image, float> {
 public:
  using UITweener::UITweener;

 private:
  float GetCurrentValue() const override { return _obj->FillAmount(); }
  float Distance(float a, float b) const override { return std::abs(a - b); }
  void OnTweenObj(float time) override;
};

class UIImageColorTween : public UITweener<Graphic, Color> {
 public:
  using UITweener::UITweener;

 private:
  Color GetCurrentValue() const override { return _obj->GetColor(); }
  float Distance(Color a, Color b) const override;
  bool Equals(Color a, Color b) const override { return a == b; }
  void OnTweenObj(float time) override;
};

/// A tween of a whole-numbered property of a label. It resumes only from one end or the other.
template <class U>
class UITextStepTween : public UITweener<Text, U> {
 public:
  using UITweener<Text, U>::UITweener;

 protected:
  float Distance(U a, U b) const override { return std::abs(static_cast<float>(a) - static_cast<float>(b)); }

  float GetTimeValue() const override {
    const float whole = Distance(this->_startValue, this->_finishValue);
    return whole == 0 ? 1 : 1 - std::trunc(Distance(this->GetCurrentValue(), this->_finishValue) / whole);
  }

  U Switched(float time) const { return this->Progress(time) < 0.5f ? this->_startValue : this->_finishValue; }
};

class UIIFontSizeTween : public UITextStepTween<int> {
 public:
  using UITextStepTween::UITextStepTween;

 private:
  int GetCurrentValue() const override { return static_cast<int>(_obj->FontSize()); }
  void OnTweenObj(float time) override;
};

class UIFontBoldTween : public UITextStepTween<FontStyle> {
 public:
  using UITextStepTween::UITextStepTween;

 private:
  FontStyle GetCurrentValue() const override { return _obj->GetFontStyle(); }
  void OnTweenObj(float time) override { _obj->SetFontStyle(Switched(time)); }
};

class UIChangeFontTween : public UITextStepTween<FontWeight> {
 public:
  using UITextStepTween::UITextStepTween;

 private:
  FontWeight GetCurrentValue() const override { return _obj->Font(); }
  float GetTimeValue() const override { return GetCurrentValue() == _startValue ? 0 : 1; }
  void OnTweenObj(float time) override { _obj->SetFont(Switched(time)); }
};

template <class U>
class UIRectTransformTween : public UITweener<RectTransform, U> {
 public:
  using UITweener<RectTransform, U>::UITweener;

 protected:
  float Distance(U a, U b) const override { return glm::distance(a, b); }
  U GetValue(float time) const {
    return LerpUnclamped(this->_startValue, this->_finishValue, this->GeometricProgress(time));
  }
};

/// Moves the anchored position.
class UIRectTransformTweenPosition : public UIRectTransformTween<Vec2> {
 public:
  using UIRectTransformTween::UIRectTransformTween;

 private:
  Vec2 GetCurrentValue() const override { return _obj->AnchoredPosition(); }
  void OnTweenObj(float time) override { _obj->SetAnchoredPosition(GetValue(time)); }
};

/// Turns the world Euler angles, without wrapping at 360.
class UIRectTransformTweenRotate : public UIRectTransformTween<Vec3> {
 public:
  using UIRectTransformTween::UIRectTransformTween;

  /// The axes that turn.
  bool X = true;
  bool Y = true;
  bool Z = true;

 private:
  Vec3 GetCurrentValue() const override { return _obj->EulerAngles(); }
  void OnTweenObj(float time) override;
};

/// Changes the size delta, not the scale.
class UIRectTransformTweenScale : public UIRectTransformTween<Vec2> {
 public:
  using UIRectTransformTween::UIRectTransformTween;

  /// When set, a stretched rectangle grows or shrinks about its centre to this multiple of its size at Start.
  std::optional<float> FinishPercentValue;

 private:
  void Start() override;
  Vec2 GetCurrentValue() const override { return FinishPercentValue ? _obj->Size() : _obj->SizeDelta(); }
  void OnTweenObj(float time) override;
};

}  // namespace Kavento::Faceton
