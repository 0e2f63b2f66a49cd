/*
 * Opens pictures and checks the strip of colour swatches: selection, rings, ticks, scrolling, and
 * the Arabic and tablet layouts. `player` acts on the screen as a person would, while `easel`
 * fills the picture directly, and the tests then read the widgets back. Much of what they read is
 * animated, so the place of a wait is part of a check: some values are read before it on purpose.
 */
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "support/game/menu_steps.h"
#include "support/game/viewer_test.h"

namespace Kavento::Faceton {
namespace {

class PaletteJourney : public ViewerTest {
 protected:
  // A share from 0 to 1: a ring reads 1 once its colour is full, and 2 fills among 40 items would
  // read 0.05.
  static float RingOf(int number) { return ItemOf(number).Owner().GetComponentInChildren<Slider>(true)->Value(); }
  static float WidthOf(int number) { return ItemOf(number).Owner().Find("Container/Body")->Transform().Size().x; }

  // Looks only along the strip, and against the phone's width, so it holds only for tests that
  // keep the phone's window. A swatch that just touches an edge still counts as in view.
  bool IsWhollyInView(int number) const {
    const Rect item = ItemOf(number).Transform().WorldRect();
    return item.min.x >= 0 && item.max.x <= kPhone.x;
  }
};

TEST_F(PaletteJourney, ATapSelectsAColourWhoseRingThenFollowsItsFills) {
  OpenFox();
  EXPECT_TRUE(ItemOf(1).IsActive());
  player.Tap(Swatch(3));
  player.Wait(1);
  LayerSymbolItem& third = easel.ColorNumbered(3);
  EXPECT_EQ(easel.Selected(), &third);
  EXPECT_TRUE(HasPlayed("SelectItem"));
  EXPECT_EQ(WidthOf(3), 136);
  EXPECT_EQ(WidthOf(1), 120);
  EXPECT_TRUE(player.Sees(Target("Ring").In(Swatch(3))));
  EXPECT_EQ(player.FindAll("Color/Ring").size(), 1u);

  // The unfilled items are asked for anew at each turn, so the second fill gets another item than
  // the first.
  for (int i = 0; i < 2; ++i) easel.Fill(*Easel::Unfilled(third).front());
  const float share = 2.0f / static_cast<float>(third.ItemsCount());
  // Read before any time passes: the ring must lag behind the fills here, and reach their share
  // only after the wait.
  EXPECT_LT(RingOf(3), share);
  player.Wait(1);
  EXPECT_FLOAT_EQ(RingOf(3), share);
  player.Screenshot("palette");
}

TEST_F(PaletteJourney, AFinishedColourTicksAndLeavesAndTheNextComesIntoView) {
  OpenFox();
  const int last = easel.Picture().ColorCount();
  player.ScrollTo(Swatch(last));
  player.Tap(Swatch(last));
  player.Wait(1);
  EXPECT_TRUE(IsWhollyInView(last));
  EXPECT_FALSE(IsWhollyInView(1));

  easel.FillColor(easel.ColorNumbered(last));
  player.WaitUntil("the tick is there", [&] { return ItemOf(last).Owner().Find("Container/Body/Tick")->ActiveSelf(); });
  player.Wait(3);
  EXPECT_FALSE(ItemOf(last).Owner().ActiveSelf());
  // IsEmpty() gives a number, the colours still left: of 12 with one finished, 11.
  EXPECT_EQ(Inject<UISymbolsPanel>().IsEmpty(), last - 1);
  EXPECT_EQ(easel.Selected(), &easel.ColorNumbered(1));
  EXPECT_TRUE(IsWhollyInView(1));
  EXPECT_GT(player.WaitFor("TopBar/Bar").GetComponent<Slider>()->Value(), 0);

  easel.FillColor(easel.ColorNumbered(1));
  // Shorter than the wait above, to catch the tick before the swatch has left.
  player.Wait(0.8);
  player.Screenshot("palette-tick");
}

TEST_F(PaletteJourney, AContinuedPictureLacksItsFinishedColoursAndKeepsItsRings) {
  OpenFox();
  easel.FillAllBut(150);
  // The first unfinished colour, given that colours are filled in the order of their numbers: of
  // 20 with 15 left, 20 - 15 + 1 = 6. At least one must be finished, as the swatch before it is
  // checked below.
  const int started = static_cast<int>(easel.Picture().ColorCount() - Inject<UISymbolsPanel>().IsEmpty()) + 1;
  const float share = easel.ColorNumbered(started).Progress();
  player.Tap("TopBar/Back");
  WaitForLibrary(*this);

  easel.Open(Pictures::kFox);
  EXPECT_FALSE(ItemOf(started - 1).Owner().ActiveSelf());
  EXPECT_TRUE(ItemOf(started).IsActive());
  EXPECT_FLOAT_EQ(RingOf(started), share);
  player.Wait(10);
  player.Screenshot("palette-continued");
  EXPECT_NEAR(player.WaitFor("TopBar/Bar").GetComponent<Slider>()->Value(), 0.5f, 0.15f);
  EXPECT_LE(Inject<Renderer>().Stats().DrawCalls, 24);
  // The revision must stand still for two seconds, so an animation that never ends fails here.
  const auto revision = World::Current().Revision();
  player.Wait(2);
  EXPECT_EQ(World::Current().Revision(), revision) << "something moves while the player rests";
}

TEST_F(PaletteJourney, PowerSavingMovesTheRingAndTheBarAtOnce) {
  LaunchToMainScene();
  state->Settings()->SetGreenMode(true);
  OpenFox();
  easel.FillColor(easel.ColorNumbered(1));
  // Looked up on the spot, since waiting for the bar could let frames pass and hide an animation.
  // The same slider read a second later must not have moved on.
  const Slider& bar = *Target("TopBar/Bar").Matches().at(0)->GetComponent<Slider>();
  const float progress = bar.Value();
  EXPECT_EQ(RingOf(1), 1);
  EXPECT_GT(progress, 0);
  player.Wait(1);
  EXPECT_EQ(bar.Value(), progress);
}

// The wheel scrolls the list under the pointer: over the strip it would otherwise also zoom the picture.
TEST_F(PaletteJourney, TheWheelOverTheStripScrollsItAndLeavesThePictureAlone) {
  OpenFox();
  // Lets the opening's own movement end, or it could pass for the wheel's scrolling.
  player.Settle();
  const ScrollRect& strip = *Inject<UISymbolsPanel>().Owner().GetComponentInChildren<ScrollRect>();
  const float zoom = view->ZoomCoef();
  const float position = strip.HorizontalNormalizedPosition();
  player.Wheel(player.CenterOf(Swatch(2)), -2);
  player.Settle();
  EXPECT_NE(strip.HorizontalNormalizedPosition(), position);
  EXPECT_EQ(view->ZoomCoef(), zoom);
}

TEST_F(PaletteJourney, InArabicTheStripRunsAndScrollsFromTheRight) {
  SetLanguage("ar");
  OpenFox();
  EXPECT_GT(player.CenterOf("Palette/Hint").x, player.CenterOf(Swatch(1)).x);
  EXPECT_GT(player.CenterOf("TopBar/Back").x, player.CenterOf("TopBar/Music").x);
  // Nothing taps swatch 12: the fill alone has to bring it into view.
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(12)).front());
  player.Wait(1);
  EXPECT_TRUE(IsWhollyInView(12));

  player.ScrollTo("Palette/Wand");
  player.Tap("Palette/Wand");
  player.WaitFor("PaletteToast/Bubble");
  player.Wait(1);
  player.Screenshot("palette-arabic");
  player.Tap("Hint/Add");
  player.Settle();
  player.Screenshot("add-booster-arabic");
}

TEST_F(PaletteJourney, OnATabletTheBarsSpanTheWindow) {
  SetWindowSize(kTablet);
  OpenFox();
  easel.FillAllBut(150);
  EXPECT_FLOAT_EQ(player.WaitFor("Palette/Sheet").Transform().WorldRect().Width(), kTablet.x);
  player.Wait(3);
  player.Screenshot("palette-tablet");
  player.Tap("Hint/Add");
  player.Settle();
  player.Screenshot("add-booster-tablet");
}

}  // namespace
}  // namespace Kavento::Faceton
