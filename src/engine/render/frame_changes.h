#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_data.h"

namespace Kavento {

/// Finds the parts of the screen in which a frame differs from the one before, so that a small animation does not cost
/// a whole screen of drawing. The device owns it.
class FrameChanges {
 public:
  /// Apart from one another, as two small animations far apart are cheaper drawn as two.
  static constexpr size_t kMostAreas = 4;

  /// Rectangles that do not overlap, none when nothing differs. A frame with a mesh in it differs everywhere.
  std::vector<Rect> Compare(const DrawData& frame, IVec2 size, Color background);
  /// The next frame differs everywhere.
  void Forget() { _previous.clear(); }

 private:
  /// One thing drawn: a digest of all that decides its pixels, and where those are.
  struct Mark {
    size_t Digest;
    Rect Bounds;
  };

  static void AddTriangles(const DrawData& frame, const DrawCommand& command, std::vector<Mark>& marks);
  static std::vector<Rect> Unmatched(std::span<const Mark> before, std::span<const Mark> after);

  std::vector<Mark> _previous;
};

}  // namespace Kavento
