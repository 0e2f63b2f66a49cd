/*
 * Puts the theme's widgets together into a sample page and a sample dialog and checks them in both
 * reading directions. The builders only add nodes under the parent they are given; the tests then
 * find the pieces by node name, so the names are part of what the checks rely on. Screenshots
 * record the look, while assertions cover order, tapping, text, the switch's movement and the
 * pressed state of a button.
 */
#include "engine/render/renderer.h"
#include "support/ui_test.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using namespace Theme;

// Returns the row so that the caller can put a button or a count after the texts, or reach the
// Texts column by name to add a line under the title.
Node AddGoal(Node list, Color color, std::string icon, std::string_view title) {
  const Node row = Card(list, "Goal").Height(196).Row({.Spacing = 28, .Padding = {32, 0}});
  Gem(row, "Gem", color, std::move(icon));
  // Flex gives the column the spare width, which pushes whatever the caller adds later to the far
  // end of the row.
  Label(AddColumn(row, "Texts", {.Spacing = 14, .Along = Align::Center}).Flex(), "Title", kRow, title);
  return row;
}

void AddChips(Node parent) {
  const Widget<ScrollRect> chips =
      ScrollList(parent, "Chips", {.Spacing = 16, .Padding = {kMargin, 0}}, kHorizontal).Height(kMinTapSize);
  // Each word is both the node's name and its text, which is why the paths below can look up
  // Content/New and Content/Bonus.
  for (const char* name : {"New", "Popular", "Bonus", "Animals", "Nature", "Places"}) Chip(chips->Content, name, name);
  ShowChipSelected(chips.Part<Button>("Content/New"), true);
  Dot(chips.Part<Button>("Content/Bonus"), "Dot").Floating().Top(12).Right(16);
}

void AddSmallPieces(Node list) {
  const Node row = Card(list, "Pieces").Height(176).Row({.Spacing = 24, .Padding = {32, 0}});
  TextBadge(row, "New", kAlert, "NEW");
  IconBadge(row, "Hot", kHot, "fire");
  IconBadge(row, "Done", kDone, "check-lg");
  IconBadge(row, "Locked", kRewardGradient, "lock-fill", kInk);
  const Widget<Slider> ring = Ring(row, "Ring", 9).Size(96);
  ring->SetValue(0.7f);
  Label(ring, "Day", kBody.With(FontWeight::ExtraBold).Center(), "11");
  AddSpacer(row);
  // One switch is turned on and the other left as built, so the picture can show the two side by
  // side.
  Switch(row, "Sounds")->SetIsOn(true);
  Switch(row, "Music");
}

void BuildSamplePage(Node screen) {
  const Node page = Page(screen, "Page").Column({.Padding = {0, 24, 0, 0}}).Mirrored();
  const Node header = AddRow(page, "Header", {.Spacing = 20, .Padding = {kMargin, 0}}).Height(kHeaderHeight);
  // The logo is first in the header and Settings last. The direction check compares these two on
  // screen, so their order matters.
  LogoGem(header);
  Label(header, "Title", kTitle, "Faceton").Flex();
  RoundButton(header, "Back", "chevron-left");
  RoundButton(header, "Settings", "gear");
  AddChips(page);

  const Node list = ScrollList(page, "List", {.Spacing = 20, .Padding = {kMargin, 12}})->Content;
  Label(list, "Section", kSection, "Beginner");
  RewardButton(AddGoal(list, kGemGold, "image-fill", "Colour 5 pictures"), "Claim", "Claim").Height(100);
  Label(AddGoal(list, kGemGreen, "calendar-check-fill", "Play 3 days in a row").Part<LayoutGroup>("Texts"), "Date",
        kCaption, "12 June 2026");
  // Arabic with a number and a Latin word puts both writing directions into one line.
  AddGoal(list, kGemRose, "lightbulb-fill", "لوّن 20 صورة في Faceton");
  const Node sharing = AddGoal(list, kGemGrey, "share-fill", "Share 3 pictures");
  // The 1.0f matters: 1 / 3 in integers would be 0 and leave the bar empty.
  ProgressBar(sharing.Part<LayoutGroup>("Texts"), "Progress")->SetValue(1.0f / 3);
  Label(sharing, "Count", kCaption, "1 / 3");
  AddSmallPieces(list);
  TextField(list, "Search", "Picture key");

  const Node sheet = Sheet(page, "Sheet").FitHeight().Column({.Spacing = kGutter, .Padding = kMargin});
  const Node pair = AddRow(sheet, "Pair", {.Spacing = kGutter});
  TintButton(pair, "Restart", "Restart", "arrow-counterclockwise").Flex()->SetInteractable(false);
  TintButton(pair, "Share", "Share", "share-fill").Flex();
  PrimaryButton(sheet, "More", "More pictures", "grid-fill");
}

