#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "support/runtime_test.h"
#include "support/screens.h"

namespace Kavento {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline void PrintTo(Color32 pixel, std::ostream* out) { *out << pixel.ToColor().ToHtml(); }

MATCHER_P(Shows, color, "shows " + color.ToHtml()) {
  const Color difference = arg.ToColor() - color;
  return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b), std::abs(difference.a)}) <
         0.03f;
}

/// The pixel at a point of the screen, where y points up.
inline Color32 PixelAt(const Bitmap& screen, IVec2 point) { return screen.At(point.x, screen.Height() - 1 - point.y); }

/// How many pixels' worth of black there is on white.
inline float InkOf(const Bitmap& screen) {
  float ink = 0;
  for (Color32 pixel : screen.Pixels()) ink += 1 - pixel.ToColor().g;
  return ink;
}

/// A runtime with a headless renderer of 540 x 960.
class RenderTest : public RuntimeTest {
 public:
  Bitmap Paint(const Renderer::Painter& paint, IVec2 size = {100, 100}) {
    return renderer.Capture(size, Color::White(), paint);
  }

  Renderer renderer{{.Headless = true}};
};

}  // namespace Kavento
