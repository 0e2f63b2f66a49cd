#pragma once

#include <span>

#include "engine/core/math.h"

namespace Kavento {

class Renderer;

/// The seconds that the cheapest possible frame takes in the renderer's window: a clear, and one draw call of plain
/// coloured triangles. Every three points, in screen pixels, are a triangle.
double FloorSeconds(Renderer& renderer, std::span<const Vec2> points);

}  // namespace Kavento
