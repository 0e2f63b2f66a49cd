#pragma once

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {

struct TextKey;

/// A row of the settings with its animated switch. Its handler hears of a change at once, so that none is lost when
/// the dialog closes before the knob has arrived.
class UISettingsToggler : public Component {
 public:
  UISettingsToggler(Handle<Button> button, Handle<Image> backImage, Handle<RectTransform> toggler)
      : _button(std::move(button)), _backImage(std::move(backImage)), _toggler(std::move(toggler)) {}

  /// Shows `state` without telling the handler.
  void Initialize(bool state, Action<bool> callback);

  bool IsEnable() const { return _enable; }
  /// Does nothing for the present state. `fast` skips the animation.
  void Change(bool enable, bool fast);
  void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }
  /// Hides the row.
  void Disable() { Owner().SetActive(false); }

 private:
  void OnButtonClick();
  void Show(bool fast);

  Handle<Button> _button;
  Handle<Image> _backImage;
  Handle<RectTransform> _toggler;
  Action<bool> _callback;
  Tween _sequence;
  float _offX = 0;
  bool _enable = false;
};

/// A row with an icon and a label, all of which is a button. What is added to it goes to the far end.
Widget<Button> AddSettingsRow(Node list, std::string name, std::string icon, const TextKey& text);
Widget<UISettingsToggler> AddSettingsToggler(Node list, std::string name, std::string icon, const TextKey& text);

}  // namespace Kavento::Faceton
