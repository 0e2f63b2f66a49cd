/*
 * Runs the main menu's popups one after another as coroutines, each suspended until its popup
 * calls back. CheckShowPopups starts the full chain, while opening the library page, the start of
 * an event or its end enters at the event's windows alone. Marks in the settings store, kept for
 * each event's name, decide which windows are still due. The event's paths end in CheckSync, which
 * has to run once per pass, so a step that calls it itself is returned from and not followed by
 * another call.
 */
#include "library_ui/main_menu/popup_chain.h"

#include "ads/ads_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/reply.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/key_value_store.h"
#include "library_ui/library/category_ids.h"
#include "services/cloud/cloud_handler.h"
#include "shell/debug/debug_manager.h"
#include "shell/popups/ui_hidden_image_banner.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::UserPrefsKeys;

constexpr double kPauseBeforeRevisit = 1;

/// Each follows the event's name in a key of the settings store.
constexpr std::string_view kStartWindow = "IsStartScreenShowed";
constexpr std::string_view kTutorialWindow = "TutorialScreenShowed";
constexpr std::string_view kAllCompletedWindow = "IsAllCompletedScreenShowed";
constexpr std::string_view kFinishWindow = "IsFinishedScreenShowed";

// Instance must be set before any popup is checked, as it is dereferenced without a test.
GameEventsManager& GameEvent() { return *GameEventsManager::Instance; }

/// A picture that was won or revealed is announced first, and would hide any other popup.
Routine CoAfterHiddenImage() {
  co_await WaitUntil([] { return !Inject<UIHiddenImageBanner>().IsOpenOrOpening(); });
}

/// Fires the signal that `describe` makes of a close callback, and waits for that. Nobody waits for an unheard one.
template <class Describe>
Routine ShowPopup(Describe describe) {
  Reply<bool> closed;
  auto signal = describe(std::bind_front(closed.Callback(), true));
  // Without a listener the callback would never come, and the chain would wait here for good.
  if (!Inject<SignalBus>().IsHeard<decltype(signal)>()) co_return;
  Inject<SignalBus>().Fire(signal);
  co_await closed;
}

}  // namespace

void PopupChain::CheckShowPopups(bool skipScreens) {
  if (RuntimeGameConfig::IsNewUser) RuntimeGameConfig::SkipRestart = false;
  AdsManager::SetBannerActive(true);
  // This runs with `skipScreens` too, and before the chain starts, which first waits for the
  // banner of a hidden picture.
  CheckBonusImage();
  if (skipScreens) {
    if (CloudHandler::Instance) CloudHandler::Instance->Sync();
    return;
  }
  _chain = StartRoutine(CoShowPopups());
}

void PopupChain::CheckBonusImage() {
  const std::string id = UserPrefsManager::GetString(UserPrefsKeys::unhide_bonus_image);
  if (id.empty()) return;
  // The id comes from a link, and so may be anything.
  if (_runtimeGameConfig->IsImageContains(id) && _runtimeGameConfig->UnlockImage(id, "dynamic_link", false, true)) {
    DebugManager::Log("UnlockImage " + id);
    // UIMainMenu answers this by filling its bonus category again.
    _signalBus->Fire<CheckUnlockedImageSignal>();
  }
  // The id is cleared even when nothing was unlocked, so one that the catalogue lacks is not tried
  // again at the next check.
  UserPrefsManager::SetString(UserPrefsKeys::unhide_bonus_image, "", true);
}

void PopupChain::OnOpenLibraryPage() {
  // A greeting checks the event's windows itself, so a visit to the page adds no second check
  // beside it.
  if (!_chain && !_revisit) _revisit = StartRoutine(CoRevisitGameEvent());
}

/// The start is heard a moment late, when a revisit may have announced it, or after a sleep that outlasted the event.
void PopupChain::OnStartGameEvent() {
  if (IsStartDue()) StartRoutine(CoAnnounceStart());
}

void PopupChain::CheckSync() {
  // Without the cloud there is nothing to sync or to offer.
  if (CloudHandler* const cloud = CloudHandler::Instance; cloud && _sceneLoader->IsFromViewer) {
    cloud->Sync();
    cloud->CheckShowSaveMyWorksDialog();
  } else if (cloud) {
    cloud->ShowSaveMyWorksAgainDialog();
  }
  // The callback is cleared before the signal goes out, so the toast's listeners no longer find it
  // set.
  RuntimeGameConfig::AchievementManager->InGameCallback = {};
  _signalBus->Fire<ShowAchievementToastSignal>();
}

bool PopupChain::WasShown(std::string_view window) const {
  // An event named "Spring" keeps its start mark under "SpringIsStartScreenShowed", so an event
  // with another name has marks of its own.
  return _store->GetInt(GameEvent().EventName() + std::string(window)) != 0;
}

