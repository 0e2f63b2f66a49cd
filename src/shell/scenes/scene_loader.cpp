#include "shell/scenes/scene_loader.h"

#include "ads/ads_manager.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/clock.h"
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
  RuntimeGameConfig::StartLoadingImage = Time::Now();
  CheckAds(ads, Guarded(this, [=, this] {
             RuntimeGameConfig::StartLoadingImageWithoutAds = Time::Now();
             _splashScreen->ShowViewer(image, Guarded(this, [=, this] { LoadViewerScene(imageKey, source); }));
           }));
}

void SceneLoader::LoadViewer(std::string imageKey, bool ads, std::string source) {
  RuntimeGameConfig::StartLoadingImage = Time::Now();
  _splashScreen->Show({});
  CheckAds(ads, Guarded(this, [=, this] {
             RuntimeGameConfig::StartLoadingImageWithoutAds = Time::Now();
             LoadViewerScene(imageKey, source);
           }));
}

bool SceneLoader::IsActive(Scenes scene) const {
  return _scenes->ActiveName() == _gameConfig->Scenes.GetValueOrDefault(scene);
}

void SceneLoader::CheckAds(bool ads, Action<> callback) {
  if (!ads || !AdsManager::IsInited()) return callback();
  AdsManager::ShowInterstitial("StartColoring", [callback](bool) { callback(); }, false);
}

void SceneLoader::LoadViewerScene(const std::string& imageKey, const std::string& source) {
  RuntimeGameConfig::ImageItemKey = imageKey;
  RuntimeGameConfig::ViewerSource = source;
  IsFromViewer = true;
  LoadScene(Scenes::Viewer);
}

Routine SceneLoader::LoadAsyncScene(Scenes scene) {
  if (scene == Scenes::Viewer) _splashScreen->Show({});
  _scenes->Load(_gameConfig->Scenes.GetValueOrDefault(scene));
  co_await WaitUntil([this] { return !_scenes->IsLoading(); });
  if (!IsViewer()) RuntimeGameConfig::ImageItemKey.clear();
  if (scene != Scenes::Initialize) LocalPushesManager::Instance->ReplanningFirstNotification();
}

}  // namespace Kavento::Faceton
