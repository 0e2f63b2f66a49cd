/*
 * Fills platform names into a localized text, copies the result to an optional twin label, and
 * turns taps on its links into opened addresses and events.
 */
#include "shell/localization/ui_localization_platform_text.h"

#include "engine/core/string_utils.h"
#include "shell/config/game_config.h"
#include "shell/network/internet_manager.h"

namespace Kavento::Faceton {

void UILocalizationPlatformText::Localize() {
  UILocalizationText::Localize();
  Text& label = Label();
  // Replacements run in list order on the text so far, so a later link also matches what an
  // earlier one put in.
  for (const LinkModel& link : _gameConfig->PlatformLinks)
    label.SetText(ReplaceAll(label.GetText(), link.Text, link.Android));
  label.RaycastTarget = true;
  SetFakeText();
}

void UILocalizationPlatformText::SetFakeText() const {
  if (!FakeText) return;
  FakeText->SetText(Label().GetText());
  FakeText->SetStyle(Label().Style());
  FakeText->SetFontStyle(Label().GetFontStyle());
}

void UILocalizationPlatformText::OnPointerClick(const PointerEventData& event) {
  const TextLink* const link = Label().LinkAt(event.Position);
  if (!link) return;
  // Copied because a handler may change the label's text, and the link belongs to the label.
  const std::string id = link->Id;
  if (OpenUrl) InternetManager::OpenURL(id);
  _onHrefClick.Raise(id);
}

}  // namespace Kavento::Faceton
