/*
 * Puts polygons, lines and numbers into a scene, lets a camera draw them through the renderer and
 * checks the resulting pixels, mostly by single points or by the total ink, along with the counts
 * of draw calls, triangles and frames. Most tests share a headless screen of 540 x 960 and compute
 * the expected ink from the scale of the camera. Two open a window of their own or fail to, and
 * the last two query a HitIndex without drawing. Batches number their entries from 0 in the order
 * of adding, and the tests address them by that number.
 */
#include <SDL2/SDL.h>

#include "engine/render/batches.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/hit_index.h"
#include "engine/render/render_test.h"
#include "support/environment_change.h"
#include "support/facet_grid.h"

namespace Kavento {
namespace {

using testing::ElementsAre;

// Two triangles that share the diagonal from corner 0 to corner 2, for the corners in the order
// Square gives them: anticlockwise from the lower left.
constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};

std::array<Vec2, 4> Square(Vec2 center, float half) {
  return {center + Vec2(-half, -half), center + Vec2(half, -half), center + Vec2(half, half),
          center + Vec2(-half, half)};
}

template <class T>
T& Spawn(int layer = 0) {
  GameObject& object = GameObject::Create("Thing");
  object.SetLayer(layer);
  T& component = object.AddComponent<T>();
  // Waking comes last, when the object already has its layer and its component.
  object.Wake();
  return component;
}

/// A camera on white that shows ten pixels to a unit.
class WorldTest : public RenderTest {
 public:
  WorldTest() {
    // Half the height of the view in units: 960 pixels over 96 units make ten to a unit.
    camera.SetOrthographicSize(48);
    camera.SetBackground(Color::White());
  }

  // Takes a new screenshot on each call, so it shows the changes made just before.
  Color32 Seen(Vec2 point) { return PixelAt(renderer.Screenshot(), camera.WorldToScreenPoint(point)); }

