/*
 * Captures what a camera sees, as a texture or as plain pixels. OnScreenCaptureFromCamera builds
 * on CapturePixels, which runs StartCapture and FinishCapture one straight after the other. A step
 * that fails returns an empty result, and the steps that follow are then skipped.
 */
#include "coloring_ui/capture/screen_capture_manager.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {

std::shared_ptr<Texture> ScreenCaptureManager::OnScreenCaptureFromCamera(IVec2 resolution, TextureFormat textureFormat,
                                                                         const Camera* camera) {
  const std::optional<Bitmap> pixels = CapturePixels(resolution, camera);
  return pixels ? std::make_shared<Texture>(*pixels, textureFormat) : nullptr;
}

std::optional<Bitmap> ScreenCaptureManager::CapturePixels(IVec2 resolution, const Camera* camera) {
  std::optional<Renderer::PendingCapture> capture = StartCapture(resolution, camera);
  std::optional<Device::ReadPixels> pixels = capture ? FinishCapture(std::move(*capture)) : std::nullopt;
  return pixels ? std::optional(std::move(*pixels).ToBitmap()) : std::nullopt;
}

std::optional<Renderer::PendingCapture> ScreenCaptureManager::StartCapture(IVec2 resolution, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  if (!camera) return std::nullopt;
  try {
    // A window 550 pixels wide gets a target of about 1000 and starts at about 222, so it ends
    // near 772.
    const IVec2 size = GetSize(resolution);
    const IVec2 origin(glm::round(Vec2(size) * ZoneCoef));
    return _renderer->StartCapture(*camera, size, origin, resolution);
  } catch (const std::exception& error) {
    DebugManager::LogException(error);
    return std::nullopt;
  }
}

std::optional<Device::ReadPixels> ScreenCaptureManager::FinishCapture(Renderer::PendingCapture capture) {
  // Has its own catch, since a caller may run this step long after StartCapture has returned.
  try {
    return _renderer->FinishCapture(std::move(capture));
  } catch (const std::exception& error) {
    DebugManager::LogException(error);
    return std::nullopt;
  }
}

}  // namespace Kavento::Faceton
