/*
 * Opens the tutorial when GameEventTutorialSignal fires, and first records that it was shown.
 */
#include "engagement/events/ui_game_event_tutorial.h"

#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {

void UIGameEventTutorial::Awake() {
  UITutorialBanner::Awake();
  _signalBus->Subscribe<GameEventTutorialSignal>(this, &UIGameEventTutorial::OnShowTutorial);
}

void UIGameEventTutorial::OnShowTutorial(const GameEventTutorialSignal& signal) {
  // An event named "Spring" gets the key "SpringTutorialScreenShowed", so events with different
  // names keep separate flags.
  UserPrefsManager::SetInt(GameEventsManager::Instance->EventName() + "TutorialScreenShowed", 1, true);
  ShowTutorial(signal.CloseCallback);
}

}  // namespace Kavento::Faceton
