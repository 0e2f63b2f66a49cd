/*
 * Runs the camera's automatic flights as a pair of tweens, one for zoom and one for position,
 * which write through ViewerCameraManager on each step. The sharing and win signals go through
 * FlyTo, which starts both tweens and a routine that reports the arrival. The zoom must be started
 * before the move, because OnZooming kills a running move. The zoom saved on the way into the
 * preview is what OnSharingZoomout flies back to.
 */
#include "coloring/camera/camera_manager.h"

#include "coloring/camera/viewer_camera_manager.h"
#include "engine/core/signal_bus.h"
#include "services/screen/display_info.h"
#include "shell/config/screen_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"

namespace Kavento::Faceton {
namespace {

/// Tuned so that a hint's flight shows about seven polygons across the screen.
constexpr float kScaleDivisor = 1200;
/// Screens squarer than this, in height over width, show more of the world, the most at 4:3.
constexpr float kTallScreen = 1.61f;
// About 0.525, which makes the shrink 0.7 at a height over width of 1.3333.
constexpr float kSquareScreenShrink = 0.7f / 1.3333f;

constexpr float kPreviewZoomingSpeed = 3;
constexpr float kPreviewTranslateSpeed = 2;
constexpr float kStartZoomSpeed = 0.7f;
constexpr float kShortestFlight = 0.5f;

constexpr float kPreviewZoomingValue = 0.77f;
constexpr float kPreviewZoomingValueTablet = 0.97f;
/// A preview height at or below this asks for the default one.
constexpr float kNoPreviewY = -1000;
/// The default preview's height on the screen, as a share of it: on the narrowest screen and on a square one.
constexpr float kVerticalCoef = 1.133f;
constexpr float kVerticalCoefTablet = 0.503f;
constexpr float kPreviewPositionTabletOffset = 1.4f;

// At the default zoom speed of 3 and a coef of 1 this gives 1 / 3 + 0.5, about 0.83 seconds; the
// start zoom, at 0.7, takes about 1.93. The coef must be above zero, since it divides.
float FlightTime(float speed, float defaultSpeed, float coef) {
  return 1 / ((speed < 0 ? defaultSpeed : speed) * coef) + kShortestFlight;
}

float PreviewZoom() { return DisplayInfo::IsTablet() ? kPreviewZoomingValueTablet : kPreviewZoomingValue; }

}  // namespace

float CameraManager::GetScaleCoef() {
  const float tallness = 1 / ScreenManager::GetScreenAspect();
  const float shrink = tallness > kTallScreen ? 1 : Clamp01(tallness * kSquareScreenShrink);
  // On screens no taller than kTallScreen the tallness cancels out: 1.3333 / 0.7 and 1.5 / 0.7875
  // both give about 1.905. Taller screens use their own tallness, as their shrink is 1.
  return ScreenManager::HorizontalResolution * tallness / shrink / kScaleDivisor;
}

void CameraManager::Initialize() {
  _signalBus->Subscribe<OnSharingZoominSignal>(this, &CameraManager::OnSharingZoomin);
  _signalBus->Subscribe<OnSharingZoomoutSignal>(this, &CameraManager::OnSharingZoomout);
  _signalBus->Subscribe<PrepareShowWinAnimSignal>(this, &CameraManager::OnPrepareShowWinAnim);
}

void CameraManager::OnZooming(float finishValue, float speed, float coef) {
  OnTranslateStop();
  TweenZoom(Clamp01(finishValue), FlightTime(speed, kPreviewZoomingSpeed, coef)).SetEase(Ease::OutExpo);
}

void CameraManager::OnTranslate(Vec2 finishValue, float speed, float coef) {
  TweenMove(finishValue, FlightTime(speed, kPreviewTranslateSpeed, coef)).SetEase(Ease::OutExpo);
}

// Unlike OnZooming, this neither clamps the coefficient nor stops a move while starting the zoom,
// so the order of the two calls is free.
void CameraManager::OnTranslateByTime(Vec2 finishValue, float time, float zoomCoef) {
  TweenZoom(zoomCoef, time).SetEase(Ease::InOutQuad);
  TweenMove(finishValue, time).SetEase(Ease::InOutQuad);
}

void CameraManager::SetStartZoom() { OnZooming(_pinchZoom->StartZoomCoef(), kStartZoomSpeed, 1); }

Tween CameraManager::TweenZoom(float zoomCoef, float duration) {
  // The old tween has to go first, or two of them would write the zoom in turn. The new one starts
  // from the present value, so an interrupted flight continues without a jump.
  OnZoomingStop();
  const auto zoom = [this](float value) { _pinchZoom->SetZoomCoef(value); };
  return _zoomTween = Tween::FromTo(this, _pinchZoom->ZoomCoef(), zoomCoef, duration, zoom);
}

Tween CameraManager::TweenMove(Vec2 position, float duration) {
  OnTranslateStop();
  const auto move = [this](Vec2 value) { _pinchZoom->SetPosition(value); };
  return _moveTween = Tween::FromTo(this, _pinchZoom->Position(), position, duration, move);
}

void CameraManager::FlyTo(float zoomCoef, Vec2 position, Action<> onArrival) {
  OnZooming(zoomCoef, kDefaultSpeed, 1);
  OnTranslate(position, kDefaultSpeed, 1);
  // Stopping the earlier routine keeps a superseded flight from running its callback when the new
  // one arrives.
  _currentZoomCoroutine.Stop();
  _currentZoomCoroutine = _coroutineManager->StartRoutine(CoArrive(std::move(onArrival)));
}

Routine CameraManager::CoArrive(Action<> onArrival) {
  // Both tweens must be over, and they differ in length: by default the zoom takes about 0.83
  // seconds and the move 1.
  co_await WaitUntil([this] { return !IsFlying(); });
  if (onArrival) onArrival();
}

float CameraManager::DefaultPreviewY() const {
  const float share = Lerp(kVerticalCoef, kVerticalCoefTablet, ScreenManager::GetScreenAspect());
  // Maps a share of the screen's height to world units from the centre; the camera then goes down
  // by that much to lift the picture. With an aspect of 0.5 the share is 0.818, so at a zoom of
  // 0.77 and a largest size of 100 the offset is 0.636 * 77, about 49.
  const float aboveCenter = (2 * share - 1) * PreviewZoom() * _pinchZoom->CameraMinMaxOrthoZoom().y;
  return -aboveCenter - (DisplayInfo::IsTablet() ? kPreviewPositionTabletOffset : 0);
}

void CameraManager::OnSharingZoomin(const OnSharingZoominSignal& signal) {
  _savedZoomKoef = _pinchZoom->ZoomCoef();
  const float y = signal.PositionY > kNoPreviewY ? signal.PositionY : DefaultPreviewY();
  FlyTo(PreviewZoom(), {0, y}, [this] { _signalBus->Fire<OnSharingZoominFinishedSignal>(); });
}

void CameraManager::OnSharingZoomout() {
  // Only the zoom was saved; the position always returns to the origin.
  FlyTo(_savedZoomKoef, {0, 0}, [this] { _signalBus->Fire<OnSharingZoomoutFinishedSignal>(); });
}

void CameraManager::OnPrepareShowWinAnim(const PrepareShowWinAnimSignal& signal) {
  _savedZoomKoef = _pinchZoom->ZoomCoef();
  FlyTo(PreviewZoom(), {0, 0}, signal.Callback);
}

}  // namespace Kavento::Faceton
