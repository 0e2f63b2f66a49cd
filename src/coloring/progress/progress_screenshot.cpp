#include "coloring/progress/progress_screenshot.h"

#include "coloring/format/picture_file.h"
#include "coloring/picture/asset_image.h"
#include "coloring/polygons/line_art.h"
#include "coloring/polygons/picture_ground.h"
#include "coloring/polygons/polygon_coordinator.h"
#include "coloring/polygons/polygon_layers.h"
#include "coloring/progress/picture_progress.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "engine/core/latch.h"
#include "engine/core/signal_bus.h"
#include "engine/core/workers.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/storage/files.h"
#include "services/codecs/texture_scaler_plugin.h"
#include "shell/config/game_config.h"
#include "shell/signals/image_list_signals.h"
#include "state/files/file_manager.h"
#include "state/models/image_model.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;

/// Every colour but white comes out a tenth darker and a tenth translucent, so a begun picture looks muted on its tile.
constexpr float kScalerFactor = 0.9f;

bool IsWeakDevice() { return Inject<GameConfig>().GetDevicePower() == DevicePower::LOW; }

/// The one size of screenshot that this device keeps.
DevicePower KeptPower() { return IsWeakDevice() ? DevicePower::LOW : DevicePower::MEDIUM; }

std::optional<Renderer::PendingCapture> StartCapture(const Camera& camera) {
  return ScreenCaptureManager().StartCapture(Inject<GameConfig>().LocalPreviewScreenshotsResolution, &camera);
}

std::optional<Renderer::PendingCapture> StartCapture(AssetImage& picture) {
  std::optional<Renderer::PendingCapture> capture;
  picture.Coordinator().WithScreenshotLook([&] { capture = StartCapture(*Inject<ScreenshotCamera>().Camera); });
  return capture;
}

std::optional<Bytes> Resize(Device::ReadPixels pixels, IVec2 size) {
  const Bitmap capture = std::move(pixels).ToBitmap();
  return TextureScalerPlugin::ResizeTextureBytes(capture.Bytes(), capture.Width(), capture.Height(), size.x, size.y,
                                                 TextureScalerPlugin::ImageFilterMode::Average, kScalerFactor);
}

/// Replaces the picture's screenshot with the capture, scaled down on a worker. Its file bears the time of the last
/// fill that the capture shows, `lastFill`, rather than that of its writing, which may come after a save of later
/// fills, as when a booster is used while the screenshot is being made.
Routine StoreCapture(std::shared_ptr<const ImageModel> imageItem, Device::ReadPixels capture, std::int64_t lastFill) {
  const Injected<FileManager> files;
  const Injected<GameConfig> config;
  const bool isMini = IsWeakDevice();
  files->DeleteScreenshot(DevicePower::HIGHT, *imageItem);
  if (isMini) files->DeleteScreenshot(DevicePower::MEDIUM, *imageItem);

  const IVec2 size = isMini ? config->MiniScreenshotsResolution : config->MediumScreenshotsResolution;
  auto pixels =
      co_await RunOnWorker([capture = std::move(capture), size]() mutable { return Resize(std::move(capture), size); });
  if (!pixels) co_return;

  const Latch saved;
  files->SaveScreenshot(
      imageItem->GetScreenshot(KeptPower()), std::move(*pixels), size.x, size.y, true, false,
      [saved](const auto&) { saved.Open(); },
      lastFill > 0 ? std::optional(DateTime(lastFill, DateTimeKind::Utc)) : std::nullopt);
  co_await saved;
}

/// The picture as the record holds it, drawn as the colouring screen's screenshots draw it: the paper, the fills, grey
/// where that is how unfilled polygons look, and the line art in its finished colour where fills leave it bare. The
/// layers only keep count; what draws belongs to the object.
class Painting {
 public:
  Painting(const PictureFile& file, const ProgressRecord& record)
      : _object(CreateObject()), _layers(*_object), _borders(*_object, file) {
    const GameConfig& config = Inject<GameConfig>();
    AddGround(*_object);
    const bool grayUnfilled = config.GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::zoom_color);
    _layers.SetGrayscaleOpacity(grayUnfilled ? 1 : 0);
    _borders.SetColor(config.FinishBorderColor());

