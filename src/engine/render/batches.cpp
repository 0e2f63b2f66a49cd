/*
 * Turns polygons, lines and numbers into mesh vertices, each Add making one entry, and hands the
 * mesh with its material to the draw list. Vertices are gathered in a local vector first and reach
 * the mesh through Edit, which also requests a redraw. The setters of colour, visibility, material
 * and tint compare with the present value first, so repeating a value asks for no new frame.
 */
#include "engine/render/batches.h"

#include <array>
#include <string>

#include "engine/render/batch_mesh.h"
#include "engine/render/digit_atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/triangle_mesh.h"
#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

// Opposite corners are two apart in this order, which NumberBatch::Add relies on when it centres a
// number.
constexpr std::array<Vec2, 4> kQuadCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// A line's corners, in halves of its box: one triangle holds the box, as a software rasteriser spends more on
/// setting up a triangle than on a thin line's pixels, and the line's shader leaves the rest of the triangle untouched.
constexpr std::array<Vec2, 3> kLineCorners{{{-2, -1}, {2, -1}, {0, 3}}};

/// Room around a digit's ink for its soft edge, in ems.
constexpr float kDigitMargin = 0.07f;

}  // namespace

Batch::Batch(Shader shader) : _mesh(std::make_shared<BatchMesh>(shader)) {}

int Batch::Count() const { return _mesh->Count(); }

void Batch::Clear() { Edit().Clear(); }

Color Batch::ColorOf(int entry) const { return _mesh->ColorOf(entry); }

void Batch::SetColor(int entry, Color color) {
  if (color != ColorOf(entry)) Edit().SetColor(entry, color);
}

bool Batch::IsVisible(int entry) const { return _mesh->IsVisible(entry); }

void Batch::SetVisible(int entry, bool visible) {
  if (visible != IsVisible(entry)) Edit().SetVisible(entry, visible);
}

void Batch::SetMaterial(const Material& material) {
  if (std::exchange(_material, material) != material) Runtime::RequestRedraw();
}

void Batch::SetTint(Color tint) {
  if (std::exchange(_material.Tint, tint) != tint) Runtime::RequestRedraw();
}

void Batch::Paint(DrawList& list) { list.AddMesh(_mesh, _material); }

BatchMesh& Batch::Edit() {
  Runtime::RequestRedraw();
  return *_mesh;
}

int PolygonBatch::Add(std::span<const Vec2> vertices, std::span<const uint16_t> triangles, Color color) {
  std::vector<MeshVertex> mesh;
  for (const FeatheredCorner& corner : Feather(vertices, triangles)) {
    mesh.push_back({vertices[corner.Vertex], corner.Push, corner.Depths, corner.DepthsPerPush});
  }
  return Edit().Add(mesh, color);
}

void PolygonBatch::SetReveal(int entry, Vec2 center, float radius) { Edit().SetReveal(entry, center, radius); }

void PolygonBatch::EndReveal(int entry) { Edit().EndReveal(entry); }

int LineBatch::Add(std::span<const Vec2> vertices, std::span<const uint16_t> pairs, float width, Color color) {
  CheckIndices(vertices, pairs);
  std::vector<MeshVertex> mesh;
  // A last index without a partner is ignored: five indices make two lines.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const Vec2 from = vertices[pairs[i]];
    const Vec2 to = vertices[pairs[i + 1]];
    const float length = glm::distance(from, to);
    // A line without length has no direction and would divide by zero below. The negated test also
    // skips a length that is not a number.
    if (!(length > 0)) continue;
    const Vec2 along = (to - from) / length;
    const Vec2 across{-along.y, along.x};
    for (Vec2 corner : kLineCorners) {
      // The position runs along the line only, and the push carries the widening. From (0, 0) to
      // (10, 0), the corners' positions are x = -5, 15 and 5, with pushes (-2, -1), (2, -1) and
      // (0, 3).
      mesh.push_back({(from + to + corner.x * (to - from)) / 2.f,
                      along * corner.x + across * corner.y,
                      {corner, 0},
                      {length / 2, width, 0}});
    }
  }
  return Edit().Add(mesh, color);
}

int LineBatch::AddOutline(std::span<const Vec2> vertices, std::span<const uint16_t> triangles, float width,
                          Color color) {
  return Add(vertices, OutlineOf(vertices, triangles), width, color);
}

int NumberBatch::Add(unsigned number, Vec2 center, float size, Color color, FontWeight weight) {
  constexpr float kTexelsPerEm = DigitAtlas::kTexelsPerEm;
  const float fieldRange = size * 2 * DigitAtlas::kSpread / kTexelsPerEm;
  std::vector<MeshVertex> mesh;
  // Positions stay in ems, with the pen adding up advances, until the whole number is laid out and
  // can be centred.
  float pen = 0;
  for (char character : std::to_string(number)) {
    const DigitAtlas::Digit& digit = DigitAtlas::Shared().Get(character - '0', weight);
    for (Vec2 corner : kQuadCorners) {
      const Vec2 point = digit.Ink.Center() + corner * (digit.Ink.Size() / 2.f + kDigitMargin);
      // The digit's y counts upwards and the atlas's rows downwards, hence the minus.
      const Vec2 texel = digit.OriginTexel + Vec2(point.x, -point.y) * kTexelsPerEm;
      mesh.push_back({.Position = point + Vec2(pen, 0), .A = {texel / Vec2(DigitAtlas::kSize), fieldRange}});
    }
    pen += digit.Advance;
  }
  // The first digit's corner (-1, -1) and the last one's (1, 1) span the number; for 42, those are
  // vertices 0 and 6 of 8. The margin is equal on both sides and cancels out. Even 0 has one
  // digit, so the mesh is never empty here.
  const Vec2 middle = (mesh.front().Position + mesh[mesh.size() - 2].Position) / 2.f;
  for (MeshVertex& vertex : mesh) vertex.Position = center + (vertex.Position - middle) * size;
  return Edit().Add(mesh, color);
}

}  // namespace Kavento
