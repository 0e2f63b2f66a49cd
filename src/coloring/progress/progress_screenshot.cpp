#include "coloring/progress/progress_screenshot.h"

#include "coloring/picture/asset_image.h"
#include "coloring/polygons/polygon_coordinator.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "engine/core/latch.h"
#include "engine/core/workers.h"
#include "services/codecs/texture_scaler_plugin.h"
#include "shell/config/game_config.h"
#include "state/files/file_manager.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;

/// Every colour but white comes out a tenth darker and a tenth translucent, so a begun picture looks muted on its tile.
constexpr float kScalerFactor = 0.9f;

bool IsWeakDevice() { return Inject<GameConfig>().GetDevicePower() == DevicePower::LOW; }

std::optional<Renderer::PendingCapture> StartCapture(AssetImage& picture) {
  const IVec2 size = Inject<GameConfig>().LocalPreviewScreenshotsResolution;
  std::optional<Renderer::PendingCapture> capture;
  picture.Coordinator().WithScreenshotLook(
      [&] { capture = Inject<ScreenCaptureManager>().StartCapture(size, Inject<ScreenshotCamera>().Camera); });
  return capture;
}

std::optional<Bytes> Resize(Device::ReadPixels pixels, IVec2 size) {
  const Bitmap capture = std::move(pixels).ToBitmap();
  return TextureScalerPlugin::ResizeTextureBytes(capture.Bytes(), capture.Width(), capture.Height(), size.x, size.y,
                                                 TextureScalerPlugin::ImageFilterMode::Average, kScalerFactor);
}

}  // namespace

bool HasProgressScreenshot(const ImageModel& imageItem) {
  const auto exists = [&](DevicePower power) {
    return Inject<FileManager>().CheckUserScreenshot(imageItem.GetScreenshot(power));
  };
  return (IsWeakDevice() && exists(DevicePower::LOW)) || exists(DevicePower::MEDIUM);
}

Routine SaveProgressScreenshotImage(AssetImage& picture) {
  std::optional<Renderer::PendingCapture> drawing = StartCapture(picture);
  if (!drawing) co_return;
  // The rasteriser draws the capture while the next frame is made.
  co_await NextFrame();
  std::optional<Device::ReadPixels> capture = Inject<ScreenCaptureManager>().FinishCapture(std::move(*drawing));
  if (!capture) co_return;

  const Injected<FileManager> files;
  const Injected<GameConfig> config;
  const bool isMini = IsWeakDevice();
  files->DeleteScreenshot(DevicePower::HIGHT, picture.Model());
  if (isMini) files->DeleteScreenshot(DevicePower::MEDIUM, picture.Model());

  const IVec2 size = isMini ? config->MiniScreenshotsResolution : config->MediumScreenshotsResolution;
  auto pixels = co_await RunOnWorker(
      [capture = std::move(*capture), size]() mutable { return Resize(std::move(capture), size); });
  if (!pixels) co_return;

  const Latch saved;
  files->SaveScreenshot(picture.Model().GetScreenshot(isMini ? DevicePower::LOW : DevicePower::MEDIUM),
                        std::move(*pixels), size.x, size.y, true, false, [saved](const auto&) { saved.Open(); });
  co_await saved;
}

}  // namespace Kavento::Faceton
