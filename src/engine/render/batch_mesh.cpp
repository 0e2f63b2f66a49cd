#include "engine/render/batch_mesh.h"

#include <algorithm>

namespace Kavento {

int BatchMesh::Add(std::span<const MeshVertex> vertices, Color color) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _states.resize(_vertices.size(), {.Tint = Color32::From(color)});
  _entries.push_back({.FirstVertex = first, .EndVertex = static_cast<uint32_t>(_vertices.size()), .Tint = color});
  _changes.Geometry = true;
  return Count() - 1;
}

void BatchMesh::Clear() {
  _entries.clear();
  _vertices.clear();
  _states.clear();
  _changes = {.Geometry = true};
}

void BatchMesh::SetColor(int entry, Color color) {
  _entries.at(entry).Tint = color;
  for (MeshVertexState& state : EditStates(_entries[entry])) state.Tint = Color32::From(color);
}

void BatchMesh::SetVisible(int entry, bool visible) {
  _changes.Order |= std::exchange(_entries.at(entry).Visible, visible) != visible;
}

void BatchMesh::SetReveal(int entry, Vec2 center, float radius) {
  _changes.Order |= !std::exchange(_entries.at(entry).Revealing, true);
  for (MeshVertexState& state : EditStates(_entries[entry])) state.Reveal = {center, radius};
}

void BatchMesh::EndReveal(int entry) { _changes.Order |= std::exchange(_entries.at(entry).Revealing, false); }

std::span<MeshVertexState> BatchMesh::EditStates(const Entry& entry) {
  _changes.FirstState = std::min<size_t>(_changes.FirstState, entry.FirstVertex);
  _changes.EndState = std::max<size_t>(_changes.EndState, entry.EndVertex);
  return std::span(_states).subspan(entry.FirstVertex, entry.EndVertex - entry.FirstVertex);
}

BatchMesh::Order BatchMesh::DrawingOrder() const {
  Order order;
  order.Indices.reserve(_vertices.size() * 3 / 2);
  AppendIndices(false, order.Indices);
  order.RestingCount = order.Indices.size();
  AppendIndices(true, order.Indices);
  return order;
}

void BatchMesh::AppendIndices(bool revealing, std::vector<uint32_t>& indices) const {
  const bool quads = _shader != Shader::Polygon && _shader != Shader::Line;  // Lines are one triangle each.
  for (const Entry& entry : _entries) {
    if (!entry.Visible || entry.Revealing != revealing) continue;
    for (uint32_t first = entry.FirstVertex; first < entry.EndVertex; first += quads ? 4 : 3) {
      indices.insert(indices.end(), {first, first + 1, first + 2});
      if (quads) indices.insert(indices.end(), {first, first + 2, first + 3});
    }
  }
}

}  // namespace Kavento
