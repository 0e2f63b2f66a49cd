/*
 * Gives each facet a wanted shade, reduces the shades to a limited set of colours and hands every
 * facet one of them. Shades come from the shape's paint with random shifts, clustering finds the
 * colours, and assignment weighs closeness against what the neighbours have. Shades, assignments
 * and mesh facets share one index, and assignments refer to positions in the colour list. The
 * palette is therefore filled before unused entries are removed and the rest sorted.
 */
#include "content/faceting/palette.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Kavento::Faceton {
namespace {

constexpr double kChromaWeight = 1.5;
constexpr double kGradientJitter = 0.07;
constexpr double kLightnessShift = 0.048;
constexpr int kShiftTries = 3;
/// A lighter fill would look unfilled.
constexpr double kLightest = 0.982;
/// A pale colour gains chroma as it darkens; cream would turn grey otherwise.
constexpr double kPaleLightness = 0.9, kPaleChromaGain = 7;
constexpr int kClusteringRounds = 24;
constexpr int kAssignmentRounds = 3;
constexpr double kSameAsNeighbourCost = 0.022;
constexpr double kSameAcrossContourCost = 0.04;
constexpr double kFreeChromaError = 0.018;
constexpr double kChromaErrorCost = 2.5;
constexpr double kHueBand = 40;
constexpr double kGreyChroma = 0.012;

template <class Cost>
int Cheapest(size_t count, const Cost& cost) {
  // Pairs compare by cost and then by index, so the lowest index wins a tie.
  std::pair best(HUGE_VAL, 0);
  for (int index = 0; index < static_cast<int>(count); ++index) best = std::min(best, {cost(index), index});
  return best.second;
}

int Nearest(const std::vector<Oklab>& colors, Oklab shade) {
  return Cheapest(colors.size(), [&](int index) { return ColorDifference(colors[index], shade); });
}

Oklab WithLightness(Oklab color, double lightness) {
  // Paint at 0.95 darkened to 0.91 gets its chroma times 1 + 7 * 0.04 = 1.28. Lightening it gives
  // a factor below 1.
  const double gain = color.x > kPaleLightness ? 1 + kPaleChromaGain * (color.x - lightness) : 1;
  return {lightness, color.y * gain, color.z * gain};
}

std::vector<Oklab> ShadeFacets(const FacetMesh& mesh, const Layers& layers, SeededRandom& random) {
  std::vector<Oklab> shades;
  for (const Facet& facet : mesh.Facets) {
    const double sparkle = layers.Shapes()[facet.Shape].Sparkle;
    const Oklab paint =
        layers.PaintAt(facet.Shape, facet.Inscribed.Center, random.Between(-kGradientJitter, kGradientJitter));
    const double reach = kLightnessShift * sparkle;
    const double lightest = std::min(paint.x + reach, kLightest);
    // Where the ceiling cuts the range short, it is extended downwards to keep 1.5 reaches of
    // width. Paint at 0.98 with sparkle 1 ranges from 0.982 - 0.072 = 0.91 to 0.982.
    const double darkest = std::min(paint.x - reach, lightest - 1.5 * reach);

    std::array<Oklab, kShiftTries> tries;
    for (Oklab& shade : tries) shade = WithLightness(paint, random.Between(darkest, lightest));
    const std::vector<int> neighbours = mesh.NeighboursOf(facet);
    const auto likeness = [&](int index) {
      double nearest = 1;
      for (const int other : neighbours) {
        // Only facets handled earlier have a shade yet. With none of them nearby, all tries tie
        // and the first is taken.
        if (other < std::ssize(shades)) nearest = std::min(nearest, ColorDifference(shades[other], tries[index]));
      }
      return -nearest;
    };
    // The trip through Rgb turns the shade into a colour that Rgb can hold, so clustering works
    // with real colours.
    shades.push_back(ToOklab(ToRgb(tries[Cheapest(tries.size(), likeness)])));
  }
  return shades;
}

/// Starting from the shades that lie farthest apart keeps the colour of an eye or a beak, however few its facets.
std::vector<Oklab> SpreadSeeds(const std::vector<Oklab>& shades, int count) {
  // There must be at least one shade. With fewer distinct shades than seeds, the extra seeds are
  // copies; ties go to the earlier one, so MoveToMeans drops the copies as empty.
  std::vector<Oklab> seeds = {shades.front()};
  while (std::ssize(seeds) < count) {
    seeds.push_back(shades[Cheapest(shades.size(), [&](int index) {
      return -ColorDifference(shades[index], seeds[Nearest(seeds, shades[index])]);
    })]);
  }
  return seeds;
}

std::vector<Oklab> MoveToMeans(const std::vector<Oklab>& colors, const std::vector<Oklab>& shades) {
  std::vector<glm::dvec4> sums(colors.size(), glm::dvec4(0));
  // The fourth component counts the shades: lightness 0.4 and 0.6 add up to 1.0 with a count of 2,
  // a mean of 0.5.
  for (const Oklab& shade : shades) sums[Nearest(colors, shade)] += glm::dvec4(shade, 1);
  std::vector<Oklab> means;
  for (const glm::dvec4& sum : sums) {
    if (sum.w > 0) means.push_back(ToOklab(ToRgb(Oklab(sum) / sum.w)));
  }
  return means;
}

// Merges one pair at most and returns at once, because erasing invalidates the iterators. Cluster
// then recomputes the means, which may part or join other pairs, and asks again. Each merge leaves
// one colour fewer, so this ends, and no two final colours are closer than the limit.
bool MergeLookalikes(std::vector<Oklab>& colors) {
  for (auto first = colors.begin(); first != colors.end(); ++first) {
    const auto twin = std::find_if(first + 1, colors.end(),
                                   [&](Oklab other) { return ColorDifference(*first, other) < kLeastColorDifference; });
    if (twin == colors.end()) continue;
    *first = (*first + *twin) / 2.0;
    colors.erase(twin);
    return true;
  }
  return false;
}

std::vector<Oklab> Cluster(const std::vector<Oklab>& shades, int count) {
  std::vector<Oklab> colors = SpreadSeeds(shades, count);
  for (int round = 0; round < kClusteringRounds; ++round) colors = MoveToMeans(colors, shades);
  while (MergeLookalikes(colors)) colors = MoveToMeans(colors, shades);
  return colors;
}

/// Plain rounding leaves flat patches, so a neighbour's colour costs extra; so does a foreign hue.
std::vector<int> AssignColors(const FacetMesh& mesh, const Layers& layers, const std::vector<Oklab>& shades,
                              const std::vector<Oklab>& colors) {
  std::vector<int> assigned;
  assigned.reserve(shades.size());
  for (const Oklab& shade : shades) assigned.push_back(Nearest(colors, shade));
  for (int round = 0; round < kAssignmentRounds; ++round) {
    // Choices are updated in place, so each facet reacts to the newest colours of its neighbours,
    // and later rounds revise the early ones.
    for (size_t index = 0; index < shades.size(); ++index) {
      const Facet& facet = mesh.Facets[index];
      const double sparkle = std::min(layers.Shapes()[facet.Shape].Sparkle, 1.0);
      std::vector<double> crowding(colors.size());
      for (const int other : mesh.NeighboursOf(facet)) {
        const double cost = mesh.Facets[other].Shape == facet.Shape ? kSameAsNeighbourCost : kSameAcrossContourCost;
        // Two neighbours of the same shape with one colour add 0.044 to its cost at full sparkle.
        // Without sparkle there is no surcharge, and flat areas stay flat.
        crowding[assigned[other]] += cost * sparkle;
      }
      assigned[index] = Cheapest(colors.size(), [&](int color) {
        const Oklab error = colors[color] - shades[index];
        // Small chroma errors are free. An error of 0.028 exceeds the limit by 0.01 and costs
        // 0.025, slightly more than matching one neighbour within the shape.
        const double foreignness = std::max(0.0, glm::length(Point(error.y, error.z)) - kFreeChromaError);
        return ColorDifference(colors[color], shades[index]) + kChromaErrorCost * foreignness + crowding[color];
      });
    }
  }
  return assigned;
}

std::pair<int, double> PlaceInPalette(const PaletteEntry& entry) {
  const Oklab color = ToOklab(entry.Color);
  // atan2 gives negative angles for half the circle: -20 becomes 340 and falls in band 8. Greys
  // get 360 / 40 = 9, after every hue, and within a band the lightest comes first.
  const double hue = std::fmod(glm::degrees(std::atan2(color.z, color.y)) + 360, 360);
  const bool grey = std::hypot(color.y, color.z) < kGreyChroma;
  return {static_cast<int>((grey ? 360 : hue) / kHueBand), -color.x};
}

}  // namespace

// A difference of 0.04 in lightness counts as 0.04, but on either colour axis as 0.06.
double ColorDifference(Oklab a, Oklab b) { return glm::length((a - b) * Oklab(1, kChromaWeight, kChromaWeight)); }

std::vector<PaletteEntry> ChoosePalette(const FacetMesh& mesh, const Layers& layers, int mostColors,
                                        SeededRandom& random) {
  const std::vector<Oklab> shades = ShadeFacets(mesh, layers, random);
  const std::vector<Oklab> colors = Cluster(shades, mostColors);
  const std::vector<int> assigned = AssignColors(mesh, layers, shades, colors);

  std::vector<PaletteEntry> palette;
  palette.reserve(colors.size());
  for (const Oklab& color : colors) palette.push_back({.Color = ToRgb(color)});
  for (int facet = 0; facet < std::ssize(assigned); ++facet) palette[assigned[facet]].Facets.push_back(facet);
  // Assignment can draw every facet away from a colour, which would leave an entry with nothing to
  // fill.
  std::erase_if(palette, [](const PaletteEntry& entry) { return entry.Facets.empty(); });
  std::ranges::sort(palette, {}, PlaceInPalette);
  return palette;
}

}  // namespace Kavento::Faceton
