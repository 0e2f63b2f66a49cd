#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// Colours chosen by hand to go together. Any family can be drawn in any mood.
struct Mood {
  std::string_view Name;
  /// From the zenith to the horizon.
  std::array<Rgb, 3> Sky;
  Rgb Sun;
  Rgb Rock;
  Rgb Ground;
  Rgb Foliage;
  Rgb Water;
  /// A dark backdrop on which every accent stands out.
  Rgb Deep;
  /// Neighbours in this list are neighbours in hue, so a gradient between them stays clean.
  std::array<Rgb, 5> Accents;
  bool Starry = false;
};

std::span<const Mood> Moods();

/// The colour in warm light and in cool shade; `steps` may be a fraction.
Rgb Lit(Rgb color, double steps = 1);
Rgb Shaded(Rgb color, double steps = 1);

}  // namespace Kavento::Faceton