    int digit = 0;
    for (const PictureColor& color : file.Palette) {
      const Color fill = Color32{color.Rgba[0], color.Rgba[1], color.Rgba[2], color.Rgba[3]}.ToColor();
      for (const PicturePolygon& shape : color.Polygons) {
        const int polygon = _layers.Add(shape, fill, digit);
        const bool isFilled = record.Mask.contains(polygon);
        _borders.Uncover(shape);
        if (isFilled) _borders.Cover(shape);
        _layers.Show(polygon, {.Grayscale = !isFilled && grayUnfilled, .Fill = isFilled});
      }
      ++digit;
    }
  }
  ~Painting() {
    if (_camera) _camera->Owner().Destroy();
    if (_object) _object->Destroy();
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

  const Camera& View() const { return *_camera; }

 private:
  /// Where the colouring screen puts its picture, which is where a screenshot camera looks.
  static GameObject& CreateObject() {
    GameObject& object = GameObject::Create("ProgressPainting");
    object.Transform().SetPosition(Inject<GameConfig>().AssetImagePosition);
    return object;
  }

  Handle<GameObject> _object;
  PolygonLayers _layers;
  LineArt _borders;
  Handle<Camera> _camera = ScreenshotCamera::Build().Camera;
};

}  // namespace

bool HasProgressScreenshot(const ImageModel& imageItem) {
  const auto exists = [&](DevicePower power) {
    return Inject<FileManager>().CheckUserScreenshot(imageItem.GetScreenshot(power));
  };
  return (IsWeakDevice() && exists(DevicePower::LOW)) || exists(DevicePower::MEDIUM);
}

Routine SaveProgressScreenshotImage(AssetImage& picture) {
  const std::int64_t lastFill = picture.Progress().Record().Timestamp;
  std::optional<Renderer::PendingCapture> drawing = StartCapture(picture);
  if (!drawing) co_return;
  // The rasteriser draws the capture while the next frame is made.
  co_await NextFrame();
  std::optional<Device::ReadPixels> capture = Inject<ScreenCaptureManager>().FinishCapture(std::move(*drawing));
  if (!capture) co_return;
  co_await StoreCapture(picture.SharedModel(), std::move(*capture), lastFill);
}

bool IsProgressScreenshotBehind(const ImageModel& imageItem) {
  const auto saved = FindRecord(Inject<RuntimeGameConfig>().ProgressImagesGlobal().Images, imageItem.Key);
  const FileManager& files = Inject<FileManager>();
  const std::string fileName = imageItem.GetScreenshot(KeptPower());
  const std::optional<Path> screenshot = files.UserScreenshotPath(fileName);
  if (!saved || !screenshot) return false;
  if (!Files::Exists(*screenshot) || files.IsScreenshotDamaged(fileName)) return true;
  try {
    return Files::LastWriteTime(*screenshot) < DateTime(saved->Timestamp, DateTimeKind::Utc);
  } catch (const FileError&) {
    return false;
  }
}

Routine RedrawProgressScreenshot(std::shared_ptr<const ImageModel> imageItem, std::shared_ptr<const PictureFile> file,
                                 std::shared_ptr<const ProgressRecord> record) {
  std::optional<Device::ReadPixels> capture;
  {
    const Painting painting(*file, *record);
    // Batches are drawn from their first frame on.
    co_await NextFrame();
    std::optional<Renderer::PendingCapture> drawing = StartCapture(painting.View());
    if (!drawing) co_return;
    co_await NextFrame();
    capture = ScreenCaptureManager().FinishCapture(std::move(*drawing));
  }
  if (!capture) co_return;
  co_await StoreCapture(imageItem, std::move(*capture), record->Timestamp);
  Inject<SignalBus>().Fire(ScreenshotImageUpdateSignal{imageItem->Key});
}

}  // namespace Kavento::Faceton
