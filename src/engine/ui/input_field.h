#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace Kavento {

class Text;

/// A line of text that takes the keyboard from a click on it until Enter or a press elsewhere. Typing adds at its end.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  Handle<Text> Label;
  /// Shown while the field is empty and not being typed in. Optional.
  Handle<GameObject> Placeholder;

  Event<std::string> OnValueChanged;
  Event<std::string> OnEndEdit;

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Append(const std::string& typed);
  void EraseLast();
  void EndEdit();
  void ShowText();

  std::string _text;
  bool _focused = false;
};

}  // namespace Kavento
