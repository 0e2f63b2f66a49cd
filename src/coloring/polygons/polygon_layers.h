#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/hit_index.h"

namespace Kavento {
class GameObject;
class NumberBatch;
class PolygonBatch;
}  // namespace Kavento

namespace Kavento::Faceton {

struct PicturePolygon;

/// Which of a polygon's entries are drawn.
struct PolygonLook {
  bool Grayscale = false;
  bool Highlight = false;
  std::optional<Color> WrongColor;
  bool Digit = false;
  bool BoldDigit = false;
  bool Fill = false;
};

/// The batches that draw a picture's polygons, and the index that finds them.
/// The coordinator owns this; the batches belong to the picture's object. Points are in world units.
class PolygonLayers {
 public:
  explicit PolygonLayers(GameObject& picture);

  Vec2 Origin() const { return _origin; }

  /// Returns the polygon's number. The shape must last as long as it is shown.
  int Add(const PicturePolygon& shape, Color color, int digit);
  void Show(int polygon, const PolygonLook& look);
  /// Limits the fill to a circle, until EndReveal.
  void Reveal(int polygon, Vec2 center, float radius);
  void EndReveal(int polygon);

  /// At 0 the grey preview is not drawn at all.
  void SetGrayscaleOpacity(float opacity);
  void SetHighlightColor(Color color);
  void SetDigitColor(Color color);
  void SetBoldDigitColor(Color color);

  /// The polygons that touch a circle, at most MaxOverlaps: the one under its centre first, then the nearest.
  std::vector<int> Overlap(Vec2 center, float radius) const;
  bool Contains(int polygon, Vec2 point) const { return _hits.Contains(polygon, point - _origin); }
  int MaxOverlaps() const;

 private:
  /// A polygon's fill, digit and hit shape go by its own number. It gets the other entries when it first needs them.
  struct Polygon {
    const PicturePolygon* Shape;
    int Digit;
    std::optional<int> Grayscale;
    std::optional<int> Highlight;
    std::optional<int> WrongColor;
    std::optional<int> BoldDigit;
  };

  std::vector<Polygon> _polygons;
  Vec2 _origin;
  PolygonBatch& _grayscale;
  PolygonBatch& _highlights;
  PolygonBatch& _wrongColors;
  NumberBatch& _digits;
  NumberBatch& _boldDigits;
  PolygonBatch& _fills;
  HitIndex _hits;
};

}  // namespace Kavento::Faceton
