/*
 * Finds an event's title by parsing its JSON texts once and asking LocalizationManager for the
 * player's language.
 */
#include "state/models/game_events_model.h"

#include "engine/storage/json_record.h"
#include "shell/localization/localization_manager.h"

namespace Kavento::Faceton {

std::string GameEventModel::GetLocalizedTitle() {
  // A failed parse stores nothing, so the next call tries again.
  if (!TitleLocalization) TitleLocalization = ParseJson<TextTables>(Texts, JsonMode::Lenient);
  if (!TitleLocalization) return EventName;

  if (!_localizationModel) {
    _localizationModel = std::make_shared<LocalizationModel>();
    // The tables are copied and kept, so later changes to Texts or TitleLocalization do not reach
    // the title.
    _localizationModel->Localization = *TitleLocalization;
  }
  const std::string title = LocalizationManager::GetValue(_localizationModel.get(), "event_title");
  return title.empty() ? EventName : title;
}

}  // namespace Kavento::Faceton
