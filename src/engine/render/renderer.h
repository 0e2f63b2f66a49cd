#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/bitmap.h"
#include "engine/render/device.h"
#include "engine/render/window.h"

namespace Kavento {

class Camera;
class Device;
class DrawList;
class MaskAtlas;

struct RenderStats {
  int64_t FramesDrawn = 0;  ///< Screenshots and captures do not count.
  int DrawCalls = 0;        ///< Of the last frame, screenshot or capture.
  int Triangles = 0;        ///< Likewise.
  int UploadedTextures = 0;
};

/// Draws the cameras and then the interface into the window, in the frames that asked for a redraw. With a headless
/// window it draws for screenshots and captures alone. There is one, bound in the process container.
class Renderer : public Object {
 public:
  using Painter = std::function<void(DrawList&)>;

  /// Opens the window, and throws what that throws.
  explicit Renderer(WindowOptions options);
  ~Renderer() override;

  Window& GetWindow() { return _window; }
  const RenderStats& Stats() const { return _stats; }

  /// What shows where nothing is drawn.
  void SetBackground(Color color);

  /// Draws and presents a frame now, headless or not.
  void DrawFrame();

  /// Blocks until the device has drawn all that it was given, for measuring.
  void WaitUntilDrawn();

  /// The screen as it stands.
  Bitmap Screenshot();

  /// What a camera, enabled or not, sees on a target of `size`, without the interface.
  Bitmap Capture(const Camera& camera, IVec2 size);

  /// Only the pixels of that target from `origin` (its bottom left) on, `window` in size; the rest is never drawn.
  Bitmap Capture(const Camera& camera, IVec2 size, IVec2 origin, IVec2 window);

  /// What `paint` adds to a list of `size`, over `background`.
  Bitmap Capture(IVec2 size, Color background, const Painter& paint);

  /// A capture that is drawn now and read later, so that the rasteriser draws it while frames go on. A capture like the
  /// last one read is drawn only where it differs from it, so that capturing a picture again after a few changes costs
  /// little.
  using PendingCapture = Device::PendingBitmap;
  PendingCapture StartCapture(const Camera& camera, IVec2 size, IVec2 origin, IVec2 window);
  /// Waits for what is left of its drawing, and leaves making a bitmap of the pixels to the caller's choice of thread.
  Device::ReadPixels FinishCapture(PendingCapture capture);

  /// Raised after the cameras have painted, for the interface to paint in screen pixels.
  Event<DrawList&> OnPaintOverlay;

 private:
  void DrawFrameIfChanged();
  bool IsTooSoonToDraw() const;
  DrawList RecordFrame();
  void Present();
  void PaintScreen(DrawList& list);
  Color ScreenBackground() const;
  DrawList Record(IVec2 size, const Painter& paint);
  Device& OpenDevice();

  Window _window;
  std::unique_ptr<MaskAtlas> _atlas;
  std::unique_ptr<Device> _device;
  Color _background = Color::White();
  IVec2 _drawnSize{0, 0};
  double _presentedAt = 0;
  RenderStats _stats;
};

}  // namespace Kavento
