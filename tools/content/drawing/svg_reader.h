#pragma once

#include <string_view>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// Reads the subset of SVG that docs/content.md describes. Throws, with the line and the reason, at anything else.
Drawing ReadSvgDrawing(std::string_view svg);

/// Reads "#RRGGBB", and throws at anything else.
Rgb ParseRgb(std::string_view text);

}  // namespace Kavento::Faceton
