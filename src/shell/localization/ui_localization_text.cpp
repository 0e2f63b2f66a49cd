/*
 * Turns keys into label text: the text is looked up, cased, optionally given remote values, and
 * set on the label, whose alignment may then be mirrored. Format arguments go in last.
 */
#include "shell/localization/ui_localization_text.h"

#include "engine/text/unicode.h"

namespace Kavento::Faceton {
namespace {

std::string Capitalized(std::string_view text) {
  // Decoded first so that the split falls after a whole code point: in "éTÉ" the first letter
  // takes two bytes.
  const std::u32string letters = DecodeUtf8(text);
  if (letters.empty()) return {};
  return ToUpperCase(EncodeUtf8(letters.substr(0, 1))) + ToLowerCase(EncodeUtf8(letters.substr(1)));
}

}  // namespace

std::string UILocalizationTextAbstract::ProcessText(std::string_view text, LettersType type) {
  if (type == LettersType::UPPER) return ToUpperCase(text);
  if (type == LettersType::LOWER) return ToLowerCase(text);
  return type == LettersType::FIRST_UPPER ? Capitalized(text) : std::string(text);
}

Text& UILocalizationTextAbstract::Label() const { return *Handle<Text>(Owner().GetComponent<Text>()); }

void UILocalizationTextAbstract::Show(std::string_view text) {
  const std::string cased = ProcessText(text, _options.Type);
  Label().SetText(_options.CheckConfig ? LocalizationManager::ProcessResult(cased) : cased);
  MirrorAlignment();
}

void UILocalizationTextAbstract::MirrorAlignment() {
  if (!_options.Alignment) return;
  // The first alignment is kept as the source. Left becomes right on each run, where mirroring the
  // label's current value would turn it back to left.
  if (!_authoredAlignment) _authoredAlignment = Label().Alignment();
  Label().SetAlignment(LocalizationManager::GetTextAnchor(*_authoredAlignment));
}

void UILocalizationText::SetKey(TextKey key) {
  _key = std::move(key.Name);
  // A virtual call, so a format text fills its arguments into the new key's text too.
  Localize();
}

void UILocalizationFormatText::Localize() {
  UILocalizationText::Localize();
  // Runs after the casing, so arguments keep their own letters.
  if (!_args.empty()) Label().SetText(LocalizationManager::FormatText(Label().GetText(), _args));
}

}  // namespace Kavento::Faceton
