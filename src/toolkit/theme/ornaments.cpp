/*
 * Builds hexagons and wedges as lists of coloured triangles, three points each, which start at the
 * middle of the rectangle and go to the draw list in one call. The number of a side picks its two
 * corners and also its entry in the colour tables, so the tables have to keep the clockwise order
 * of the corners.
 */
#include "toolkit/theme/ornaments.h"

#include <array>
#include <cmath>

#include "engine/render/draw_list.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSides = 6;
/// The flat face of a gem, as a part of its whole size.
constexpr float kTableShare = 0.7f;

/// Clockwise from the top right: above 0 lighter, below it darker.
constexpr std::array<float, kSides> kRimShades{0.22f, -0.05f, -0.17f, -0.09f, 0.14f, 0.38f};
// Weaker than the rim's shade on the same side, so the face looks flatter than the rim.
constexpr std::array<float, kSides> kTableShades{0.07f, 0, -0.06f, -0.03f, 0.04f, 0.12f};
constexpr std::array<Color, kSides> kLogoColors{Color::Hex(0xFFB340), Color::Hex(0xFF7A45), Color::Hex(0xF0507A),
                                                Color::Hex(0x5B52E5), Color::Hex(0x3E9BE8), Color::Hex(0x35C9A5)};
constexpr int kRayCount = 14;

/// A point of a circle, in turns clockwise from the top.
Vec2 Around(Vec2 center, float radius, float turns) {
  // Sine gives x and cosine y, so 0 turns points straight up and a quarter turn to the right.
  return center + radius * Vec2(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
}

// The shorter side sets the radius, so the hexagon stays regular: 200 by 100 gives 50, or 35 at a
// share of 0.7. The index wraps, so that the last side, from corner 5 to 6, closes at corner 0.
Vec2 Corner(const Rect& rect, int index, float share = 1) {
  const float radius = std::min(rect.Width(), rect.Height()) / 2;
  return Around(rect.Center(), radius * share, static_cast<float>(index % kSides) / kSides);
}

/// Weak channels darken most, so that shadows grow richer rather than muddy.
Color Shade(Color color, float amount) {
  if (amount >= 0) return Lerp(color, Color::White().WithAlpha(color.a), amount);
  // With an amount of -0.17 a channel of 1 keeps about 0.90 of its value, and one of 0.2 about
  // 0.71.
  const auto darken = [amount](float channel) { return channel * (1 + amount * (2 - 1.4f * channel)); };
  return {darken(color.r), darken(color.g), darken(color.b), color.a};
}

void AppendTriangle(std::vector<ColoredPoint>& points, Vec2 a, Vec2 b, Vec2 c, Color color) {
  points.insert(points.end(), {{a, color}, {b, color}, {c, color}});
}

}  // namespace

void GemGraphic::Draw(DrawList& list, const Rect& rect, Color color) const {
  std::vector<ColoredPoint> points;
  for (int side = 0; side < kSides; ++side) {
    AppendTriangle(points, rect.Center(), Corner(rect, side), Corner(rect, side + 1), Shade(color, kRimShades[side]));
    // The face has to follow the rim's triangle, which also reaches the middle, in order to cover
    // its inner part.
    AppendTriangle(points, rect.Center(), Corner(rect, side, kTableShare), Corner(rect, side + 1, kTableShare),
                   Shade(color, kTableShades[side]));
  }
  list.AddTriangles(points);
}

void LogoGraphic::Draw(DrawList& list, const Rect& rect, Color color) const {
  std::vector<ColoredPoint> points;
  for (int side = 0; side < kSides; ++side) {
    // Multiplied, so white shows the colours as listed and a lower alpha fades them.
    AppendTriangle(points, rect.Center(), Corner(rect, side), Corner(rect, side + 1), kLogoColors[side] * color);
  }
  list.AddTriangles(points);
}

void RaysGraphic::Draw(DrawList& list, const Rect& rect, Color color) const {
  const Vec2 center = rect.Center();
  // Half the diagonal would just touch the corners. At 0.55 even the middle of a wedge's straight
  // outer edge, about 0.547 of the diagonal away, lies beyond them.
  const float reach = glm::length(rect.Size()) * 0.55f;
  std::vector<ColoredPoint> points;
  for (int ray = 0; ray < kRayCount; ++ray) {
    const float turns = static_cast<float>(ray) / kRayCount;
    // Each wedge fills the first half of its fourteenth of a turn and leaves the other half open.
    AppendTriangle(points, center, Around(center, reach, turns), Around(center, reach, turns + 0.5f / kRayCount),
                   color);
  }
  list.AddTriangles(points);
}

}  // namespace Kavento::Faceton
