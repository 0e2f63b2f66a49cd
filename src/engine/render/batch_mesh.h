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
  Changes TakeChanges() { return std::exchange(_changes, {}); }

 private:
  struct Entry {
    uint32_t FirstVertex;
    uint32_t EndVertex;
    Color Tint;
    bool Visible = true;
    bool Revealing = false;
  };

  std::span<MeshVertexState> EditStates(const Entry& entry);
  void AppendIndices(bool revealing, std::vector<uint32_t>& indices) const;

  Shader _shader;
  std::vector<Entry> _entries;
  std::vector<MeshVertex> _vertices;
  std::vector<MeshVertexState> _states;
  Changes _changes;
};

}  // namespace Kavento
