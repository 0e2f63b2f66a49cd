/*
 * Switches scenes and takes a picture past its ad and cover into the viewer. Both LoadViewer forms
 * pass through OpenAfterAds and CheckAds to LoadViewerScene, which records the picture in
 * RuntimeGameConfig and calls LoadScene. The wait for the ad runs on the scene's coroutine host,
 * the load itself on the global one.
 */
#include "shell/scenes/scene_loader.h"

#include "ads/ads_manager.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/clock.h"
#include "engine/core/reply.h"
#include "engine/scene/scene_manager.h"
#include "shell/config/game_config.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/scenes/ui_splash_screen.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

using GameEnums::Scenes;

void SceneLoader::LoadScene(Scenes scene) {
  if (_gameConfig->Scenes.GetValueOrDefault(scene).empty()) return;
  _globalCoroutineManager->StartRoutine(LoadAsyncScene(scene));
}

void SceneLoader::LoadViewer(std::string imageKey, bool ads, Handle<RawImage> image, std::string source) {
  OpenAfterAds(ads, [=, this] {
    _splashScreen->ShowViewer(image, Guarded(this, [=, this] { LoadViewerScene(imageKey, source); }));
  });
}

void SceneLoader::LoadViewer(std::string imageKey, bool ads, std::string source) {
  // The same test as in OpenAfterAds: a request that is about to be turned away must not raise the
  // cover.
  if (!_checkAds) _splashScreen->Show({});
  OpenAfterAds(ads, [=, this] { LoadViewerScene(imageKey, source); });
}

bool SceneLoader::IsActive(Scenes scene) const {
  return _scenes->ActiveName() == _gameConfig->Scenes.GetValueOrDefault(scene);
}

// On the scene's host, so that an ad which outlasts a soft restart opens nothing in the new session.
void SceneLoader::OpenAfterAds(bool ads, Action<> open) {
  if (!_checkAds) _checkAds = _coroutineManager->StartRoutine(CheckAds(ads, std::move(open)));
}

Routine SceneLoader::CheckAds(bool ads, Action<> callback) {
  RuntimeGameConfig::StartLoadingImage = Time::Now();
  // A request that is turned away meanwhile has set the mode for its own picture, which could wipe or finish this one.
  const GameEnums::ImageColoringMode mode = RuntimeGameConfig::ImageColoringMode;
  if (ads && AdsManager::IsInited()) {
    Reply<bool> closed;
    AdsManager::ShowInterstitial(AdPlacements::kStartColoring, closed.Callback());
    co_await closed;
  }
  RuntimeGameConfig::ImageColoringMode = mode;
  // The gap between the two start times is what the ad took: about 20 s for a 20 s ad, next to
  // nothing without one.
  RuntimeGameConfig::StartLoadingImageWithoutAds = Time::Now();
  callback();
}

void SceneLoader::LoadViewerScene(const std::string& imageKey, const std::string& source) {
  RuntimeGameConfig::ImageItemKey = imageKey;
  RuntimeGameConfig::ViewerSource = source;
  IsFromViewer = true;
  LoadScene(Scenes::Viewer);
}

Routine SceneLoader::LoadAsyncScene(Scenes scene) {
  // After ShowViewer the cover is up already, and this unforced Show leaves it as it is.
  if (scene == Scenes::Viewer) _splashScreen->Show({});
  _scenes->Load(_gameConfig->Scenes.GetValueOrDefault(scene));
  co_await WaitUntil([this] { return !_scenes->IsLoading(); });
  // Asks which scene is active now, not which was requested, so the key is kept whenever the
  // viewer is the one that ended up active.
  if (!IsViewer()) RuntimeGameConfig::ImageItemKey.clear();
  if (scene != Scenes::Initialize) LocalPushesManager::Instance->ReplanningFirstNotification();
}

}  // namespace Kavento::Faceton
