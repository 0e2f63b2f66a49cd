#pragma once

#include <memory>
#include <optional>

#include "engine/core/service.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Kavento {
class Camera;
}  // namespace Kavento

namespace Kavento::Faceton {

/// Renders a camera into an enlarged target and keeps a window near its middle. The colouring scene has one.
class ScreenCaptureManager : public Service {
 public:
  /// The size of the window, and where it starts, as shares of the target.
  static constexpr float SizeKoef = 0.55f;
  static constexpr float ZoneCoef = 0.2222222f;

  /// The size of the target for a window of this size.
  static IVec2 GetSize(IVec2 resolution) { return Vec2(resolution) / SizeKoef; }

  /// Takes the main camera when given none. Null when there is no camera, or when the capture fails, which is logged.
  std::shared_ptr<Texture> OnScreenCaptureFromCamera(IVec2 resolution, TextureFormat textureFormat,
                                                     const Camera* camera);
  /// The same as plain pixels.
  std::optional<Bitmap> CapturePixels(IVec2 resolution, const Camera* camera);
  /// The same in two steps, a frame or more apart, so that the frames in between need not wait for the drawing. The
  /// pixels become a bitmap on whichever thread the caller picks.
  std::optional<Renderer::PendingCapture> StartCapture(IVec2 resolution, const Camera* camera);
  std::optional<Device::ReadPixels> FinishCapture(Renderer::PendingCapture capture);

 private:
  Injected<Renderer> _renderer;
};

}  // namespace Kavento::Faceton
