#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_data.h"

namespace Kavento {

/// The part of a vertex that never changes. What `A` and `B` hold is between a kind of batch and its shader.
struct MeshVertex {
  Vec2 Position{0, 0};
  Vec2 Push{0, 0};  ///< The way in which the shader moves the vertex to make room for a soft edge.
  Vec3 A{0, 0, 0};
  Vec3 B{0, 0, 0};
};

/// The part of a vertex that follows its entry.
struct MeshVertexState {
  Color32 Tint;
  Vec3 Reveal{0, 0, 0};  ///< The centre and the radius.
};

/// The geometry of a batch's entries, with a record of what the device has yet to upload. Shared by its batch and by
/// the draw lists that show it. An entry number out of range throws std::out_of_range.
class BatchMesh {
 public:
  struct Changes {
    bool Geometry = false;
    bool Order = false;
    size_t FirstState = std::numeric_limits<size_t>::max();
    size_t EndState = 0;
  };

  /// The indices of the visible entries: those at rest, then those being revealed.
  struct Order {
    std::vector<uint32_t> Indices;
    size_t RestingCount = 0;
  };

  explicit BatchMesh(Shader shader) : _shader(shader) {}

  /// Polygons and lines take three vertices to a triangle; numbers take four to a quad.
  int Add(std::span<const MeshVertex> vertices, Color color);
  void Clear();
  int Count() const { return static_cast<int>(_entries.size()); }

  Color ColorOf(int entry) const { return _entries.at(entry).Tint; }
  void SetColor(int entry, Color color);
  bool IsVisible(int entry) const { return _entries.at(entry).Visible; }
  void SetVisible(int entry, bool visible);
  void SetReveal(int entry, Vec2 center, float radius);
  void EndReveal(int entry);

  Shader Program() const { return _shader; }
  std::span<const MeshVertex> Vertices() const { return _vertices; }
  std::span<const MeshVertexState> States() const { return _states; }
  Order DrawingOrder() const;
  /// Only the entries that can touch `area`, in pixels, when drawn through `toPixels`, in the same order.
  Order DrawingOrderWithin(const Rect& area, const Affine& toPixels, const Material& material) const;
  /// Changes with the geometry, and differs between any two meshes.
  uint64_t Revision() const { return _revision; }
  /// Counts the changes to entries: colours, visibility and reveals.
  uint64_t Edits() const { return _edits; }
  /// The pixels, through `toPixels`, of the entries changed since the count of edits was `edits`.
  std::vector<Rect> EditedSince(uint64_t edits, const Affine& toPixels, const Material& material) const;
  Changes TakeChanges() { return std::exchange(_changes, {}); }

 private:
  struct Entry {
    uint32_t FirstVertex;
    uint32_t EndVertex;
    Color Tint;
    Rect Bounds;       ///< Of its vertices before the shader pushes them.
    float Push = 0;    ///< The longest push of its vertices.
    float Widest = 0;  ///< Lines only: the widest of its lines, in the mesh's units.
    bool Visible = true;
    bool Revealing = false;
    uint64_t Edited = 0;  ///< The count of edits at its last change.
  };

  Entry& Edit(int entry);
  std::span<MeshVertexState> EditStates(const Entry& entry);
  template <class Taken>
  void AppendIndices(bool revealing, const Taken& isTaken, std::vector<uint32_t>& indices) const;
  /// The pixels that the entry can touch.
  Rect PixelBounds(const Entry& entry, const Affine& toPixels, const Material& material) const;
  static uint64_t NextRevision();

  Shader _shader;
  std::vector<Entry> _entries;
  std::vector<MeshVertex> _vertices;
  std::vector<MeshVertexState> _states;
  Changes _changes;
  uint64_t _revision = NextRevision();
  uint64_t _edits = 0;
};

}  // namespace Kavento
