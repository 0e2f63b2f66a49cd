/*
 * Keeps the vertices of all entries in one array, each entry owning a contiguous range, with a
 * second array of the same length for the state that changes. Edits go through Edit, which stamps
 * the entry with a new count for EditedSince to compare. What has to be uploaded gathers in
 * `_changes` until TakeChanges empties it. The index lists are built anew on request, entries at
 * rest before those being revealed.
 */
#include "engine/render/batch_mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Kavento {
namespace {

/// How many pixels the shader pushes a vertex by, for each unit of its push.
float PushPixels(Shader shader, float widest, float pixelsPerUnit, const Material& material) {
  switch (shader) {
    case Shader::Polygon:
    case Shader::Reveal:
      return std::max(material.Bleed + 0.5f, 0.f);
    case Shader::Line:
      // Half the line's width in pixels, plus half a pixel for the edge. A width of 2 units at 3
      // pixels each, within limits of 1 and 8, gives 6 / 2 + 0.5 = 3.5.
      return std::max(std::clamp(widest * pixelsPerUnit, material.MinWidth, material.MaxWidth), 1.f) / 2 + 0.5f;
    default:
      return 0;
  }
}

}  // namespace

// One counter serves all meshes, and it is atomic, so no number is given out twice even across
// threads.
uint64_t BatchMesh::NextRevision() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

int BatchMesh::Add(std::span<const MeshVertex> vertices, Color color) {
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  // Fills in only the new states; those of earlier entries keep their colours and reveals.
  _states.resize(_vertices.size(), {.Tint = Color32::From(color)});
  Entry& entry = _entries.emplace_back(
      Entry{.FirstVertex = first, .EndVertex = static_cast<uint32_t>(_vertices.size()), .Tint = color});
  // Starts from a real vertex, so that the union does not take in the default rectangle. An empty
  // entry still gets a number.
  if (!vertices.empty()) entry.Bounds = {vertices.front().Position, vertices.front().Position};
  for (const MeshVertex& vertex : vertices) {
    entry.Bounds = entry.Bounds.Union({vertex.Position, vertex.Position});
    entry.Push = std::max(entry.Push, glm::length(vertex.Push));
    if (_shader == Shader::Line) entry.Widest = std::max(entry.Widest, vertex.B.y);
  }
  _changes.Geometry = true;
  _revision = NextRevision();
  return Count() - 1;
}

void BatchMesh::Clear() {
  _entries.clear();
  _vertices.clear();
  _states.clear();
  // Replaces the whole record, since a range of states noted earlier would point into the emptied
  // array.
  _changes = {.Geometry = true};
  _revision = NextRevision();
}

BatchMesh::Entry& BatchMesh::Edit(int entry) {
  // Throws before the count moves, so a bad number leaves no trace. The first edit gets 1, above
  // the 0 of entries never edited.
  Entry& edited = _entries.at(entry);
  edited.Edited = ++_edits;
  return edited;
}

void BatchMesh::SetColor(int entry, Color color) {
  Entry& edited = Edit(entry);
  edited.Tint = color;
  for (MeshVertexState& state : EditStates(edited)) state.Tint = Color32::From(color);
}

void BatchMesh::SetVisible(int entry, bool visible) {
  // The order is marked only if the value differs, though the edit is counted either way.
  _changes.Order |= std::exchange(Edit(entry).Visible, visible) != visible;
}

void BatchMesh::SetReveal(int entry, Vec2 center, float radius) {
  Entry& edited = Edit(entry);
  // Only the first call moves the entry into the revealed group; later ones change just its
  // states.
  _changes.Order |= !std::exchange(edited.Revealing, true);
  for (MeshVertexState& state : EditStates(edited)) state.Reveal = {center, radius};
}

void BatchMesh::EndReveal(int entry) { _changes.Order |= std::exchange(Edit(entry).Revealing, false); }

