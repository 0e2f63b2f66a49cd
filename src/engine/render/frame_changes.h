#pragma once

#include <vector>

#include "engine/render/draw_data.h"

namespace Kavento {

/// Finds the part of the screen in which a frame differs from the one before, so that a small animation does not cost
/// a whole screen of drawing. The device owns it.
class FrameChanges {
 public:
  /// In whole pixels, and empty when nothing differs. A frame with a mesh in it differs everywhere.
  Rect Compare(const DrawData& frame, IVec2 size, Color background);
  /// The next frame differs everywhere.
  void Forget() { _previous.clear(); }

 private:
  /// One thing drawn: a digest of all that decides its pixels, and where those are.
  struct Mark {
    size_t Digest;
    Rect Bounds;
  };

  static void AddTriangles(const DrawData& frame, const DrawCommand& command, std::vector<Mark>& marks);

  std::vector<Mark> _previous;
};

}  // namespace Kavento