  Camera& camera = Spawn<Camera>();
};

TEST_F(WorldTest, NeighbouringPolygonsLeaveNoSeamAtAnyZoom) {
  const FacetGrid grid(12, 120);
  PolygonBatch& fills = Spawn<PolygonBatch>();
  for (int i = 0; i < grid.Count(); ++i) fills.Add(grid.CornersOf(i), grid.kOneTriangle, grid.ColorOf(i));
  SaveScreen("render-no-seams", renderer.Screenshot());
  EXPECT_EQ(renderer.Stats().DrawCalls, 1);

  for (int i = 0; i < grid.Count(); ++i) fills.SetColor(i, Color::Black());
  // The facets are black on a white background, so a gap between neighbours would show up as a
  // bright pixel. The brightest one of the capture decides.
  for (float size : {48.f, 13.7f, 0.9f}) {
    camera.SetOrthographicSize(size);
    EXPECT_LE(std::ranges::max(renderer.Capture(camera, {200, 200}).Pixels(), {}, &Color32::g).g, 2) << size;
  }
}

TEST_F(WorldTest, PolygonEdgesAreSmoothAndInnerEdgesUnseen) {
  PolygonBatch& fills = Spawn<PolygonBatch>();
  fills.Add(Square({0, 0}, 10), kQuad, Color::Black().WithAlpha(0.5f));
  fills.SetMaterial({.Bleed = 0});
  fills.Transform().SetLocalEulerAngles({0, 0, 10});
  const Bitmap screen = renderer.Screenshot();
  // Half-transparent black over white leaves 127 of 255, so each pixel holds 128 / 255 of ink. The
  // square is 200 pixels wide, and turning it keeps its area.
  EXPECT_NEAR(InkOf(screen), 200 * 200 * 128 / 255.f, 20);
  // Smooth edges on a tilted square produce many shades between white and the fill; hard edges
  // would produce just two.
  std::set<int> shades;
  for (Color32 pixel : screen.Pixels()) shades.insert(pixel.g);
  EXPECT_GT(shades.size(), 50u);
  // If both triangles painted the pixels along their shared diagonal, those would be blended twice
  // and fall to about 64.
  EXPECT_GE(*shades.begin(), 126);
}

TEST_F(WorldTest, EntriesAreRecolouredHiddenTintedAndGreyed) {
  PolygonBatch& fills = Spawn<PolygonBatch>();
  const int left = fills.Add(Square({-5, 0}, 4), kQuad, kRed);
  const int right = fills.Add(Square({5, 0}, 4), kQuad, kRed);
  EXPECT_THAT(Seen({5, 0}), Shows(kRed));

  fills.SetColor(right, kBlue);
  fills.SetVisible(left, false);
  EXPECT_THAT(Seen({5, 0}), Shows(kBlue));
  EXPECT_THAT(Seen({-5, 0}), Shows(Color::White()));

  fills.SetVisible(left, true);
  // Grey is taken first and tinted afterwards: red becomes 0.3 in all channels, then the tint
  // removes the blue. The other way round, blue would be 0.3 too.
  fills.SetMaterial({.Tint = {1, 1, 0, 1}, .Gray = true});
  EXPECT_THAT(Seen({-5, 0}), Shows(Color{0.3f, 0.3f, 0, 1}));
  // Four corners allow the indices 0 to 3, so 4 is refused.
  EXPECT_THROW(fills.Add(Square({0, 0}, 1), std::array<uint16_t, 3>{0, 1, 4}, kRed), std::out_of_range);
}

TEST_F(WorldTest, EachRevealShowsItsOwnCircle) {
  PolygonBatch& fills = Spawn<PolygonBatch>();
  for (float y : {-25.f, 0.f, 25.f}) fills.Add(Square({0, y}, 12), kQuad, Color::Black());
  fills.SetVisible(2, false);
  fills.SetReveal(0, {0, -25}, 5);
  // The centre lies on the right edge of the square, so only the left half of the circle has
  // anything to show. That is the halved term below: 80 pixels of radius, half the disc.
  fills.SetReveal(1, {12, 0}, 8);
  EXPECT_NEAR(InkOf(renderer.Screenshot()), kPi * 50 * 50 + kPi * 80 * 80 / 2, 250);
  EXPECT_EQ(renderer.Stats().DrawCalls, 1);

  fills.EndReveal(1);
  // This point is 23 units from the centre of the ended reveal, so it shows only because the whole
  // square is back. The point below is inside entry 0 but 11 units from a reveal of radius 5, and
  // stays white.
  EXPECT_THAT(Seen({-11, 0}), Shows(Color::Black()));
  EXPECT_THAT(Seen({-11, -25}), Shows(Color::White()));
}

TEST_F(WorldTest, AnOutlineFollowsTheOuterEdgesAtItsWidthOnScreen) {
  LineBatch& outline = Spawn<LineBatch>();
  // The width of 0 is raised to 6 pixels by the material, whatever the zoom.
  outline.AddOutline(Square({0, 0}, 10), kQuad, 0, Color::Black());
  outline.SetMaterial({.MinWidth = 6, .MaxWidth = 6});
  // Four sides of 200 pixels, 6 wide, make 4800. The inner diagonal would add about 1700 more, far
  // beyond the tolerance. At half the scale below, the sides shrink to 100 but the width stays.
  EXPECT_NEAR(InkOf(renderer.Screenshot()), 4 * 200 * 6, 15);
  camera.SetOrthographicSize(96);
  EXPECT_NEAR(InkOf(renderer.Screenshot()), 4 * 100 * 6, 15);
}

TEST_F(WorldTest, NumbersAreCentredAndStaySharpWhenMagnified) {
  Spawn<NumberBatch>().Add(80, {0, 0}, 30, Color::Black());
  const Bitmap screen = renderer.Screenshot();
  SaveScreen("render-magnified-number", screen);
  const auto blurred =
      std::ranges::count_if(screen.Pixels(), [](Color32 pixel) { return pixel.g > 20 && pixel.g < 235; });
  // Pixels between black and white belong to edges, so a sharp number has few of them compared
  // with its ink.
  EXPECT_LT(blurred, InkOf(screen) / 10);

  // Starts inside out, beyond the screen on both sides, so the first dark pixel replaces both
  // corners. With no dark pixel its centre would stay at (500, 500) and fail the check.
  Rect ink{Vec2(1000), Vec2(0)};
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (screen.At(x, y).g < 128) ink = ink.Union({Vec2(x, y), Vec2(x + 1, y + 1)});
    }
  }
  EXPECT_LT(glm::distance(ink.Center(), Vec2(270, 480)), 2);
}

