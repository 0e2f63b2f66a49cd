#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/draw_data.h"
#include "engine/render/drawable.h"
#include "engine/text/font.h"

namespace Kavento {

/// Thousands of like things in one draw call. Each is an entry, numbered from 0 and drawn in the order of adding. It
/// starts visible; recolouring or hiding it touches no other entry and rebuilds no geometry.
class Batch : public Drawable {
 public:
  int Count() const;
  void Clear();

  Color ColorOf(int entry) const;
  void SetColor(int entry, Color color);
  bool IsVisible(int entry) const;
  void SetVisible(int entry, bool visible);

  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material);
  void SetTint(Color tint);

  void Paint(DrawList& list) override;

 protected:
  explicit Batch(Shader shader);

  /// The mesh, for a change that shows.
  BatchMesh& Edit();

 private:
  std::shared_ptr<BatchMesh> _mesh;
  Material _material;
};

/// Filled polygons with smooth edges and no seams between them.
class PolygonBatch : public Batch {
 public:
  PolygonBatch() : Batch(Shader::Polygon) {}

  /// Adds a triangle mesh as one entry. Throws std::out_of_range for an index that names no vertex.
  int Add(std::span<const Vec2> vertices, std::span<const uint16_t> triangles, Color color);

  /// Shows only what lies within `radius` of `center`, in the batch's own units, until the reveal is ended. Any
  /// number of entries can be revealing; together they take one more draw call, in front of the others.
  void SetReveal(int entry, Vec2 center, float radius);
  void EndReveal(int entry);
};

/// Stroked lines with round ends and joints. A line thinner than a pixel is drawn fainter.
class LineBatch : public Batch {
 public:
  LineBatch() : Batch(Shader::Line) {}

  /// Adds a line for each pair of indices, all as one entry. The width is in the batch's own units, within the
  /// material's limits on screen. Throws std::out_of_range for an index that names no vertex.
  int Add(std::span<const Vec2> vertices, std::span<const uint16_t> pairs, float width, Color color);

  /// Adds the outline of a triangle mesh, holes included, as one entry.
  int AddOutline(std::span<const Vec2> vertices, std::span<const uint16_t> triangles, float width, Color color);
};

/// Whole numbers that stay sharp at every zoom.
class NumberBatch : public Batch {
 public:
  NumberBatch() : Batch(Shader::Number) {}

  /// Adds a number as one entry, its ink centred on `center`. `size` is the font size in the batch's own units.
  int Add(unsigned number, Vec2 center, float size, Color color, FontWeight weight = FontWeight::SemiBold);
};

}  // namespace Kavento
