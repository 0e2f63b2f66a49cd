#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Kavento {
class Camera;
}

namespace Kavento::Faceton {

class CameraManager;
class GameConfig;
class TutorialManager;

/// The zoom and the position of the colouring camera, within their limits. ViewerGestures moves it by hand and
/// CameraManager by itself. The colouring scene has one.
class ViewerCameraManager : public Service, public ITickable {
 public:
  /// A little below the picture's centre, which leaves room for the palette.
  static constexpr Vec2 kHomePosition{0, -2};

  explicit ViewerCameraManager(Camera& camera);

  /// Keeps the zoom when the window changes its shape.
  void Tick() override;

  Camera& GetCamera() const { return *_camera; }
  Vec2 Position() const;
  /// Heeds no limits.
  void SetPosition(Vec2 position);

  /// The orthographic size over the largest one: 1 is fully zoomed out.
  float ZoomCoef() const { return OrthoSize() / CameraMinMaxOrthoZoom().y; }
  /// The size is clamped; onZooming hears the value as it was given.
  void SetZoomCoef(float coef);
  float MinZoomCoef() const;
  float StartZoomCoef() const;
  float OrthoSize() const;
  /// The smallest and the largest orthographic size on this screen.
  Vec2 CameraMinMaxOrthoZoom() const;

  /// One step of a gesture, inwards for a positive offset, as far as the tutorial allows.
  void ZoomCamera(float offset, float speed);
  /// Moves by a distance on the screen, in pixels; not in the tutorial.
  void PanCamera(Vec2 offset, float speed);
  /// Pans so that a point of the world lies under a pixel, in the tutorial too: a pinch zooms about the fingers.
  void KeepUnder(Vec2 pixel, Vec2 worldPoint);

  /// Toggles between the last close-up and the last overview.
  void ZoomByButton();
  /// Flies one step closer to a point of the world. False when that is out of bounds, or there is no closer step.
  bool ZoomTowards(Vec2 worldPoint);

  Event<float> onZooming;

 private:
  void SetOrthoSize(float size);
  Rect TranslateBounds() const;
  void PanCameraToPos(Vec2 offset);

  Injected<GameConfig> _gameConfig;
  Injected<CameraManager> _cameraManager;
  Injected<TutorialManager> _tutorialManager;

  Handle<Camera> _camera;
  float _scaleCoef;
  float _lastMinZoomCoeff;
  float _lastMaxZoomCoeff = 1;
  Vec2 _lastMinCameraPos = kHomePosition;
};

}  // namespace Kavento::Faceton
