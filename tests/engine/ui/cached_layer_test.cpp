#include "engine/ui/cached_layer.h"

#include "engine/render/render_test.h"
#include "engine/render/renderer.h"
#include "engine/ui/builder.h"
#include "support/ui_test.h"

namespace Kavento {
namespace {

constexpr Color kFace = Color::Hex(0x0F4C6B);
constexpr Color kBackdrop = Color::Hex(0xE8E4F8);

int LargestDifference(const Bitmap& first, const Bitmap& second) {
  int largest = 0;
  for (size_t index = 0; index < first.Pixels().size(); ++index) {
    const Color32 a = first.Pixels()[index];
    const Color32 b = second.Pixels()[index];
    for (const auto [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}}) {
      largest = std::max(largest, std::abs(x - y));
    }
  }
  return largest;
}

/// A card with a shadow and words, in a rounded window that clips it, as a banner in a carousel. The canvas has two
/// units to a pixel, so a move of one unit is half a pixel.
class CachedLayerTest : public UITest {
 protected:
  CachedLayerTest() { Step(); }

  void MoveCard(Vec2 units) {
    card.Transform().SetAnchoredPosition(units);
    Step();
  }

  Bitmap Screenshot() {
    Bitmap screen = renderer.Screenshot();
    triangles = renderer.Stats().Triangles;
    return screen;
  }

  /// The screen as painting each graphic shows it, and as the layer shows it once it has had its frames.
  std::pair<Bitmap, Bitmap> PaintedAndLayered() {
    layer->SetEnabled(false);
    const Bitmap painted = Screenshot();
    paintedTriangles = triangles;
    layer->SetEnabled(true);
    for (int frame = 0; frame < 2; ++frame) Screenshot();
    return {painted, Screenshot()};
  }

  /// The colour at a point of the card, in units from its centre.
  Color32 CardAt(const Bitmap& shot, Vec2 units) {
    const Vec2 point = card.Transform().LocalToWorld().Apply(card.Transform().LocalRect().Center() + units);
    return shot.At(static_cast<int>(point.x), shot.Height() - 1 - static_cast<int>(point.y));
  }

  Renderer& renderer = Inject<Renderer>();
  Widget<Image> backdrop = AddBox(screen, "Backdrop", kBackdrop);
  Node window = AddNode(screen, "Window").Size(800, 400).Clipped(40);
  Node card = AddNode(window, "Card").Size(600, 300);
  Widget<Image> face =
      AddBox(card, "Face", kFace, 40, {.Offset = {0, -8}, .Blur = 24, .Tint = Color::Black().WithAlpha(0.3f)});
  Widget<Text> words = AddText(card, "Words", "A gift from the deep", {.Size = 48}, Color::White());
  Widget<CachedLayer> layer = card.Add<CachedLayer>();
  int triangles = 0;
  int paintedTriangles = 0;
};

TEST_F(CachedLayerTest, ShowsWhatPaintingShowsWhereverItComesToRest) {
  for (const Vec2& units : {Vec2(0, 0), Vec2(1, 0), Vec2(-131, 3), Vec2(351, -1), Vec2(0, 0)}) {
    MoveCard(units);
    const auto [painted, layered] = PaintedAndLayered();
    EXPECT_LE(LargestDifference(painted, layered), 2) << units.x;
    EXPECT_LT(triangles, paintedTriangles) << units.x;
  }
}

TEST_F(CachedLayerTest, MovesByWholePixelsWithoutBeingPaintedAgainAndStaysInItsWindow) {
  PaintedAndLayered();
  const int resting = triangles;
  for (float x = 0; x > -400; x -= 37.3f) {
    MoveCard({x, 0});
    const Bitmap shot = Screenshot();
    EXPECT_EQ(triangles, resting) << x;
    EXPECT_THAT(CardAt(shot, {0, -100}), Shows(kFace)) << x;
    // Once the card reaches past the window's left edge, the edge cuts it.
    if (x < -150) EXPECT_THAT(CardAt(shot, {-350 - x / 2, 0}), Shows(kBackdrop)) << x;
  }
}

TEST_F(CachedLayerTest, WhatChangesWithinShowsAtOnceWhileItRestsOrMoves) {
  PaintedAndLayered();
  for (const Vec2& units : {Vec2(0, 0), Vec2(-75, 0)}) {
    const Color tint = units.x == 0 ? kRed : kBlue;
    face->SetColor(tint);
    MoveCard(units);
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(CardAt(Screenshot(), {0, -100}), Shows(tint));
  }
  words->SetText("A gift from the sea");
  Step();
  const auto [painted, layered] = PaintedAndLayered();
  EXPECT_LE(LargestDifference(painted, layered), 2);
}

TEST_F(CachedLayerTest, AFadeOrAMaskWithinIsPaintedAsItIs) {
  const std::function<void()> changes[] = {
      [&] { card.Faded(0.5f); },
      [&] { words.Clipped(); },
  };
  for (const auto& change : changes) {
    change();
    Step();
    const auto [painted, layered] = PaintedAndLayered();
    EXPECT_EQ(LargestDifference(painted, layered), 0);
    EXPECT_EQ(triangles, paintedTriangles);
  }
}

}  // namespace
}  // namespace Kavento