void BuildSampleDialog(Node screen) {
  // The dim box is built after the page under the same root and covers it. The test counts on that
  // when it expects that More can no longer be tapped.
  const Node panel = DialogPanel(AddBox(screen, "Dim", kDim), "Dialog");
  // The clip uses the box's own radius, so the rays and confetti inside are cut along the same
  // rounded corners.
  const Node illustration = AddBox(panel, "Illustration", kRewardTint, kCardRadius).Height(420).Clipped(kCardRadius);
  Rays(illustration);
  Gem(illustration, "Gem", kGemRose, "gift-fill").Size(300);
  Confetti(illustration)->Effect.Play();
  CloseButton(illustration).Top(20).Right(20);
  Label(panel, "Title", kTitle.Center(), "Daily reward");
  Label(panel, "Text", kBody.In(kSecondary).Center(), "A little help for today's picture");
  const Node row = AddBox(panel, "Hint", kPage, kCardRadius).Height(160).Row({.Spacing = 28, .Padding = {32, 0}});
  Gem(row, "Gem", kGemViolet, "magic").Size(120);
  Label(row, "Name", kRow, "Magic wand").Flex();
  Label(row, "Count", kTitle, "+1");
  PrimaryButton(panel, "Get", "Get");
  TextButton(panel, "Later", "Later");
}

using ThemeTest = UITest;

TEST_F(ThemeTest, ShowsEveryPieceInBothDirections) {
  for (const bool rightToLeft : {true, false}) {
    // The direction is set before anything is built. As false comes last in the loop, the test
    // ends with left to right.
    ReadingDirection::RightToLeft = rightToLeft;
    const Node root = AddNode(screen, "Sample");
    BuildSamplePage(root);
    player.Settle();
    player.Screenshot(rightToLeft ? "theme-mirrored" : "theme");
    // Settings must be left of the logo exactly when the direction is right to left, so one
    // comparison serves both passes.
    EXPECT_EQ(player.CenterOf("Settings").x < player.CenterOf("Logo").x, rightToLeft);
    // Places is the last chip and may start outside the row's view, so it is scrolled to before
    // the tap is tried.
    EXPECT_TRUE(player.CanTap(player.ScrollTo("Places")));

    BuildSampleDialog(root);
    // A short fixed wait takes the picture soon after the confetti has been started.
    player.Wait(0.15);
    player.Screenshot(rightToLeft ? "theme-dialog-mirrored" : "theme-dialog");
    EXPECT_FALSE(player.CanTap("More"));
    EXPECT_EQ(player.TextOf("Dialog/Hint"), "Magic wand +1");
    // The next pass builds nodes with the same names, so this copy has to be gone before they are
    // looked up.
    root.Owner().DestroyImmediate();
  }
}

TEST_F(ThemeTest, ASwitchTakesATapBesideItsTrackAndFollowsIt) {
  const Widget<Toggle> toggle = Switch(screen, "Switch");
  const float offX = player.CenterOf("Knob").x;
  player.TapAt(player.CenterOf("Switch") + Vec2(0, 28));
  player.Settle();
  EXPECT_TRUE(toggle->IsOn());
  // The travel is in canvas units and CenterOf gives screen points, which are half as large, hence
  // the division by 2.
  EXPECT_FLOAT_EQ(player.CenterOf("Knob").x, offX + kSwitchTravel / 2);
  EXPECT_EQ(toggle.Part<Image>()->GetColor(), kAccent);
}

TEST_F(ThemeTest, APressedButtonIsDrawnSmallerUntilItIsLetGo) {
  Page(screen, "Page");
  TintButton(screen, "Button").Width(1000);
  // The button is 1000 wide on a canvas of 1080, so its edge is 40 in, or 20 on screen. The pixel
  // at 25 lies just inside at rest and outside once the button has shrunk by more than 5 on that
  // side.
  const auto edge = [] { return Inject<Renderer>().Screenshot().At(25, 480); };
  const Vec2 middle = player.CenterOf("Button");
  const Color32 atRest = edge();
  player.Press(middle);
  player.Settle();
  EXPECT_NE(edge(), atRest);
  player.Release();
  player.Settle();
  EXPECT_EQ(edge(), atRest);
}

}  // namespace
}  // namespace Kavento::Faceton
