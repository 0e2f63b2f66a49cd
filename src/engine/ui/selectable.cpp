/*
 * Turns pointer events into a state and shows it as a tint, a scale and an opacity. The handlers
 * set the pressed and hovered flags first and then call Refresh, which starts a transition only if
 * the state differs from the one shown. Button and Toggle build on this and check IsUsable() again
 * at the click, as it may have changed since the press.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace Kavento {

Color ColorBlock::For(SelectionState state) const {
  // In the order of SelectionState, whose value is the index.
  const Color colors[] = {Normal, Highlighted, Pressed, Disabled};
  return colors[static_cast<int>(state)];
}

void Selectable::SetInteractable(bool interactable) {
  Change(_interactable, interactable);
  Refresh(!IsActiveAndEnabled());
}

bool Selectable::IsUsable() const {
  for (const GameObject* object = &Owner(); object; object = object->Parent()) {
    const auto* const group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->Interactable) return false;
  }
  return _interactable && IsActiveAndEnabled();
}

SelectionState Selectable::State() const {
  // Disabled outranks the pointer, and a press shows only while the pointer is over the control.
  // Canvas groups are not asked here; they act through IsUsable(), which keeps the handlers from
  // setting the flags.
  if (!_interactable) return SelectionState::Disabled;
  if (!_hovered) return SelectionState::Normal;
  return _pressed ? SelectionState::Pressed : SelectionState::Highlighted;
}

void Selectable::Affect(Appearance& appearance) const {
  if (!_interactable) appearance.Opacity *= DisabledOpacity;
  if (_scale == 1) return;
  const Vec2 center = Transform().WorldRect().Center();
  // The offset keeps the centre in place: at x = 100 and scale 0.9, 100 * 0.9 + 10 is 100 again.
  appearance.Effect = appearance.Effect * Affine{{_scale, 0}, {0, _scale}, center * (1 - _scale)};
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
  // A press counts as hovering too, or State() would stay Normal without an enter event before it.
  _pressed = _hovered = IsUsable();
  Refresh(false);
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
  _pressed = false;
  Refresh(false);
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
  _hovered = IsUsable();
  Refresh(false);
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
  _hovered = false;
  Refresh(false);
}

void Selectable::OnEnable() {
  // Applied without Refresh, which would skip a state equal to the stored one and leave the first
  // tint unset.
  _shownState = State();
  DoStateTransition(_shownState, true);
}

void Selectable::OnDisable() {
  _pressed = _hovered = false;
  Refresh(true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  const float scale = state == SelectionState::Pressed ? PressedScale : 1;
  const auto setScale = [this](float value) { Change(_scale, value); };
  // Old tweens go first, or they would go on writing over the new values.
  _scaleTween.Kill();
  _tintTween.Kill();
  if (instant) {
    setScale(scale);
    if (TargetGraphic) TargetGraphic->SetTint(Colors.For(state));
    return;
  }
  if (scale != _scale) {
    _scaleTween = Tween::FromTo(this, _scale, scale, FadeDuration, setScale).SetEase(Ease::OutCubic).SetUnscaled();
  }
  if (TargetGraphic) _tintTween = TweenTint(*TargetGraphic, Colors.For(state), FadeDuration).SetUnscaled();
}

void Selectable::Refresh(bool instant) {
  // The exchange returns the state shown before, and from then on _shownState is the new one.
  if (std::exchange(_shownState, State()) != State()) DoStateTransition(_shownState, instant);
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsUsable()) OnClick.Raise();
}

void Toggle::SetIsOn(bool isOn) {
  // Stored before the event, so a listener that sets the same value again raises nothing.
  if (std::exchange(_isOn, isOn) != isOn) OnValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsUsable()) SetIsOn(!_isOn);
}

}  // namespace Kavento
