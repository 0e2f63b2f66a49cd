/*
 * Follows the app through start, pause, return and quit. A pause stores its time, and the return
 * compares the absence with a configured limit: below it the cover goes away, above it the game
 * loads the Initialize scene again. Scene events are passed on through signals, on which
 * CoroutineManager relies to stop its routines.
 */
#include "shell/lifecycle/app_lifecycle_manager.h"

#include "ads/ads_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

void ForgetScrollPositions(KeyValueStore& store) {
  for (const char* key : {"SaveScrollPos", "SaveWorkedScrollPos", "TopBannerCurrentPage"}) store.DeleteKey(key);
}

void ResetMainMenu() {
  RuntimeGameConfig::CategoryItemKey.clear();
  UIMainTabController::LastPage = GameEnums::MainMenuTabs::Library;
  auto& store = Inject<KeyValueStore>();
  ForgetScrollPositions(store);
  // The menu stores its positions again as it unloads.
  store.SetInt("NeedDeleteSavedScrollPos", 1);
  store.Save();
}

/// A new game has not been asked to quit.
[[maybe_unused]] const bool kRunningInEachNewGame =
    (Runtime::AddFreshStart([] { AppLifecycleManager::IsApplicationQuit = false; }), true);

}  // namespace

void AppLifecycleManager::Initialize() {
  if (!DebugModeManager::isDebugBuild()) Log::SetEnabled(false);
  auto& scenes = Inject<SceneManager>();
  scenes.OnSceneLoaded.Subscribe(this, [this] { OnSceneLoadedSignal.Raise(); });
  scenes.OnSceneUnloaded.Subscribe(this, [this] { OnSceneUnloadedSignal.Raise(); });

  auto& store = Inject<KeyValueStore>();
  // Scroll positions are meant to last within one run, so each start of the process drops them.
  ForgetScrollPositions(store);
  store.Save();
  store.SetInt("UserLocale", 0);
}

void AppLifecycleManager::RequestIdfaPermissionCallback(std::string_view value) {
  AnalyticsManager::AppIDFAPermissionAction(value);
  OnRequestIdfaPermissionCallback.Raise();
}

void AppLifecycleManager::OnApplicationPause(bool paused) {
  // Skips one whole absence. The pause leaves the flag true and the return sets it to false, so
  // neither OnLeave nor OnReturn runs; the next pause is handled as usual.
  if (RuntimeGameConfig::SkipRestart) {
    RuntimeGameConfig::SkipRestart = paused;
  } else if (paused) {
    OnLeave();
  } else {
    OnReturn();
  }
}

void AppLifecycleManager::OnApplicationQuit() {
  // The texts go first, with what they hold, so that none is laid out or drawn while the game ends.
  for (const Handle<Text>& text : World::Current().FindAll<Text>()) {
    // Destroying one owner can take other texts of the list with it, so each handle is checked
    // first.
    if (text) text->Owner().DestroyImmediate();
  }
  // Raised before the flag is set, so subscribers still read IsApplicationQuit as false.
  OnApplicationQuitSignal.Raise();
  IsApplicationQuit = true;
  Inject<SceneManager>().OnSceneLoaded.Unsubscribe(this);
}

void AppLifecycleManager::OnLeave() {
  // Stored before the early return, since the absence counts in every scene, not just where the
  // cover is shown.
  _lastPauseTime = DateTime::UtcNow();
  if (!_sceneLoader || !_sceneLoader->IsViewer() || TutorialManager::Activate() || AssetImage::ShowWinAnim) return;
  _splashScreen->Show({.IsShowLogo = false});
  AdsManager::SetBannerActive(false);
}

void AppLifecycleManager::OnReturn() const {
  // Scenes bind the loader, while this object belongs to the process, so it can be called before
  // there is one.
  if (!_sceneLoader) return;
  // An absence caused by an ad gets twice the limit: a value of 300 means 300 seconds, or 600
  // after an ad. With the default of 0, any measurable absence starts a new session.
  const double threshold = _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::new_session, 0) *
                           (AdsManager::IsHideApplicationByAds() ? 2.0 : 1.0);
  if ((DateTime::UtcNow() - _lastPauseTime).TotalSeconds() > threshold) return StartNewSession();
  if (_sceneLoader->IsInitialize()) return;
  _splashScreen->Hide(true);
  if (!AssetImage::ShowWinAnim && !UIWinMenu::IsOpened) AdsManager::SetBannerActive(true);
}

void AppLifecycleManager::StartNewSession() const {
  // Counted even in the Initialize scene, which is then left to go on without being loaded again.
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->UpSession();
  if (_sceneLoader->IsInitialize()) return;
  if (_sceneLoader->IsMainMenu()) ResetMainMenu();
  AdsManager::SetBannerActive(false);
  _splashScreen->Show({.Force = true});
  // Set before the load, so that the Initialize scene finds them.
  RuntimeGameConfig::IsStartNewSession = true;
  RuntimeGameConfig::StartSessionTime = static_cast<float>(Time::Now());
  _sceneLoader->LoadScene(GameEnums::Scenes::Initialize);
}

}  // namespace Kavento::Faceton