TEST_F(WorldTest, APictureIsFourDrawCallsWhileRevealing) {
  const FacetGrid grid(7, 52);
  LineBatch& lines = Spawn<LineBatch>();
  NumberBatch& numbers = Spawn<NumberBatch>();
  PolygonBatch& fills = Spawn<PolygonBatch>();
  lines.Add(grid.Vertices, grid.Lines, 0.09f, Color::Hex(0xB9BDCB));
  for (int i = 0; i < grid.Count(); ++i) {
    numbers.Add(i % 30 + 1, grid.CenterOf(i), 0.8f + i / 60.f, Color::Hex(0x565B73));
    fills.SetVisible(fills.Add(grid.CornersOf(i), grid.kOneTriangle, grid.ColorOf(i) + Color{0.4f, 0.3f, 0, 0}),
                     i < 28 || i % 11 == 0);
    // Facet i is also entry i of the fills. From 28 on every facet gets a circle, though only each
    // eleventh one is visible: 33 is, 34 is not.
    if (i >= 28) fills.SetReveal(i, grid.CenterOf(i), 2.6f);
  }
  SaveScreen("render-half-grown-reveal", renderer.Screenshot());
  // The count does not grow with the number of facets or of circles under way.
  EXPECT_EQ(renderer.Stats().DrawCalls, 4);
}

/// The next capture of a picture is drawn only where it changed, into the pixels of the last. Each is checked against
/// one drawn whole meanwhile, into pixels of its own.
TEST_F(WorldTest, ACaptureIsDrawnAgainOnlyWhereItChangedAndShowsWhatOneDrawnWholeShows) {
  const FacetGrid grid(16, 90);
  PolygonBatch& fills = Spawn<PolygonBatch>();
  LineBatch& lines = Spawn<LineBatch>();
  NumberBatch& numbers = Spawn<NumberBatch>();
  for (int i = 0; i < grid.Count(); ++i) {
    fills.SetVisible(fills.Add(grid.CornersOf(i), grid.kOneTriangle, grid.ColorOf(i)), i % 3 == 0);
    numbers.Add(i % 30 + 1, grid.CenterOf(i), 1.2f, Color::Hex(0x565B73));
  }
  // Each pair of indices becomes an entry of its own, so that one line can be hidden later.
  for (size_t i = 0; i + 1 < grid.Lines.size(); i += 2) {
    lines.Add(grid.Vertices, std::span(grid.Lines).subspan(i, 2), 0.3f, Color::Hex(0x23263A));
  }
  constexpr IVec2 kSize{240, 240};
  const auto capture = [&] {
    // The first capture stays pending while the second starts, which makes the second draw whole
    // into other pixels. The triangles are read right after each start, before the next one
    // replaces the count.
    Renderer::PendingCapture kept = renderer.StartCapture(camera, kSize, {0, 0}, kSize);
    const int triangles = renderer.Stats().Triangles;
    Renderer::PendingCapture whole = renderer.StartCapture(camera, kSize, {0, 0}, kSize);
    const int allTriangles = renderer.Stats().Triangles;
    return std::tuple(renderer.FinishCapture(std::move(kept)).ToBitmap(),
                      renderer.FinishCapture(std::move(whole)).ToBitmap(), triangles, allTriangles);
  };
  // Leaves a finished capture behind for the first case to build on; without it "nothing" would be
  // drawn whole.
  capture();

  const struct {
    const char* Name;
    std::function<void()> Change;
    bool IsSmall;
  } cases[] = {
      {"nothing", [] {}, true},
      {"recoloured", [&] { fills.SetColor(3, kRed); }, true},
      {"shown", [&] { fills.SetVisible(4, true); }, true},
      {"hidden", [&] { fills.SetVisible(0, false); }, true},
      {"revealing", [&] { fills.SetReveal(7, grid.CenterOf(7), 1.5f); }, true},
      {"grown", [&] { fills.SetReveal(7, grid.CenterOf(7), 4); }, true},
      {"revealed", [&] { fills.EndReveal(7); }, true},
      {"line hidden", [&] { lines.SetVisible(5, false); }, true},
      {"number recoloured", [&] { numbers.SetColor(9, kBlue); }, true},
      {"several apart",
       [&] {
         for (int facet : {12, 140, 290, 420}) fills.SetColor(facet, kBlue);
       },
       true},
      {"lines tinted", [&] { lines.SetTint(kRed); }, false},
      {"added", [&] { fills.Add(Square({0, 0}, 5), kQuad, kBlue); }, false},
      {"moved", [&] { camera.SetOrthographicSize(40); }, false},
  };
  // The cases run in order on one scene and none is undone, so "grown" and "revealed" continue the
  // reveal begun on facet 7. Reordering them changes what they cover.
  for (const auto& [name, change, isSmall] : cases) {
    change();
    const auto [kept, whole, triangles, allTriangles] = capture();
    ASSERT_EQ(kept.Size(), whole.Size());
    int differing = 0;
    for (size_t pixel = 0; pixel < kept.Pixels().size(); ++pixel)
      differing += kept.Pixels()[pixel] != whole.Pixels()[pixel];
    EXPECT_EQ(differing, 0) << name;
    // A small change must redraw under a fifth of the triangles, and a large one over half. Adding
    // a square counts as large, however little it covers.
    if (isSmall) EXPECT_LT(triangles, allTriangles / 5) << name;
    if (!isSmall) EXPECT_GT(triangles, allTriangles / 2) << name;
  }
}

