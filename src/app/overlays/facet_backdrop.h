#pragma once

#include "engine/ui/graphic.h"

namespace Kavento::Faceton {

/// A gradient from the top left to the bottom right, cut into uneven triangles like one of the game's pictures.
class FacetBackdrop : public Graphic {
 public:
  FacetBackdrop(Color from, Color to, float facetSize) : _from(from), _to(to), _facetSize(facetSize) {}

  void Draw(DrawList& list, const Rect& rect, Color color) const override;

 private:
  Color _from;
  Color _to;
  float _facetSize;
};

}  // namespace Kavento::Faceton
