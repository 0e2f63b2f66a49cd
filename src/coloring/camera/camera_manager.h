#pragma once

#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class CoroutineManager;
class ViewerCameraManager;
struct OnSharingZoominSignal;
struct PrepareShowWinAnimSignal;

/// Flies the colouring camera: to a polygon, around the finished picture, into and out of the finish screen's preview.
/// A flight lasts 1 / (speed * coef) + 0.5 seconds, and slows down towards its end. The colouring scene has one.
class CameraManager : public Service, public IInitializable {
 public:
  /// Any negative speed stands for the camera's own.
  static constexpr float kDefaultSpeed = -1;

  /// Turns configured sizes, and those of polygons, into orthographic sizes for this screen.
  static float GetScaleCoef();

  void Initialize() override;

  /// Flies to a zoom coefficient. It stops a move too, so call it before OnTranslate.
  void OnZooming(float finishValue, float speed, float coef);
  void OnTranslate(Vec2 finishValue, float speed, float coef);
  /// Moves and zooms in a fixed time.
  void OnTranslateByTime(Vec2 finishValue, float time, float zoomCoef);
  void SetStartZoom();

  void OnZoomingStop() { _zoomTween.Kill(); }
  void OnTranslateStop() { _moveTween.Kill(); }
  bool IsFlying() const { return _zoomTween || _moveTween; }

 private:
  Tween TweenZoom(float zoomCoef, float duration);
  Tween TweenMove(Vec2 position, float duration);
  void FlyTo(float zoomCoef, Vec2 position, Action<> onArrival);
  Routine CoArrive(Action<> onArrival);
  float DefaultPreviewY() const;

  void OnSharingZoomin(const OnSharingZoominSignal& signal);
  void OnSharingZoomout();
  void OnPrepareShowWinAnim(const PrepareShowWinAnimSignal& signal);

  Injected<ViewerCameraManager> _pinchZoom;
  Injected<CoroutineManager> _coroutineManager;
  Injected<SignalBus> _signalBus;

  Tween _zoomTween;
  Tween _moveTween;
  RoutineHandle _currentZoomCoroutine;
  /// The zoom to return to when the preview closes.
  float _savedZoomKoef = 1;
};

}  // namespace Kavento::Faceton