TEST_F(WorldTest, CamerasDrawTheirLayersInOrder) {
  PolygonBatch& red = Spawn<PolygonBatch>(8);
  PolygonBatch& blue = Spawn<PolygonBatch>(9);
  red.Add(Square({0, 0}, 4), kQuad, kRed);
  blue.Add(Square({0, 0}, 4), kQuad, kBlue);
  EXPECT_THAT(Seen({0, 0}), Shows(kBlue));
  // Both squares cover the same place, so the colour seen tells which was drawn last. The lower
  // order puts blue beneath.
  blue.SetSortingOrder(-1);
  EXPECT_THAT(Seen({0, 0}), Shows(kRed));

  Camera& above = Spawn<Camera>();
  above.SetDepth(1);
  // This camera sees only layer 9 and draws after the first, so blue is on top again despite its
  // sorting order.
  above.SetCullingMask(Camera::MaskOf(9));
  EXPECT_THAT(Seen({0, 0}), Shows(kBlue));
  EXPECT_EQ(Camera::Main(), &camera);

  above.SetEnabled(false);
  // The reference red is dangling from here on and must not be used.
  red.Owner().DestroyImmediate();
  camera.SetCullingMask(Camera::MaskOf(8));
  EXPECT_THAT(Seen({0, 0}), Shows(Color::White()));
  // A disabled camera still draws when captured directly. It was given no background, so the
  // corner is clear.
  const Bitmap capture = renderer.Capture(above, {50, 50});
  EXPECT_THAT(capture.At(25, 25), Shows(kBlue));
  EXPECT_THAT(capture.At(0, 0), Shows(Color::Clear()));
}

TEST_F(WorldTest, AWindowOfACaptureIsThatPartOfTheWhole) {
  Spawn<PolygonBatch>().Add(Square({-10, 5}, 12), kQuad, kRed);
  // The window is measured from the bottom and Cropped from the top: 96 - 30 - 50 gives the 16
  // below. The red square lies wholly inside it, with 24 x 24 = 576 of ink, as red has no green
  // and counts like black.
  const Bitmap part = renderer.Capture(camera, {96, 96}, {20, 30}, {40, 50});
  EXPECT_GT(InkOf(part), 500);
  EXPECT_NEAR(InkOf(part), InkOf(renderer.Capture(camera, {96, 96}).Cropped({20, 16}, {40, 50})), 1);
}

