#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace Kavento {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// A tint for each state of a control.
struct ColorBlock {
  Color For(SelectionState state) const;

  Color Normal = Color::White();
  Color Highlighted = Color::White();
  Color Pressed = Color::White();
  Color Disabled = Color::White();
};

/// A control that answers the pointer and shows that it does.
class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Whether it is running and interactable, and the canvas groups above it are too.
  bool IsUsable() const;
  SelectionState State() const;

  /// Takes the tint of the state, when there is one.
  Handle<Graphic> TargetGraphic;
  ColorBlock Colors;
  float FadeDuration = 0.09f;
  /// These two change only how the control and its children are drawn.
  float PressedScale = 1;
  float DisabledOpacity = 1;

  void Affect(Appearance& appearance) const override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  void Refresh(bool instant);

  bool _interactable = true;
  bool _pressed = false;
  bool _hovered = false;
  SelectionState _shownState = SelectionState::Normal;
  float _scale = 1;
  Tween _scaleTween;
  Tween _tintTween;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> OnClick;

  void OnPointerClick(const PointerEventData& event) override;
};

/// A control that a click turns on or off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  /// Raises the event for a change, as a click does.
  void SetIsOn(bool isOn);

  Event<bool> OnValueChanged;

  void OnPointerClick(const PointerEventData& event) override;

 private:
  bool _isOn = false;
};

}  // namespace Kavento
