#include "coloring_ui/capture/screenshot_camera.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/picture_strata.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "engine/render/camera.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {
namespace {

/// The window is cut from a little inside the picture, so that rounding leaves no rim around it.
constexpr float kViewSide = 0.996f * kPictureSide / ScreenCaptureManager::SizeKoef;
/// The window lies slightly off the middle of the view, and the camera makes up for that.
constexpr float kWindowOffset =
    kViewSide * (ScreenCaptureManager::ZoneCoef + ScreenCaptureManager::SizeKoef / 2 - 0.5f);

}  // namespace

ScreenshotCamera& ScreenshotCamera::Build() {
  GameObject& object = GameObject::Create("ScreenshotCamera");
  object.Transform().SetPosition(Inject<GameConfig>().AssetImagePosition - kWindowOffset);

  Kavento::Camera& camera = object.AddComponent<Kavento::Camera>();
  camera.SetEnabled(false);
  camera.SetOrthographicSize(kViewSide / 2);
  camera.SetCullingMask(ScreenshotCullingMask());

  ScreenshotCamera& screenshotCamera = object.AddComponent<ScreenshotCamera>();
  screenshotCamera.Camera = camera;
  return screenshotCamera;
}

}  // namespace Kavento::Faceton
