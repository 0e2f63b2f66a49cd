/*
 * Lets labels below one object show texts that were delivered with it. Create() stores the tables
 * and then makes the labels localize again, and each label looks up its manager at that moment.
 */
#include "shell/localization/ui_dynamic_localization.h"

namespace Kavento::Faceton {

UIDynamicLocalizationManager& UIDynamicLocalizationManager::Create(GameObject& gameObject, TextTables localization) {
  auto& manager = Node(gameObject).Ensure<UIDynamicLocalizationManager>();
  manager._localization.Localization = std::move(localization);
  // Labels that localized before the tables arrived would otherwise keep showing their old text.
  for (auto* const text : gameObject.GetComponentsInChildren<UIDynamicLocalizationText>(true)) text->ForceLocalize();
  return manager;
}

std::string UIDynamicLocalizationManager::GetValue(std::string_view key) const {
  const std::string text = LocalizationManager::GetValue(&_localization, key);
  return text.empty() ? std::string(key) : text;
}

void UIDynamicLocalizationText::Localize() {
  const auto* const manager = Owner().GetComponentInParent<UIDynamicLocalizationManager>();
  Show(manager ? manager->GetValue(_key) : LocalizationManager::GetValue(_key));
}

}  // namespace Kavento::Faceton
