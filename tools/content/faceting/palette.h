#pragma once

#include "content/drawing/seeded_random.h"
#include "content/faceting/facet_mesh.h"

namespace Kavento::Faceton {

/// Any two colours of a palette differ by at least this much in ColorDifference.
inline constexpr double kLeastColorDifference = 0.03;

/// A colour and the facets that take it.
struct PaletteEntry {
  Rgb Color = 0;
  std::vector<int> Facets;
};

/// The distance in OKLab, with chroma counting more than lightness.
double ColorDifference(Oklab a, Oklab b);

/// Shades the facets so that they sparkle, and reduces the shades to a palette ordered by hue, light to dark.
std::vector<PaletteEntry> ChoosePalette(const FacetMesh& mesh, const Layers& layers, int mostColors,
                                        SeededRandom& random);

}  // namespace Kavento::Faceton
