/*
 * Binds the services of the colouring scene, from camera and gestures to screenshots and video.
 * The order of the bindings matters, since input has to be read before the manager that applies
 * it. The picture exporter joins only while an export is walking through the pictures.
 */
#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/camera/viewer_gestures.h"
#include "coloring/polygons/picture_ground.h"
#include "coloring/polygons/picture_strata.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring/viewer/picture_loader.h"
#include "coloring/viewer/viewer_manager.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "coloring_ui/capture/video_recorder.h"
#include "engine/core/container.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "shell/dev_tools/asset_images_exporter.h"
#include "shell/feedback/vibro_manager.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {
namespace {

// The manager takes a camera in its constructor, so the object that carries the camera has to be
// made first; that is why this binding has a factory.
std::shared_ptr<ViewerCameraManager> CreateViewerCamera() {
  Camera& camera = GameObject::Create("MainCamera").AddComponent<Camera>();
  camera.SetBackground(kPaperColor);
  camera.SetCullingMask(ScreenCullingMask());
  return std::make_shared<ViewerCameraManager>(camera);
}

}  // namespace

void ViewerInstaller(Container& container) {
  container.Bind<VibroManager>();
  container.Bind<ViewerCameraManager>(CreateViewerCamera);
  container.Bind<CameraManager>();
  container.Bind<TutorialManager>();
  // In this order, a tap is applied in the frame that reads it.
  container.Bind<ViewerGestures>();
  // Keep this after ViewerGestures: the other way round, a tap would wait for the next frame.
  container.Bind<ViewerManager>();
  container.Bind<PictureLoader>();
  container.Bind<ScreenshotCamera>(ScreenshotCamera::Build).AtOnce();
  container.Bind<ScreenCaptureManager>();
  container.Bind<VideoRecorder>();
  if (AssetImagesExporter::IsWalking()) container.Bind<AssetImagesExporter>();
}

}  // namespace Kavento::Faceton
