/*
 * Holds the camera's zoom and position and applies the limits to them. Zoom is handled as a share
 * of the largest orthographic size, which itself scales with the screen, so a coefficient means
 * the same on each screen. Gestures act here directly and first stop any flight they would compete
 * with, while the button and the double tap hand their targets to CameraManager, whose tweens call
 * back into the setters. The last close-up and overview are remembered for the button.
 */
#include "coloring/camera/viewer_camera_manager.h"

#include "coloring/camera/camera_manager.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/rect_transform.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/config/screen_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::TutorialAction;
using GameEnums::UserPrefsKeys;

/// Zoom coefficients above this are overviews, the others close-ups.
constexpr float kOverview = 0.5f;
constexpr float kDefaultCloseUp = 0.1f;
/// A double tap goes from an overview to the middle step, and from there to the default close-up.
constexpr float kMiddleStep = 0.3f;
constexpr float kCloseEnough = 0.15f;

constexpr float kButtonFlightTime = 0.3f;
constexpr float kLeastZoomOffset = 0.001f;

/// The pan limits tighten as the view zooms in: they halve over this many units of orthographic size.
constexpr float kLimitFalloff = 140;
constexpr Vec2 kLimitDivisorZoomedOut{0.93f, 0.98f};

}  // namespace

ViewerCameraManager::ViewerCameraManager(Camera& camera)
    : _camera(camera), _scaleCoef(CameraManager::GetScaleCoef()), _lastMinZoomCoeff(kDefaultCloseUp) {
  // `_scaleCoef` must be initialised by now, because the limits are multiplied by it.
  SetOrthoSize(CameraMinMaxOrthoZoom().y);
  SetPosition(kHomePosition);
}

void ViewerCameraManager::Tick() {
  const float scaleCoef = CameraManager::GetScaleCoef();
  if (scaleCoef == _scaleCoef) return;
  // Read before `_scaleCoef` changes, since the coefficient is measured against the old limits. If
  // the largest size grows from 200 to 240, a size of 100 keeps its 0.5 and becomes 120.
  const float zoomCoef = ZoomCoef();
  _scaleCoef = scaleCoef;
  SetZoomCoef(zoomCoef);
}

Vec2 ViewerCameraManager::Position() const { return _camera->Transform().Position(); }

void ViewerCameraManager::SetPosition(Vec2 position) { _camera->Transform().SetPosition(position); }

void ViewerCameraManager::SetZoomCoef(float coef) {
  SetOrthoSize(CameraMinMaxOrthoZoom().y * coef);
  onZooming.Raise(coef);
}

float ViewerCameraManager::MinZoomCoef() const { return CameraMinMaxOrthoZoom().x / CameraMinMaxOrthoZoom().y; }

float ViewerCameraManager::StartZoomCoef() const {
  // Both values are unscaled, because the screen's scale would cancel out of the ratio.
  return _gameConfig->CameraStartOrthoZoom / _gameConfig->CameraMinMaxOrthoZoom.y;
}

float ViewerCameraManager::OrthoSize() const { return _camera->OrthographicSize(); }

Vec2 ViewerCameraManager::CameraMinMaxOrthoZoom() const { return _gameConfig->CameraMinMaxOrthoZoom * _scaleCoef; }

void ViewerCameraManager::ZoomCamera(float offset, float speed) {
  if (std::abs(offset) < kLeastZoomOffset) return;
  if (!_tutorialManager->CheckAction(offset > 0 ? TutorialAction::ZoomIn : TutorialAction::ZoomOut)) return;
  // A tween left running would overwrite the gesture's zoom on its next step.
  _cameraManager->OnZoomingStop();
  _cameraManager->OnTranslateStop();
  SetOrthoSize(OrthoSize() - offset * speed);
  const bool isOverview = ZoomCoef() > kOverview;
  // Each step records the side it ends on and resets the other to its default. Ending at 0.7
  // stores 0.1 and 0.7; ending at 0.2 stores 0.2 and the start zoom. Flights leave both values
  // alone, so the button keeps toggling between the same two.
  _lastMinZoomCoeff = isOverview ? kDefaultCloseUp : ZoomCoef();
  _lastMaxZoomCoeff = isOverview ? ZoomCoef() : StartZoomCoef();
  onZooming.Raise(ZoomCoef());
}

