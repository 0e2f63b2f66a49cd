#pragma once

#include "content/generators/sketch.h"

// What several families paint alike.
namespace Kavento::Faceton {

/// A dark ground with a glow in its middle.
void PaintGlow(Sketch& sketch);
/// A pale ground with a disc of light in its middle.
void PaintHalo(Sketch& sketch);
/// Covers the frame with a sky that ends at `horizon`, with clouds or stars. Returns where the sun stands.
Point PaintSky(Sketch& sketch, double horizon);
void PaintSparkle(Sketch& sketch, Point centre, double radius);

/// Rolling ground from about `top` down to the bottom of the frame.
void PaintHills(Sketch& sketch, double top, Rgb color);
void PaintPeak(Sketch& sketch, Point summit, double foot, Rgb color, bool snowy);
void PaintPine(Sketch& sketch, Point foot, double height);
void PaintBlossom(Sketch& sketch, Point centre, double radius, Rgb color);

}  // namespace Kavento::Faceton
