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

  /// How a frame with meshes in it is compared.
  enum class Meshes {
    Everywhere,  ///< It differs everywhere, which costs nothing to find.
    ByEntry,     ///< Entry by entry, which pays when the mesh stays where it was and a few entries change.
  };

  explicit FrameChanges(Meshes meshes = Meshes::Everywhere) : _meshes(meshes) {}

  /// Rectangles that do not overlap, none when nothing differs.
  std::vector<Rect> Compare(const DrawData& frame, IVec2 size, Color background);
  /// The next frame differs everywhere.
  void Forget() { _previous.clear(); }

 private:
  /// One thing drawn: a digest of all that decides its pixels, and where those are. A mesh is one thing, whose
  /// entries can change within it.
  struct Mark {
    size_t Digest;
    Rect Bounds;
    const DrawCommand* MeshCommand = nullptr;  ///< Only while the frame is compared.
    uint64_t Edits = 0;
  };

  static void AddTriangles(const DrawData& frame, const DrawCommand& command, std::vector<Mark>& marks);
  static void AddMesh(const DrawCommand& command, const Rect& screen, std::vector<Mark>& marks);
  /// Where the entries of a mesh changed between two marks that are otherwise the same.
  static void AddEdits(const Mark& before, const Mark& after, std::vector<Rect>& bounds);
  static void AddUnmatched(std::span<const Mark> before, std::span<const Mark> after, std::vector<Rect>& bounds);

  Meshes _meshes;
  std::vector<Mark> _previous;
};

}  // namespace Kavento
