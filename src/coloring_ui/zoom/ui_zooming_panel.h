#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento {
class Button;
class GameObject;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class CameraManager;
class GameConfig;
class IUITweener;
class RuntimeGameConfig;
class ViewerCameraManager;

/// Two buttons that zoom step by step, for a player with one-hand control on. The steps are the key times of the
/// configuration's CameraOrthoZoomStepCurve. The scene's container starts it.
class UIZoomingPanel : public Component, public IInitializable {
 public:
  static UIZoomingPanel& Build(GameObject& parent);

  void Initialize() override;

  /// The nearest step strictly inside or outside of a zoom coefficient; that itself when it lies beyond all steps.
  float GetZoomValue(float time, bool zoomout) const;
  /// Close-up steps are slower.
  float GetZoomSpeed(float time) const;

 private:
  void SetShown(bool shown);
  void OnZoomInClick();
  void OnZoomOutClick();
  void ZoomFrom(float time, bool zoomout);

  Injected<CameraManager> _cameraManager;
  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<ViewerCameraManager> _pinchZoom;

  Handle<Button> _zoomInButton;
  Handle<Button> _zoomOutButton;
  /// Forwards, the panel comes in.
  Handle<IUITweener> _tweener;
  bool _active = true;
};

}  // namespace Kavento::Faceton