void ViewerCameraManager::PanCamera(Vec2 offset, float speed) {
  if (TutorialManager::Activate()) return;
  // The view is twice the orthographic size high: at a size of 100 on 2000 pixels, a pixel is 0.1
  // units.
  const float unitsPerPixel = 2 * OrthoSize() / Display::Height();
  PanCameraToPos(offset * unitsPerPixel * speed);
}

void ViewerCameraManager::KeepUnder(Vec2 pixel, Vec2 worldPoint) {
  PanCameraToPos(worldPoint - _camera->ScreenToWorldPoint(pixel));
}

void ViewerCameraManager::ZoomByButton() {
  if (ZoomCoef() > kOverview) {
    _cameraManager->OnTranslateByTime(_lastMinCameraPos, kButtonFlightTime, _lastMinZoomCoeff);
    if (UserPrefsManager::MarkFirstTime(UserPrefsKeys::zoom_in_first)) AnalyticsManager::LogZoomInFirst();
  } else {
    _cameraManager->OnTranslateByTime(kHomePosition, kButtonFlightTime, _lastMaxZoomCoeff);
    if (UserPrefsManager::MarkFirstTime(UserPrefsKeys::zoom_out_first)) AnalyticsManager::LogZoomOutFirst();
  }
}

bool ViewerCameraManager::ZoomTowards(Vec2 worldPoint) {
  const float zoom = ZoomCoef();
  // The floor of 0.15 also keeps `zoom - target` above zero, which the flight time divides by.
  // From 0.8 the target is 0.3 and the flight lasts about 1.17 seconds; from 0.3 it is 0.1, in
  // about 2.17.
  if (zoom <= kCloseEnough || !TranslateBounds().Contains(worldPoint)) return false;
  const float target = zoom > kOverview ? kMiddleStep : kDefaultCloseUp;
  _cameraManager->OnZooming(target, CameraManager::kDefaultSpeed, zoom - target);
  _cameraManager->OnTranslate(worldPoint, CameraManager::kDefaultSpeed, 1);
  return true;
}

void ViewerCameraManager::SetOrthoSize(float size) {
  const Vec2 limits = CameraMinMaxOrthoZoom();
  _camera->SetOrthographicSize(std::max(limits.x, std::min(size, limits.y)));
}

Rect ViewerCameraManager::TranslateBounds() const {
  const Vec4 bounds = _gameConfig->CameraTranslateMinMaxValue;
  return {{bounds.x, bounds.y}, {bounds.z, bounds.w}};
}

void ViewerCameraManager::PanCameraToPos(Vec2 offset) {
  _cameraManager->OnTranslateStop();
  const Vec2 halfView = OrthoSize() * Vec2(ScreenManager::GetScreenAspect(), 1);
  // Dividing pulls the limits towards the origin, and the floor of 1 keeps them from growing past
  // the configured bounds. Vertically, a size 140 below the largest gives 1 + 0.98, so a limit of
  // 99 becomes 50.
  const Vec2 divisor = glm::max((CameraMinMaxOrthoZoom().y - halfView) / kLimitFalloff + kLimitDivisorZoomedOut, 1.0f);
  const Rect bounds = TranslateBounds();
  // The whole position is clamped, not just the offset, so a camera that a flight left outside
  // these limits comes back inside at the first pan.
  SetPosition(glm::max(bounds.min / divisor, glm::min(Position() + offset, bounds.max / divisor)));
  if (ZoomCoef() < kOverview) _lastMinCameraPos = Position();
}

}  // namespace Kavento::Faceton
