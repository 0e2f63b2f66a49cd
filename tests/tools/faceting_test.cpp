/*
 * Reads small SVG drawings, builds pictures from them and checks the outcome in three ways: by
 * painted colour at chosen points, by the general rules in ExpectColorable, and by the message
 * when a drawing is at fault. DrawingOf wraps the shapes of each test in a complete document,
 * normally over a plain ground that covers the whole frame.
 */
#include <gmock/gmock.h>

#include "content/drawing/geometry.h"
#include "content/drawing/seeded_random.h"
#include "content/drawing/svg_reader.h"
#include "content/faceting/picture_builder.h"
#include "content/painting/previews.h"
#include "picture_checks.h"

namespace Kavento::Faceton {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kGround = R"(<rect width="1000" height="1000" fill="#2040A0" data-sparkle="0"/>)";

Drawing DrawingOf(std::string_view shapes, std::string_view ground = kGround) {
  return ReadSvgDrawing(fmt::format("<svg viewBox=\"0 0 1000 1000\">{}\n{}</svg>", ground, shapes));
}

TEST(Faceting, ShowsEachShapeWhereItWasDrawn) {
  const PictureFile picture = BuildPicture(DrawingOf(R"svg(
    <linearGradient id="g"><stop offset="0.4" stop-color="#E03030"/><stop offset="0.6" stop-color="#30C030"/></linearGradient>
    <g id="half" fill="url(#g)" data-sparkle="0" data-spacing="40">
      <rect x="100" y="100" width="300" height="200"/>
      <circle cx="250" cy="700" r="12" fill="#F0E0C0"/>
    </g>
    <use href="#half" transform="translate(1000) scale(-1 1)"/>)svg"));
  ExpectColorable(picture);

  const Canvas painted = PaintColored(picture, 100);
  // The painting is 100 wide for a drawing of 1000, so a probe at 12, 20 looks at 120, 200. The
  // reused group is mirrored at the middle: red at 12 returns at 87, green at 37 returns at 62,
  // and the small circle at 25 is found at 75.
  const std::tuple<int, int, Rgb> probes[] = {{12, 20, 0xE03030}, {37, 20, 0x30C030}, {62, 20, 0x30C030},
                                              {87, 20, 0xE03030}, {50, 20, 0x2040A0}, {12, 80, 0x2040A0},
                                              {75, 70, 0xF0E0C0}};
  for (const auto& [x, y, color] : probes) {
    EXPECT_LT(glm::distance(painted.At(x, y), Canvas::Ink(color)), 0.15f) << x << "," << y;
  }
}

TEST(Faceting, CopesWithShapesThatCrossThemselvesAndAlmostMeet) {
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    Drawing drawing = DrawingOf("");
    // Corners fall on a lattice of 200, from -100 to 1100, so some lie outside the frame. The
    // shift grows with seed % 5: at 0 corners coincide exactly, otherwise they miss each other by
    // up to 4.
    const auto nearLattice = [&] { return random.Below(7) * 200 - 100 + random.Between(-1, 1) * (seed % 5); };
    for (int i = 0; i < 12; ++i) {
      Shape& shape =
          drawing.Shapes.emplace_back(Shape{.Fill = {{{0, static_cast<Rgb>(random.Below(1 << 24))}}}, .Area = i % 2});
      for (int corner = 0; corner < 5; ++corner) shape.Outline.push_back({nearLattice(), nearLattice()});
    }
    ExpectColorable(BuildPicture(drawing));
  }
}

TEST(Faceting, SaysWhatIsWrongWithADrawing) {
  // These drawings come without the ground. The last circle is centred on the origin, so its
  // radius of 900 does not reach the far corner, about 1414 away.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<path d="M0 0"/>)", "line 2: <path> is not supported"},
      {R"(<polygon points="0,0 9,9" fill="#000000"/>)", "three or more"},
      {R"(<polygon points="0,0 9,x 9,0" fill="#000000"/>)", "not a number"},
      {R"(<circle r="9" fill="red"/>)", "#RRGGBB"},
      {R"(<circle r="9"/>)", "no fill"},
      {R"svg(<circle r="9" fill="url(#sky)"/>)svg", "id \"sky\""},
      {R"(<g id="a"><use href="#a"/></g>)", "uses itself"},
      {R"(<circle r="9" fill="#000000" data-spacing="0"/>)", "spacing"},
      {R"(<g>)", "line 2"},
      {R"(<circle r="900" fill="#000000"/>)", "no shape covers"}};
  for (const auto& [shapes, reason] : cases) {
    EXPECT_THAT([&] { BuildPicture(DrawingOf(shapes, "")); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace Kavento::Faceton
