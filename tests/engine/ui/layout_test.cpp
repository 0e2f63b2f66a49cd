/*
 * Layout is checked by building small trees of nodes under a canvas 1080 units wide and reading
 * back where each node ends up. PlaceOf runs a frame first, so changes made just before it are
 * laid out, and returns whole units from the top left. Other tests look at revision counters, at
 * the pixels of a screenshot or at links under a point. Pixels and units differ: at the starting
 * window size two units make one pixel.
 */
#include "engine/render/renderer.h"
#include "engine/ui/animator.h"
#include "engine/ui/ui_tweens.h"
#include "support/ui_test.h"

namespace Kavento {
namespace {

class LayoutTest : public UITest {
 protected:
  /// Left, top, width and height in units, from the top left of the canvas.
  Vec4 PlaceOf(Node node) {
    Step();
    // The world rectangle is taken back into canvas units, so the result does not depend on the
    // window's size. The y axis points up, hence the top is measured downwards from the canvas's
    // upper edge.
    const Rect rect = screen.Transform().LocalToWorld().Inverse().Apply(node.Transform().WorldRect());
    const Rect canvas = screen.Transform().LocalRect();
    return glm::round(Vec4(rect.min.x - canvas.min.x, canvas.max.y - rect.max.y, rect.Size()));
  }

