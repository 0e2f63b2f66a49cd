#pragma once

#include <glm/vec3.hpp>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// A colour in the perceptual space OKLab: x is lightness (0 to 1), y and z are the two axes of chroma.
using Oklab = glm::dvec3;

Oklab ToOklab(Rgb color);
/// Channels outside sRGB are clipped.
Rgb ToRgb(Oklab color);
Rgb Mix(Rgb from, Rgb to, double amount);

}  // namespace Kavento::Faceton
