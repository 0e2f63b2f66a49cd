#pragma once

#include <string>

#include "engine/core/service.h"
#include "state/game_enums.h"

namespace Kavento {
class RawImage;
class SceneManager;
}  // namespace Kavento

namespace Kavento::Faceton {

class CoroutineManager;
class GameConfig;
class GlobalCoroutineManager;
class UISplashScreen;

/// Every change of scene goes through here, and so does the way into a picture. One lives for the whole process.
class SceneLoader : public Service, public IInitializable {
 public:
  static inline Handle<SceneLoader> Instance;

  void Initialize() override { Instance = this; }

  bool IsViewer() const { return IsActive(GameEnums::Scenes::Viewer); }
  bool IsMainMenu() const { return IsActive(GameEnums::Scenes::ProjectList); }
  bool IsInitialize() const { return IsActive(GameEnums::Scenes::Initialize); }

  /// A scene that has no name in the configuration is ignored.
  void LoadScene(GameEnums::Scenes scene);

  /// Opens a picture from its tile, whose preview is `image`: an interstitial if `ads`, then the cover fades in.
  void LoadViewer(std::string imageKey, bool ads, Handle<RawImage> image, std::string source);
  /// Opens a picture behind the cover with the logo.
  void LoadViewer(std::string imageKey, bool ads, std::string source);
  /// While a picture waits for its interstitial, no other is opened.
  bool IsWaitingForAds() const { return _checkAds.IsRunning(); }

  /// Set on entering the colouring scene; the main menu reads and clears it.
  bool IsFromViewer = false;

 private:
  bool IsActive(GameEnums::Scenes scene) const;
  void OpenAfterAds(bool ads, Action<> open);
  Routine CheckAds(bool ads, Action<> callback);
  void LoadViewerScene(const std::string& imageKey, const std::string& source);
  Routine LoadAsyncScene(GameEnums::Scenes scene);

  Injected<SceneManager> _scenes;
  Injected<GameConfig> _gameConfig;
  Injected<UISplashScreen> _splashScreen;
  Injected<CoroutineManager> _coroutineManager;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  RoutineHandle _checkAds;
};

}  // namespace Kavento::Faceton
