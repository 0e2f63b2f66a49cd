#pragma once

#include <initializer_list>
#include <iterator>
#include <span>

#include "content/drawing/seeded_random.h"
#include "content/generators/mood.h"
#include "content/generators/outlines.h"

namespace Kavento::Faceton {

inline constexpr double kMiddle = kDrawingSide / 2;
inline constexpr Point kCentre{kMiddle, kMiddle};
inline constexpr Rgb kCream = 0xFFF6E4;
inline constexpr Rgb kWood = 0x7A4636;

/// The width of a leaf or petal at even steps from its base to its tip, as shares of the greatest.
using Profile = std::span<const double>;
inline constexpr double kPointedLeaf[] = {0, 0.7, 1, 0.72, 0};
inline constexpr double kRoundPetal[] = {0, 0.45, 0.8, 1, 0.85, 0};
inline constexpr double kKite[] = {0, 0.5, 1, 0};

/// A drawing under way, with the dice and the colours that it is drawn with. A family paints on it back to front.
class Sketch {
 public:
  Sketch(const Mood& mood, uint64_t seed);

  const Mood& Colors;

  double Between(double low, double high) { return _random.Between(low, high); }
  int Below(int count) { return _random.Below(count); }
  bool Toss() { return Below(2) == 0; }
  template <typename Options>
  auto OneOf(const Options& options) {
    return options[Below(static_cast<int>(std::size(options)))];
  }
  /// The mood's accents as an endless round, which starts at another one in each sketch.
  Rgb Accent(int index) const;

  /// Coarse facets, for what lies behind the subject. The colours run towards `angle`: by default downwards.
  void Backdrop(Outline outline, std::initializer_list<Rgb> colors, double angle = 180);
  /// Fine facets, for the subject.
  void Plane(Outline outline, std::initializer_list<Rgb> colors, double angle = 180);
  /// A small flat shape that stays in one piece.
  void Spot(Outline outline, Rgb color);
  /// A left half in the light and its mirror image in the shade.
  void Solid(const Outline& leftHalf, double axis, Rgb color);
  /// Two planes that meet along the midrib, one lit and one shaded.
  void Leaf(Point base, Point tip, double width, Rgb color, Profile profile = kPointedLeaf);

  Drawing Finish();

 private:
  void Add(Outline outline, std::initializer_list<Rgb> colors, double angle, double spacing, double sparkle);

  SeededRandom _random;
  int _firstAccent;
  Drawing _drawing;
};

}  // namespace Kavento::Faceton
