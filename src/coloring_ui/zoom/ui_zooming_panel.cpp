/*
 * Moves the camera between fixed zoom steps by two buttons, where a smaller coefficient is a
 * closer view. A click nudges the current zoom, looks up the neighbouring step and a speed, and
 * hands both to the camera manager. Signals slide the panel in and out, and clicks count only
 * while it is meant to be shown.
 */
#include "coloring_ui/zoom/ui_zooming_panel.h"

#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/selectable.h"
#include "shell/config/game_config.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

/// A zoom that rests on a step is moved off it before the next step is looked for.
constexpr float kNudge = 0.01f;
constexpr float kLeastSpeed = 0.1f;

}  // namespace

void UIZoomingPanel::Initialize() {
  // Returning before the subscriptions leaves a disabled panel deaf to the signals that would show
  // it.
  if (!_runtimeGameConfig->Settings()->OneHandControl || TutorialManager::Activate()) return Owner().SetActive(false);

  _signalBus->Subscribe<PlayViewerTweenSignal>(this, [this](const PlayViewerTweenSignal& signal) {
    if (signal.Full) SetShown(true);
  });
  _signalBus->Subscribe<HideVieverButtonsSignal>(this, [this] { SetShown(false); });
  _signalBus->Subscribe<OnSharingZoominSignal>(this, [this] { SetShown(false); });
  _signalBus->Subscribe<OnSharingZoomoutSignal>(this, [this] { SetShown(true); });
  _zoomInButton->OnClick.Subscribe(this, &UIZoomingPanel::OnZoomInClick);
  _zoomOutButton->OnClick.Subscribe(this, &UIZoomingPanel::OnZoomOutClick);
}

void UIZoomingPanel::SetShown(bool shown) {
  // Clicks stop counting at once, even while the panel is still sliding out.
  _active = shown;
  _tweener->Play(shown);
}

void UIZoomingPanel::OnZoomInClick() {
  const float zoom = _pinchZoom->ZoomCoef();
  // With steps 0.25, 0.5 and 1, a zoom of 0.505 becomes 0.495 and goes to 0.25; without the nudge
  // it would stop at 0.5, hardly moving.
  if (_active && zoom > _pinchZoom->MinZoomCoef()) ZoomFrom(zoom - kNudge, false);
}

void UIZoomingPanel::OnZoomOutClick() {
  const float zoom = _pinchZoom->ZoomCoef();
  if (_active && zoom < 1) ZoomFrom(zoom + kNudge, true);
}

void UIZoomingPanel::ZoomFrom(float time, bool zoomout) {
  const float target = std::clamp(GetZoomValue(time, zoomout), _pinchZoom->MinZoomCoef(), 1.0f);
  _cameraManager->OnZooming(target, GetZoomSpeed(time) * _gameConfig->CameraOrthoZoomSpeedButton, 1);
}

float UIZoomingPanel::GetZoomValue(float time, bool zoomout) const {
  const auto& steps = _gameConfig->CameraOrthoZoomStepCurve.Keys();
  const auto next = zoomout ? std::ranges::upper_bound(steps, time, {}, &Curve::Key::time)
                            : std::ranges::lower_bound(steps, time, {}, &Curve::Key::time);
  // At either end of the list there is no pair of steps to choose from, so the time comes back
  // unchanged.
  if (next == steps.begin() || next == steps.end()) return time;
  return zoomout ? next->time : std::prev(next)->time;
}

float UIZoomingPanel::GetZoomSpeed(float time) const {
  const auto& steps = _gameConfig->CameraOrthoZoomStepCurve.Keys();
  const auto step = std::ranges::lower_bound(steps, time, {}, &Curve::Key::time);
  // The speed is the step at or above the time: 0.495 gives 0.5, and a step of 0.05 is raised to
  // 0.1 so that the zoom does not crawl.
  return step == steps.end() ? time : std::clamp(step->time, kLeastSpeed, 1.0f);
}

}  // namespace Kavento::Faceton