// Keeps a single range: edits to vertices 0 to 4 and 100 to 104 mark 0 to 104, with all between.
std::span<MeshVertexState> BatchMesh::EditStates(const Entry& entry) {
  _changes.FirstState = std::min<size_t>(_changes.FirstState, entry.FirstVertex);
  _changes.EndState = std::max<size_t>(_changes.EndState, entry.EndVertex);
  return std::span(_states).subspan(entry.FirstVertex, entry.EndVertex - entry.FirstVertex);
}

BatchMesh::Order BatchMesh::DrawingOrder() const {
  Order order;
  // Enough for quads, which take six indices for four vertices; triangles need fewer.
  order.Indices.reserve(_vertices.size() * 3 / 2);
  const auto all = [](const Entry&) { return true; };
  AppendIndices(false, all, order.Indices);
  order.RestingCount = order.Indices.size();
  AppendIndices(true, all, order.Indices);
  return order;
}

BatchMesh::Order BatchMesh::DrawingOrderWithin(const Rect& area, const Affine& toPixels,
                                               const Material& material) const {
  Order order;
  const auto touches = [&](const Entry& entry) { return PixelBounds(entry, toPixels, material).Overlaps(area); };
  AppendIndices(false, touches, order.Indices);
  order.RestingCount = order.Indices.size();
  AppendIndices(true, touches, order.Indices);
  return order;
}

std::vector<Rect> BatchMesh::EditedSince(uint64_t edits, const Affine& toPixels, const Material& material) const {
  std::vector<Rect> edited;
  if (edits == _edits) return edited;
  for (const Entry& entry : _entries) {
    // Hidden entries are reported too, as hiding one changes the pixels it covered.
    if (entry.Edited > edits) edited.push_back(PixelBounds(entry, toPixels, material));
  }
  return edited;
}

/// The shader pushes each vertex by its push times some pixels, which a map that stretches unevenly can lengthen by
/// as much as the length of its two axes together.
Rect BatchMesh::PixelBounds(const Entry& entry, const Affine& toPixels, const Material& material) const {
  // The mean scale, from the area: a map that scales by 2 and 8 gives 4. Its stretch is the root
  // of 68, about 8.25, so a push may grow about 2.06 times.
  const float pixelsPerUnit = std::sqrt(std::abs(toPixels.x.x * toPixels.y.y - toPixels.x.y * toPixels.y.x));
  const float stretch = std::sqrt(glm::dot(toPixels.x, toPixels.x) + glm::dot(toPixels.y, toPixels.y));
  // Written this way round to catch NaN as well as 0, by which the next step would divide. The
  // entry then counts as touching everything.
  if (!(pixelsPerUnit > 0)) return {Vec2(-ShapeVertex::kFar), Vec2(ShapeVertex::kFar)};
  const float push = entry.Push * PushPixels(_shader, entry.Widest, pixelsPerUnit, material) * stretch / pixelsPerUnit;
  // A pixel more, for the rounding of the rasteriser.
  return toPixels.Apply(entry.Bounds).Expanded(Vec2(push + 1));
}

template <class Taken>
void BatchMesh::AppendIndices(bool revealing, const Taken& isTaken, std::vector<uint32_t>& indices) const {
  const bool quads = _shader != Shader::Polygon && _shader != Shader::Line;  // Lines are one triangle each.
  for (const Entry& entry : _entries) {
    if (!entry.Visible || entry.Revealing != revealing || !isTaken(entry)) continue;
    // Vertices 0 to 3 of a quad give the triangles 0, 1, 2 and 0, 2, 3. An entry's vertex count
    // must be a multiple of the step, or its last shape would reach into the next entry.
    for (uint32_t first = entry.FirstVertex; first < entry.EndVertex; first += quads ? 4 : 3) {
      indices.insert(indices.end(), {first, first + 1, first + 2});
      if (quads) indices.insert(indices.end(), {first, first + 2, first + 3});
    }
  }
}

}  // namespace Kavento
