/*
 * Opens the dialog for one state of the event when ShowGameEventInfoWindowSignal names that state.
 * The icon is requested before opening and may arrive later, so a spinner stands in for it until
 * SetImage gets a texture.
 */
#include "engagement/events/ui_game_event_info.h"

#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "shell/localization/localization_manager.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {

void UIGameEventInfo::Awake() {
  UIOkBanner::Awake();
  _signalBus->Subscribe<ShowGameEventInfoWindowSignal>(this, &UIGameEventInfo::ShowGameEventInfoWindow);
}

void UIGameEventInfo::ShowGameEventInfoWindow(const ShowGameEventInfoWindowSignal& signal) {
  // The dialogs for the different states listen to the same signal, and this test lets just the
  // matching one open.
  if (signal.GameEventState != _gameEventState) return;
  GameEventsManager& events = *GameEventsManager::Instance;
  events.GetStartIcon(Guarded(this, &UIGameEventInfo::SetImage));
  Open(signal.ClosedCallback);
  if (_gameEventState != GameEventState::Started) return;
  _title->SetText(LocalizationManager::Format(LocalizationKey::event_started, events.LocalizedEventName()));
  AnalyticsManager::GameEventStarted(events.EventName());
}

void UIGameEventInfo::SetImage(std::shared_ptr<Texture> texture) {
  // Without a texture the spinner stays.
  if (!texture) return;
  _icon->SetTexture(std::move(texture));
  _loading->Owner().SetActive(false);
}

}  // namespace Kavento::Faceton
