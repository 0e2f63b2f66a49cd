#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/bitmap.h"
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
  Bitmap Capture(const Camera& camera, Vec2Int size);

  /// Only the pixels of that target from `origin` (its bottom left) on, `window` in size; the rest is never drawn.
  Bitmap Capture(const Camera& camera, Vec2Int size, Vec2Int origin, Vec2Int window);

  /// What `paint` adds to a list of `size`, over `background`.
  Bitmap Capture(Vec2Int size, Color background, const std::function<void(DrawList&)>& paint);

  /// Raised after the cameras have painted, for the interface to paint in screen pixels.
  Event<DrawList&> OnPaintOverlay;

 private:
  void OnDrawPhase();
  Color ScreenBackground() const;
  void PaintScreen(DrawList& list);
  void Draw(Vec2Int size, Color background, const std::function<void(DrawList&)>& paint);
  Device& OpenDevice();

  Window _window;
  std::unique_ptr<MaskAtlas> _atlas;
  std::unique_ptr<Device> _device;
  Color _background{1, 1, 1, 1};
  RenderStats _stats;
};

}  // namespace Kavento