  Widget<Text> Label(Node parent, std::string_view text) { return AddText(parent, "Label", text, {}, Color::Black()); }
};

TEST_F(LayoutTest, VerbsPlaceAnObjectInEitherOrder) {
  const auto node = [&] { return AddNode(screen, "Node"); };
  // Without any verb a node fills its parent, and one with only a size is centred: (1080 - 100) /
  // 2 = 490. An inset replaces a size set earlier, leaving 1080 - 1 - 3 = 1076. A shift counts
  // upwards, so 910 becomes 900.
  const std::pair<Node, Vec4> cases[] = {
      {node(), {0, 0, 1080, 1920}},
      {node().Size(100, 50), {490, 935, 100, 50}},
      {node().Height(120).Top(40).Sides(30), {30, 40, 1020, 120}},
      {node().Top(40).Height(120), {0, 40, 1080, 120}},
      {node().Right(20).Size(100).Bottom(10).Pivot(), {960, 1810, 100, 100}},
      {node().Size(10).Inset({1, 2, 3, 4}), {1, 2, 1076, 1914}},
      {node().Size(100).Left().Shift(5, 10), {5, 900, 100, 100}},
  };
  for (const auto& [placed, expected] : cases) EXPECT_EQ(PlaceOf(placed), expected) << placed.Owner().SiblingIndex();
}

TEST_F(LayoutTest, ARowSharesWhatSizedChildrenLeaveAndMirrors) {
  // The padding is left, top, right, bottom. Of 1080 units, 60 go to padding, 100 to the icon and
  // 20 to two gaps, and the remaining 900 are shared one to two as 300 and 600. The hidden and the
  // floating child take neither room nor a gap.
  Node row = AddRow(screen, "Row", {.Spacing = 10, .Padding = {40, 5, 20, 15}}).Height(120).Top();
  const Node icon = AddNode(row, "Icon").Size(100, 60);
  AddNode(row, "Hidden").Size(500).Hidden();
  const Node badge = AddNode(row, "Badge").Floating().Size(20).Top().Right();
  const Node narrow = AddSpacer(row);
  const Node wide = AddNode(row, "Wide").Flex(2);
  EXPECT_EQ(PlaceOf(icon), Vec4(40, 25, 100, 60));
  EXPECT_EQ(PlaceOf(narrow), Vec4(150, 5, 300, 100));
  EXPECT_EQ(PlaceOf(wide), Vec4(460, 5, 600, 100));
  EXPECT_EQ(PlaceOf(badge), Vec4(1060, 0, 20, 20));

  icon.Transform().SetSizeDelta({400, 60});
  EXPECT_EQ(PlaceOf(wide), Vec4(660, 5, 400, 100));

  // The direction is read when Mirrored is called, so the flag can be reset before anything is
  // measured; left on, it would reach later tests. The left padding now lies on the right, which
  // puts the icon at 1080 - 40 - 400 = 640.
  ReadingDirection::RightToLeft = true;
  row.Mirrored();
  const Node inner = AddNode(Node(wide).Mirrored(), "Inner").Size(10).Left();
  const Node kept = AddNode(Node(narrow).NeverMirrored(), "Kept").Size(10).Left();
  ReadingDirection::RightToLeft = false;
  EXPECT_EQ(PlaceOf(icon).x, 640);
  // The wide node now spans 20 to 420, and its child's left has become its right: 420 - 10. The
  // narrow one starts at 430 and keeps its left.
  EXPECT_EQ(PlaceOf(inner).x, 410);
  EXPECT_EQ(PlaceOf(kept).x, 430);
}

TEST_F(LayoutTest, AMoveIsDrawnWithoutLayingOutAgainButAResizeIsLaidOut) {
  Node row = AddRow(screen, "Row", {.Spacing = 10}).Height(120).Top();
  const Node first = AddNode(row, "First").Size(100, 60);
  const Node second = AddNode(row, "Second").Size(100, 60);
  EXPECT_EQ(PlaceOf(second).x, 110);
  World& world = World::Current();

  // Both counters are read after a frame has settled the layout, so whatever they gain comes from
  // the changes below.
  const uint64_t drawn = world.Revision();
  const uint64_t laidOut = world.LayoutRevision();
  row.Transform().SetAnchoredPosition(row.Transform().AnchoredPosition() + Vec2(0, -50));
  first.Transform().SetLocalScale(Vec2(2));
  Step();
  EXPECT_GT(world.Revision(), drawn);
  EXPECT_EQ(world.LayoutRevision(), laidOut);
  EXPECT_EQ(PlaceOf(second).x, 110);

  first.Transform().SetSizeDelta({300, 60});
  // The layout counter rises as soon as the size is set, before any frame runs.
  EXPECT_GT(world.LayoutRevision(), laidOut);
  EXPECT_EQ(PlaceOf(second).x, 310);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedText) {
  const Node panel = AddColumn(screen, "Panel", {.Spacing = 20, .Padding = 50}).Width(500).FitHeight().Top();
  const Widget<Text> label = Label(AddRow(panel, "Row"), "Short");
  const Node button = AddNode(panel, "Button").Height(100);
  const float oneLine = PlaceOf(label).w;
  // Two paddings of 50, the spacing of 20 and the button's 100 make 220 beside the text.
  EXPECT_EQ(PlaceOf(panel).w, oneLine + 220);

  label->SetText("A text that is much too long for one line of this panel");
  const Vec4 wrapped = PlaceOf(label);
  EXPECT_EQ(wrapped.z, 400);
  EXPECT_GT(wrapped.w, 1.9f * oneLine);
  // The panel is centred, so it starts at 290 and its content at 340. The button follows the top
  // padding, the text and the spacing.
  EXPECT_EQ(PlaceOf(button), Vec4(340, wrapped.w + 70, 400, 100));
}

TEST_F(LayoutTest, AGridFillsRowsAndLeavesItsCellsAloneOnceDisabled) {
  const Node grid =
      AddNode(screen, "Grid").Grid({.CellSize = {484, 300}, .Spacing = {32, 20}, .Padding = 40}).FitHeight().Top();
  std::vector<Node> cells;
  for (int cell = 0; cell < 5; ++cell) cells.push_back(AddNode(grid, "Cell"));
  // Gives the grid its height without a frame. Two columns fill the width exactly, 2 * 484 + 32 +
  // 80 = 1080, so five cells need three rows: 3 * 300 + 2 * 20 + 80 = 1020.
  RebuildLayout(grid.Owner());
  EXPECT_EQ(grid.Transform().Size().y, 1020);
  EXPECT_EQ(PlaceOf(cells[3]), Vec4(556, 360, 484, 300));

  grid.Part<LayoutGroup>()->SetEnabled(false);
  cells[0].Hidden();
  grid.Transform().SetSizeDelta({0, 5000});
  EXPECT_EQ(PlaceOf(cells[3]), Vec4(556, 360, 484, 300));
  grid.Part<LayoutGroup>()->SetEnabled(true);
  // With the first cell hidden, the fourth moves up to third place and starts the second row.
  EXPECT_EQ(PlaceOf(cells[3]), Vec4(40, 360, 484, 300));
}

TEST_F(LayoutTest, TheCanvasGainsHeightOnTallScreensAndMarginsOnWideOnes) {
  Window& window = Inject<Renderer>().GetWindow();
  window.Resize({540, 1200});
  EXPECT_EQ(PlaceOf(screen), Vec4(0, 0, 1080, 2400));
  window.Resize({1000, 480});
  EXPECT_EQ(PlaceOf(screen), Vec4(0, 0, 1080, 1920));
  // The height decides here: 480 / 1920 is a quarter pixel a unit, so the canvas is 270 pixels
  // wide with (1000 - 270) / 2 = 365 on either side.
  EXPECT_EQ(screen.Transform().WorldRect(), (Rect{{365, 0}, {635, 480}}));
}

TEST_F(LayoutTest, ALinkIsFoundWhereItShowsInEitherDirection) {
  const Widget<Text> label = Label(screen, "<link=terms>Terms</link>").Height(50);
  EXPECT_NE(label->LinkAt({20, 480}), nullptr);
  EXPECT_EQ(label->LinkAt({520, 480}), nullptr);
  screen.Transform().SetRightToLeft(true);
  EXPECT_EQ(label->LinkAt({20, 480}), nullptr);
  EXPECT_NE(label->LinkAt({520, 480}), nullptr);
}

TEST_F(LayoutTest, DrawsBackToFrontThroughMasksAndGroups) {
  // Added first, yet drawn last, because the order of its canvas outranks the order of siblings.
  AddCanvas(screen, "Above", 1).Size(100).Add<Image>()->SetColor(Color::Hex(0x00FF00));
  AddBox(screen, "Backdrop", Color::Black());
  AddBox(AddNode(screen, "Window").Size(400).Clipped(100).Faded(0.5f), "Wide", Color::Hex(0xFF0000)).Size(800);
  Step();
  const Bitmap picture = Inject<Renderer>().Screenshot();
  EXPECT_EQ(picture.At(270, 480).g, 255);
  // The window covers x from 170 to 370, and red at half strength over black gives 128. The point
  // at 380 lies outside it, and the last one falls in its rounded corner.
  EXPECT_NEAR(picture.At(360, 480).r, 128, 2);
  EXPECT_EQ(picture.At(380, 480).r, 0);
  EXPECT_EQ(picture.At(366, 576).r, 0);
}

TEST_F(LayoutTest, AnAnimatorPlaysOneStateAtATimeAndOnlyWhileItRuns) {
  const Widget<Graphic> hand = AddHitArea(screen, "Hand").Hidden();
  const Widget<Animator> animator = hand.Add<Animator>();
  animator->AddState("step", 1, [hand] { return TweenFade(*hand, 0, 1).SetEase(Ease::Linear); });
  animator->AddState("pop", [hand] { return TweenScale(hand.Transform(), 2, 0.1f); });

  animator->SetInteger("step", 1);
  // Nothing plays while the object is inactive, so the alpha is untouched and the fade later
  // starts from its beginning.
  RunFor(1);
  EXPECT_EQ(hand->Alpha(), 1);
  hand.Owner().SetActive(true);
  RunFor(0.5);
  animator->SetTrigger("pop");
  RunFor(1);
  // The second state stopped the fade halfway, after 0.5 of its 1 second.
  EXPECT_NEAR(hand->Alpha(), 0.5f, 0.05f);
  EXPECT_EQ(hand.Transform().LocalScale().x, 2);
}

}  // namespace
}  // namespace Kavento
