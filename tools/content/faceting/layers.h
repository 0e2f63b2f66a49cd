#pragma once

#include "content/drawing/geometry.h"
#include "content/drawing/oklab.h"

namespace Kavento::Faceton {

/// Answers what a drawing shows at a point. The drawing must outlive it.
class Layers {
 public:
  static constexpr int kNothing = -1;

  /// Throws when a value of the drawing is out of range.
  explicit Layers(const Drawing& drawing);

  const std::vector<Shape>& Shapes() const { return _drawing.Shapes; }
  /// The topmost shape; kNothing outside the frame.
  int ShapeAt(Point point) const;
  double Spacing(int shape) const { return Shapes()[shape].Spacing / _drawing.Detail; }
  /// The shape's paint at the point, moved along its gradient by the jitter.
  Oklab PaintAt(int shape, Point point, double jitter) const;

 private:
  const Drawing& _drawing;
  std::vector<Box> _bounds;
};

}  // namespace Kavento::Faceton
