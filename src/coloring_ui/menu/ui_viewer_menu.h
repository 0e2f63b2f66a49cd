#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class SignalBus;
class Slider;
}  // namespace Kavento

namespace Kavento::Faceton {

class BackButtonManager;
class CameraManager;
class CoroutineManager;
class NativePopupManager;
class RuntimeGameConfig;
class SceneLoader;
class UIFirstColorHint;
class UIMusicMenu;
class UIPromoHintBadge;
class UISymbolsPanel;
class UITweenerBase;
class UIWinSalute;
class ViewerCameraManager;
struct ContinueColoringImageSignal;
struct PlayViewerTweenSignal;
struct ProgressImageSignal;
struct SaveDataSignal;
struct SetSymbolSignal;

/// Controls the interface around the picture: the top bar, the strip's place, and the ways out of the colouring
/// screen. It starts the first-colour hint, the promotional badge and the salute. The scene's container answers with
/// it.
class UIViewerMenu : public Component, public IInitializable, public IDisposable {
 public:
  /// From the first choice of a colour to the first fill, once in a run. Other hints hold back meanwhile.
  static inline bool ShowTutor = false;

  /// The menu and its parts, in the room above the ad space.
  static UIViewerMenu& Build(GameObject& screen);

  void Initialize() override;
  void Dispose() override;

  UISymbolsPanel& SymbolsPanel() const { return *_symbolPanel; }

  /// For an interstitial in mid-picture: nothing can be tapped from BlockInput() until ShowSymbolsPanel().
  void BlockInput() { SetInputBlocked(true); }
  void UnblockInput() { SetInputBlocked(false); }
  void HideSymbolsPanel();
  void ShowSymbolsPanel();

  /// Saves the picture and leaves for the main menu.
  void SaveBeforeBack();

  /// For the music menu, which puts its badge on it.
  Button& MusicButton() const { return *_musicButton; }

 private:
  void BuildTopBar(GameObject& parent);
  void BuildBottom(GameObject& parent);

  void InitializeColoring();
  void InitializeTopBar();
  void SetInputBlocked(bool blocked);
  void SlideSymbolsPanel(float y);

  void PlayTopButtonsTween(const PlayViewerTweenSignal& signal);
  void SetTopBarShown(bool shown);
  void OnProgressImage(const ProgressImageSignal& signal);
  void OnChangeZoom(float zoomCoef);
  void OnSetSymbol(const SetSymbolSignal& signal);
  void OnActionLayerImage();
  Routine CoAnimateBoosterWhenIdle();

  void ListenToBackKey();
  void OnBackButtonClick();
  void OnGoToMainMenuSignal();
  void LeaveTutorialWithoutCatalogue();
  void OnSaveData(const SaveDataSignal& signal);
  void LoadPreviousScene();
  void OnContinueColoringImage(const ContinueColoringImageSignal& signal);

  Injected<BackButtonManager> _backButtonManager;
  Injected<CameraManager> _cameraManager;
  Injected<CoroutineManager> _coroutineManager;
  Injected<NativePopupManager> _nativePopupManager;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SceneLoader> _sceneLoader;
  Injected<SignalBus> _signalBus;
  Injected<UIMusicMenu> _musicMenu;
  Injected<ViewerCameraManager> _pinchZoom;

  /// Forwards, the top bar comes in.
  Handle<UITweenerBase> _topTweener;
  Handle<Button> _backButton;
  /// The zoom toggle.
  Handle<Button> _okButton;
  Handle<Image> _zoomButtonImage;
  Handle<Button> _musicButton;
  Handle<Slider> _progressSlider;
  Handle<UISymbolsPanel> _symbolPanel;
  /// Around the strip.
  Handle<CanvasGroup> _symbolsPanel;
  Handle<GameObject> _blockZone;
  Handle<Canvas> _whiteOutImage;
  Handle<UIFirstColorHint> _firstColorHint;
  Handle<UIPromoHintBadge> _promoBadge;
  Handle<UIWinSalute> _salute;

  /// Owns this screen's entry on the back key's stack.
  Object _backObject;
  float _boosterAnimCurrTime = 0;
  Tween _hideSymbolsPanelTween;
  Tween _progressTween;
};

}  // namespace Kavento::Faceton
