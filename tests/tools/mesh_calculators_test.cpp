/*
 * Checks the centre, outline and radius that the two calculators derive from small meshes whose
 * values can be worked out by hand.
 */
#include "content/calculators/mesh_calculators.h"

#include <gmock/gmock.h>

namespace Kavento::Faceton {
namespace {

// Radii are found in steps, so a result may be off by one step. The extra hundredth leaves room
// for rounding.
constexpr float kStep = PolygonCalculator::kRadiusStep * 1.01f;

PolygonMesh Square(float side, std::vector<int> triangles = {0, 1, 2, 2, 3, 0}) {
  return {{{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}}, std::move(triangles)};
}

TEST(PolygonCalculator, ChainsTheOutlineAndMeasuresFromItsCentroid) {
  // The triangles share the diagonal in opposite directions, 2 to 0 and 0 to 2, so it cancels. The
  // four edges left are chained from vertex 1.
  const PolygonMesh mesh = Square(2, {1, 2, 0, 3, 0, 2});
  const PolygonCalculator calculator(mesh);
  EXPECT_THAT(calculator.GetEdges(),
              testing::ElementsAre(mesh.Vertices[1], mesh.Vertices[2], mesh.Vertices[3], mesh.Vertices[0]));
  EXPECT_EQ(calculator.GetCenter(), glm::vec2(1, 1));
  EXPECT_NEAR(calculator.GetRadius({1, 1}), 1, kStep);
  EXPECT_NEAR(calculator.GetRadius({0.5f, 1}), 0.5f, kStep);
  EXPECT_NEAR(calculator.GetRadius({2.3f, 2.4f}), 0.5f, kStep) << "from outside, a corner is nearest";
}

TEST(PolygonCalculator, KeepsAnEdgeThatTwoTrianglesShareInOneDirection) {
  // Here both triangles run the diagonal from 2 to 0, so nothing cancels and all six edges remain.
  const PolygonMesh mesh = Square(2, {0, 1, 2, 0, 3, 2});
  EXPECT_EQ(PolygonCalculator(mesh).GetEdges().size(), 6u);
}

TEST(PolygonCalculator, StopsAtTheSquaredHalfSizeOfATinyMesh) {
  const PolygonMesh mesh = Square(0.4f);
  // The nearest edge is 0.2 away, but the search ends at the squared half diagonal: 0.04 + 0.04 =
  // 0.08.
  EXPECT_NEAR(PolygonCalculator(mesh).GetRadius({0.2f, 0.2f}), 0.08f, kStep);
}

TEST(TriangleCalculator, TakesTheMeanAndThreeQuartersOfTheInscribedRadius) {
  const PolygonMesh mesh{{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, {0, 1, 2}};
  EXPECT_EQ(TriangleCalculator(mesh).GetCenter(), glm::vec2(4.f / 3, 1));
  // A triangle with sides 3, 4 and 5 has an inscribed radius of 1.
  EXPECT_FLOAT_EQ(TriangleCalculator(mesh).GetRadius({}), 0.75f);
}

}  // namespace
}  // namespace Kavento::Faceton