void PopupChain::MarkShown(std::string_view window) {
  _store->SetInt(GameEvent().EventName() + std::string(window), 1);
}

// This does not ask whether the event has started: CheckGameEventWindows has tested that before,
// and OnStartGameEvent runs on the start signal.
bool PopupChain::IsStartDue() const { return !GameEvent().IsFinished() && !WasShown(kStartWindow); }

bool PopupChain::IsTutorialDue() const {
  const GameEventsManager& event = GameEvent();
  return !WasShown(kTutorialWindow) && event.GetCompletedCount() > 0 && !event.IsFinished() && !event.IsAllCompleted();
}

bool PopupChain::IsFinishDue() const {
  // A player who never saw the start window is not told of the end either.
  return GameEvent().IsFinished() && WasShown(kStartWindow) && !WasShown(kFinishWindow);
}

Routine PopupChain::CoShowPopups() {
  co_await CoAfterHiddenImage();
  // Started beside the chain and not awaited, so that the viewer flag outlasts the wait for the
  // banner but not the popups after it.
  StartRoutine(CoForgetViewer());
  co_await CoDailyReward();
  co_await CheckShowAchievementsPromo();
  co_await CheckGameEventWindows();
}

/// Only a chain that shows no popup reaches the cloud's step as a return from colouring.
Routine PopupChain::CoForgetViewer() {
  co_await NextFrame();
  _sceneLoader->IsFromViewer = false;
}

Routine PopupChain::CoDailyReward() {
  co_await ShowPopup([](Action<> closed) {
    const auto onDecided = [closed](bool opens) {
      // If the reward decides not to open, no window will ever close, so the refusal itself has to
      // release the chain.
      if (!opens) closed();
    };
    return CheckDailyRewardSignal{.Callback = onDecided, .ClosedCallback = closed};
  });
}

Routine PopupChain::CheckShowAchievementsPromo() {
  if (UserPrefsManager::GetBoolean(UserPrefsKeys::is_show_achievement_promo)) co_return;
  // Set before the popup shows, so leaving the game while it is open does not bring it back.
  UserPrefsManager::SetBoolean(UserPrefsKeys::is_show_achievement_promo, true, true);
  co_await ShowPopup([](Action<> closed) { return ShowAchievementPromoSignal{closed}; });
}

Routine PopupChain::CoRevisitGameEvent() {
  co_await Seconds(kPauseBeforeRevisit);
  co_await CheckGameEventWindows();
}

Routine PopupChain::CheckGameEventWindows() {
  // Needed although CoShowPopups has waited already, because a revisit comes straight here.
  co_await CoAfterHiddenImage();
  GameEventsManager& event = GameEvent();
  if (event.EventName().empty() || !ShowsGameEvent) co_return CheckSync();
  if (!event.IsStarted()) {
    if (!WasShown(kStartWindow)) event.OnStartEventSignal.Subscribe(this, &PopupChain::OnStartGameEvent);
    co_return CheckSync();
  }
  // A pass that announces the start shows nothing else of the event; the later windows wait for
  // another pass.
  if (IsStartDue()) co_return co_await CoAnnounceStart();

  if (IsTutorialDue()) co_await ShowPopup([](Action<> closed) { return GameEventTutorialSignal{closed}; });
  // An event that is over with everything completed can show two windows in one pass, first this
  // one and then the finish.
  if (event.IsAllCompleted() && !WasShown(kAllCompletedWindow)) {
    co_await CoEventWindow(GameEventState::Completed, kAllCompletedWindow);
  }
  if (IsFinishDue()) co_return co_await CheckGameEventFinishScreen();
  CheckSync();
}

Routine PopupChain::CoAnnounceStart() {
  // UIMainMenu adds the event's page on this call, so the page is there when the signal below
  // opens it.
  OnAnnouncingGameEvent.Raise();
  co_await CoEventWindow(GameEventState::Started, kStartWindow);
  _signalBus->Fire(OpenMainTabPageSignal{GameEnums::MainMenuTabs::Library, CategoryIds::kGameEvent});
  CheckSync();
}

Routine PopupChain::CheckGameEventFinishScreen() {
  // Checked again because OnGameEventFinished comes here directly, perhaps after the window was
  // already shown.
  if (!IsFinishDue()) co_return;
  const bool isAllCompleted = GameEvent().IsAllCompleted();
  co_await CoEventWindow(
      isAllCompleted ? GameEventState::FinishedAllCompleted : GameEventState::FinishedNotAllCompleted, kFinishWindow);
  CheckSync();
}

Routine PopupChain::CoEventWindow(GameEventState state, std::string_view window) {
  // Marked before the wait, so that another routine arriving while the window is open does not
  // show it a second time.
  MarkShown(window);
  co_await ShowPopup([state](Action<> closed) { return ShowGameEventInfoWindowSignal{state, closed}; });
}

}  // namespace Kavento::Faceton
