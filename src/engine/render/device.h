#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_data.h"
#include "engine/render/frame_changes.h"

namespace Kavento {

class MaskAtlas;
struct RenderStats;

/// The one place that speaks OpenGL. It keeps copies of textures and meshes for as long as their originals live.
/// The renderer owns it, and ends it before the window's context.
class Device {
  class Target;

 public:
  /// Without a window that keeps its pixels over a swap, the last frame is kept off screen.
  explicit Device(bool windowKeepsPixels);
  ~Device();

  /// Draws into the window's back buffer.
  void Draw(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats);

  /// The same, but when little differs from the last such frame, only that part is drawn anew. Returns false when
  /// nothing differs, and then draws nothing.
  bool DrawChanges(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats);
  /// For a change that a frame's data does not show.
  void ForgetLastFrame() {
    _changes.Forget();
    _captureChanges.Forget();
  }

  /// Readies one more program for frames like the last, in a frame that draws nothing.
  void PrepareWhileIdle(IVec2 size, Color background);

  /// Pixels drawn off screen that are yet to be read.
  class PendingBitmap {
   public:
    PendingBitmap(PendingBitmap&&) noexcept;
    PendingBitmap& operator=(PendingBitmap&&) noexcept;
    ~PendingBitmap();

   private:
    friend class Device;
    PendingBitmap(std::unique_ptr<Target> target, IVec2 size, Color background, uint64_t capture);

    std::unique_ptr<Target> _target;
    IVec2 _size;
    Color _background;
    uint64_t _capture;
  };

  /// Draws off screen, whole. Throws std::invalid_argument for a size that no bitmap can have.
  Bitmap DrawToBitmap(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats);
  /// The same in two steps: the rasteriser draws while the caller goes on, until it reads the pixels. When the pixels
  /// of the last drawing off screen have been read, and little differs from it, only that part is drawn anew in them.
  PendingBitmap StartDrawToBitmap(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background,
                                  RenderStats& stats);
  /// Pixels as the device reads them, bottom row first and premultiplied. Turning them into a bitmap is work that
  /// any thread can do, so that the one that draws need not.
  class ReadPixels {
   public:
    Bitmap ToBitmap() &&;

   private:
    friend class Device;
    ReadPixels(Bitmap rows, bool premultiplied) : _rows(std::move(rows)), _premultiplied(premultiplied) {}

    Bitmap _rows;
    bool _premultiplied;
  };

  /// Waits for what is left of that drawing.
  ReadPixels ReadRaw(PendingBitmap pending);
  Bitmap Read(PendingBitmap pending) { return ReadRaw(std::move(pending)).ToBitmap(); }

  void WaitUntilDrawn();

 private:
  class Backend;

  void DrawWhole(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats);

  std::unique_ptr<Backend> _backend;
  FrameChanges _changes;
  bool _windowKeepsPixels;
  /// The last frame, while little changes, where the window's back buffer does not keep it.
  std::unique_ptr<Target> _keptFrame;
  bool _isLastFrameKept = false;
  /// Whether the window shows the frame that the changes were last compared with.
  bool _showsComparedFrame = false;
  bool _isPrepared = false;
  /// Kept for the next capture, as making one takes longer than drawing into it, and it holds the last capture, to
  /// which the next is compared.
  std::unique_ptr<Target> _captureTarget;
  FrameChanges _captureChanges{FrameChanges::Meshes::ByEntry};
  /// The number of the last capture: only its target holds what the changes were last compared with.
  uint64_t _lastCapture = 0;
};

}  // namespace Kavento
