#pragma once

#include "engine/ui/graphic.h"

// The graphics behind the theme's gems and rays.

namespace Kavento::Faceton {

/// A hexagon of twelve facets in shades of the graphic's colour.
class GemGraphic : public Graphic {
 public:
  void Draw(DrawList& list, const Rect& rect, Color color) const override;
};

/// A hexagon of six colours.
class LogoGraphic : public Graphic {
 public:
  void Draw(DrawList& list, const Rect& rect, Color color) const override;
};

/// Wedges from the middle that reach past the corners.
class RaysGraphic : public Graphic {
 public:
  void Draw(DrawList& list, const Rect& rect, Color color) const override;
};

}  // namespace Kavento::Faceton
