#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento {
class Button;
class Input;
class RawImage;
}  // namespace Kavento

namespace Kavento::Faceton {

class AppLifecycleManager;
class GlobalCoroutineManager;
class IUITweener;
class SceneLoader;
class TexturesManager;

struct CoverOptions {
  /// Hides a second after the next scene has loaded.
  bool AutoHide = false;
  /// Turns to the default screen.
  bool SetDefaultViewer = true;
  bool IsShowLogo = true;
  /// Acts on a cover that is up already.
  bool Force = false;
};

/// The loading cover that hides every change of scene. Once shown it is held until the next scene has loaded: only a
/// forced hide acts before that. One lives for the whole process.
class UISplashScreen : public Component, public IInitializable {
 public:
  /// Above every screen of the game, below the platform's dialogs.
  static constexpr int kSortingOrder = 1000;

  static UISplashScreen& Build();

  void Initialize() override;

  bool IsVisible() const;

  /// Also hides the ad banner. A hide that is under way runs on; a fade into a picture is given up.
  void Show(const CoverOptions& options);
  /// Fades the viewer-loading screen in over the tile that shows `image`, then calls back. It does not call back when
  /// the cover is up already, or when the player turns back meanwhile.
  void ShowViewer(const RawImage* image, Action<> callback);

  void Hide(bool force);
  void HideAfter(float delay);
  /// Lets the viewer-loading screen fade out first. Always calls back, so guard the callback.
  void Hide(Action<> callback, bool force);

 private:
  struct Screen {
    void SetActive(bool active) const;
    void PlayAnimation(Component& host) const;
    void StopAnimation(bool reset) const;

    Handle<GameObject> Root;
    /// The gem with the product's name; not every screen has it.
    Handle<GameObject> Logo;
    std::vector<Handle<IUITweener>> Tweeners;
  };

  struct ViewerScreen : Screen {
    Handle<IUITweener> LoadingPositionTweener;
    Handle<IUITweener> LoadingBackgroundTweener;
    Handle<Button> BackButton;
  };

  static Screen BuildLogoScreen(GameObject& cover, std::string name);
  static ViewerScreen BuildViewerScreen(GameObject& cover);

  void Awake() override { Hide(false); }
  void ReadBackKey();

  void SelectScreen(const Screen& screen);
  void OnSceneLoaded();
  void OnBackClick();
  Routine CoAfterViewerTweens(Action<> callback);
  Routine CoHideAfter(float delay);

  Injected<AppLifecycleManager> _appLifecycleManager;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  Injected<Input> _input;
  Injected<SceneLoader> _sceneLoader;
  Injected<TexturesManager> _texturesManager;

  Screen _initializeSplashScreen;
  Screen _defaultSplashScreen;
  ViewerScreen _viewerSplashScreen;
  const Screen* _currentSplashScreen = nullptr;
  RoutineHandle _opening;
  bool _canHide = true;
  bool _autoHide = true;
};

}  // namespace Kavento::Faceton
