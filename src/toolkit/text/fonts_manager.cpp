/*
 * Looks an id up in the configuration's font map, through the one shared manager, whose Instance
 * has to be set by Initialize before a label here wakes.
 */
#include "toolkit/text/fonts_manager.h"

#include "shell/config/game_config.h"

namespace Kavento::Faceton {

std::optional<FontWeight> FontsManager::GetFont(GameEnums::Fonts fontId) const {
  const auto entry = _gameConfig->Fonts.find(fontId);
  if (entry == _gameConfig->Fonts.end()) return {};
  return entry->second;
}

void UITextFontRuntimeChanger::Awake() {
  if (const std::optional<FontWeight> font = FontsManager::Instance->GetFont(_fontId)) _text->SetFont(*font);
}

}  // namespace Kavento::Faceton
