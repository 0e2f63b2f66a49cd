#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"

namespace Kavento {
class GameObject;
class LineBatch;
}  // namespace Kavento

namespace Kavento::Faceton {

struct PictureFile;
struct PicturePolygon;
struct PictureShape;

/// The lines between a picture's polygons. Lines cost more to draw than anything else in it, so one that fills cover
/// on every side is left out. The coordinator owns this; the batches belong to the picture's object.
class LineArt {
 public:
  LineArt(GameObject& picture, const PictureFile& file);

  void SetColor(Color color);
  /// How wide a line may grow follows the screen's width.
  void FitToScreen();

  /// Every polygon is uncovered once when it is made, and then alternates between the two.
  void Uncover(const PicturePolygon& polygon) { CountBareSides(polygon, 1); }
  void Cover(const PicturePolygon& polygon) { CountBareSides(polygon, -1); }

 private:
  struct Line {
    LineBatch* Batch;
    int Entry;
    int BareSides = 0;
  };

  void AddShape(GameObject& picture, const PictureShape& shape);
  void CountBareSides(const PicturePolygon& polygon, int change);

  std::vector<LineBatch*> _batches;
  /// Of each batch's shape.
  std::vector<float> _lineWidths;
  /// By their two ends.
  std::unordered_multimap<std::uint64_t, Line> _lines;
};

}  // namespace Kavento::Faceton
