/*
 * Edits a string from keyboard events that it hears whenever it is enabled, and acts on only while
 * focused. A click gives the focus; Enter, a press elsewhere or disabling takes it through
 * EndEdit. Changes of text or focus go through ShowText, which keeps the caret out of the stored
 * text.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Kavento {
namespace {

constexpr std::string_view kCaret = "|";

}  // namespace

void InputField::SetText(std::string text) {
  if (_text == text) return;
  _text = std::move(text);
  ShowText();
  OnValueChanged.Raise(_text);
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
  if (!IsUsable()) return;
  _focused = true;
  ShowText();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Input& input = Inject<Input>();
  input.OnTyped.Subscribe(this, &InputField::Append);
  input.OnBackspace.Subscribe(this, &InputField::EraseLast);
  input.OnEnter.Subscribe(this, &InputField::EndEdit);
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::Update() {
  if (!_focused) return;
  const GameObject* const pressed = Inject<EventSystem>().LastPressed();
  // A press on the field or anything below it keeps the focus; a press on nothing ends it.
  if (!pressed || !pressed->IsChildOf(Owner())) EndEdit();
}

void InputField::Append(const std::string& typed) {
  if (_focused) SetText(_text + typed);
}

void InputField::EraseLast() {
  if (!_focused || _text.empty()) return;
  // Erases a whole code point, as "é" may take two bytes.
  std::u32string characters = DecodeUtf8(_text);
  characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void InputField::EndEdit() {
  // Clears the flag first, so OnEndEdit is raised once for each focus.
  if (!std::exchange(_focused, false)) return;
  ShowText();
  OnEndEdit.Raise(_text);
}

void InputField::ShowText() {
  if (Placeholder) Placeholder->SetActive(_text.empty() && !_focused);
  if (!Label) return;
  Label->SetRichText(false);
  Label->SetText(_focused ? _text + std::string(kCaret) : _text);
}

}  // namespace Kavento
