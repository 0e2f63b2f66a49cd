#pragma once

#include "engine/core/injected.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class CanvasGroup;
}

namespace Kavento::Faceton {

class ScreenshotCamera;
class ViewerCameraManager;

/// The finish screen's framed view of the live picture, so that it shows the replay too. It starts out lying exactly
/// over the scene's picture, and flies from there into its parent, where it is as large as fits.
class UIWinPicture : public Component {
 public:
  static UIWinPicture& Build(GameObject& place);

  /// The frame, and what is added to it, fade in as the picture nears its place.
  GameObject& Frame() const;

  void CoverScenePicture();
  void FlyToPlace(float seconds) { Fly(1, seconds); }
  void FlyBack(float seconds) { Fly(0, seconds); }

 private:
  void LateUpdate() override;
  void Fly(float arrival, float seconds);
  Rect ScenePictureRect() const;

  Injected<ScreenshotCamera> _screenshotCamera;
  Injected<ViewerCameraManager> _pinchZoom;
  Handle<CanvasGroup> _frame;
  Handle<CanvasGroup> _shadow;
  /// From 0 over the scene's picture to 1 in its place.
  float _arrival = 0;
  Tween _flight;
};

}  // namespace Kavento::Faceton
