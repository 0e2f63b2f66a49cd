#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_data.h"

namespace Kavento {

class MaskAtlas;
struct RenderStats;

/// The one place that speaks OpenGL. It keeps copies of textures and meshes for as long as their originals live.
/// The renderer owns it, and ends it before the window's context.
class Device {
 public:
  Device();
  ~Device();

  /// Draws into the window's back buffer.
  void Draw(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats);

  /// Draws off screen. Throws std::invalid_argument for a size that no bitmap can have.
  Bitmap DrawToBitmap(const DrawData& data, MaskAtlas& atlas, IVec2 size, Color background, RenderStats& stats);

  void WaitUntilDrawn();

 private:
  class Backend;
  std::unique_ptr<Backend> _backend;
};

}  // namespace Kavento