TEST_F(WorldTest, ResizingKeepsTheHeightOfTheViewAndItsProportions) {
  camera.Transform().SetPosition({3, -2});
  renderer.GetWindow().Resize({300, 480});
  EXPECT_EQ(renderer.Screenshot().Size(), IVec2(300, 480));
  // At 480 pixels for 96 units a unit is 5 pixels, so the view reaches 30 units sideways and 48 up
  // from (3, -2).
  EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({300, 480}), Vec2(33, 46)), 1e-4f);
}

using WindowTest = RuntimeTest;

TEST_F(WindowTest, DrawsOnlyTheFramesInWhichSomethingChanged) {
  Renderer renderer({.Size = IVec2(200, 360)});
  Camera& camera = Spawn<Camera>();
  EXPECT_EQ(Display::Size(), IVec2(200, 360));
  Step(10);
  EXPECT_EQ(renderer.Stats().FramesDrawn, 1);

  camera.SetBackground(kBlue);
  Step(10);
  renderer.GetWindow().Resize({220, 400});
  Step(10);
  // One frame each for the start, the background and the resize; the remaining steps draw none.
  EXPECT_EQ(renderer.Stats().FramesDrawn, 3);

  // A redraw that would show the same pixels shows nothing, until the desktop asks for them again.
  Runtime::RequestRedraw();
  Step(10);
  EXPECT_EQ(renderer.Stats().FramesDrawn, 3);
  // The event must name the renderer's own window, which is found through the current GL context.
  SDL_Event exposure{.window = {.type = SDL_WINDOWEVENT,
                                .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                                .event = SDL_WINDOWEVENT_EXPOSED}};
  SDL_PushEvent(&exposure);
  Step(10);
  EXPECT_EQ(renderer.Stats().FramesDrawn, 4);
}

TEST_F(WindowTest, SaysInOneLineThatThereIsNoDisplay) {
  EnvironmentChange environment;
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
    environment.Unset(variable);
  }
  // The pattern has to match the entire message, so a line break anywhere in it fails.
  EXPECT_THAT([] { Window window({}); },
              testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("There is no display[^\n]*")));
}

TEST(HitIndexTest, FindsTheContainingShapeFirstAndThenTheNearest) {
  HitIndex index;
  for (float x : {-3.f, 2.1f, 0.f, 40.f}) index.Add(Square({x, 0}, 1), kQuad);
  const auto query = [&](Vec2 point, float radius, size_t room = 9) {
    std::vector<int> found(room);
    // The index writes no more than fits and returns the count, to which the list is cut.
    found.resize(index.OverlapCircle(point, radius, found));
    return found;
  };
  // Entry 2 contains the point; entry 1 begins 0.6 away and entry 0 ends 2.5 away. With room for
  // one, the containing shape wins.
  EXPECT_THAT(query({0.5f, 0}, 3), ElementsAre(2, 1, 0));
  EXPECT_THAT(query({0.5f, 0}, 3, 1), ElementsAre(2));
  // The nearest corner of entry 3 is (41, 1), about 1.414 away: out of reach at 1.3, within it at
  // 1.5.
  EXPECT_THAT(query({42, 2}, 1.3f), ElementsAre());
  EXPECT_THAT(query({42, 2}, 1.5f), ElementsAre(3));
  EXPECT_THAT(query({NAN, 0}, 1), ElementsAre());

  index.SetEnabled(2, false);
  EXPECT_THAT(query({0.5f, 0}, 0), ElementsAre());
  // Disabling hides a shape from the circle query alone; asking for it by number still works.
  EXPECT_TRUE(index.Contains(2, {0.5f, 0}));
}

TEST(HitIndexTest, FindsEveryFacetOfAPictureOnce) {
  const FacetGrid grid(30, 40);
  HitIndex index;
  for (int i = 0; i < grid.Count(); ++i) index.Add(grid.CornersOf(i), grid.kOneTriangle);
  // One place more than there are facets, so a facet reported twice would raise the count at the
  // end.
  std::vector<int> found(grid.Count() + 1);
  for (int i = 0; i < grid.Count(); ++i) {
    ASSERT_EQ(index.OverlapCircle(grid.CenterOf(i), 0, found), 1);
    ASSERT_EQ(found[0], i);
  }
  EXPECT_EQ(index.OverlapCircle({0, 0}, 100, found), grid.Count());
}

}  // namespace
}  // namespace Kavento
