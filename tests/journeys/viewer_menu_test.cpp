/*
 * Plays with what surrounds an open picture: the first colour hint, the zoom controls, the toasts,
 * the salute and the ways out. Remote values are set before OpenFox, and settings that need a
 * running game are changed between LaunchToMainScene and OpenFox, so the picture opens with them.
 * The tests act through taps, the wheel and signals, then read the outcome from the camera's zoom,
 * the easel's selection and fills, and what is in sight.
 */
#include "coloring_ui/hints/back_preview.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_graphic.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/game/viewer_test.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::Scenes;

class ViewerMenuJourney : public ViewerTest {
 protected:
  // Counts the particles alive at this moment, so it has to be polled: zero can mean not yet as
  // well as never. Callers need an open picture, since the first match is taken unchecked.
  static int ConfettiInTheAir() {
    return Target("Salute/Confetti").Matches().at(0)->GetComponent<ParticleGraphic>()->Effect.Count();
  }
};

TEST_F(ViewerMenuJourney, ANewPlayerIsLedToTheFirstFillWhateverThePromoBadgeDoes) {
  // A delay this short runs out during the waits below, which add up to 6.7, so only the hint can
  // be keeping the badge away.
  SetRemote(RemoteConfigs::badge_start_delay, "1");
  RunState::TutorShowed = false;
  OpenFox();
  player.Wait(1.7);
  player.Screenshot("first-color-hint");
  EXPECT_TRUE(player.Sees("FirstColorHint/Bubble"));
  EXPECT_FALSE(player.Sees("TopBar/Music"));
  player.Wait(5);
  EXPECT_FALSE(player.Sees("PromoBadge/Offer"));

  const Vec2 middle = Vec2(Display::Size()) / 2.0f;
  // The first tap only flies the camera in, to a zoom of 0.3, and fills nothing. The flight ends
  // with the polygon in the middle, so the second tap on the same point fills it.
  player.TapAt(middle);
  player.Wait(3);
  EXPECT_NEAR(view->ZoomCoef(), 0.3f, 0.01f);
  EXPECT_THAT(easel.Filled(), testing::IsEmpty());
  player.Screenshot("first-color-hint-zoomed");
  player.TapAt(middle);
  player.WaitUntilGone("FirstColorHint/Bubble");
  player.WaitFor("TopBar/Music");
  EXPECT_THAT(easel.Filled(), testing::SizeIs(1));
  EXPECT_TRUE(RunState::TutorShowed);
}

TEST_F(ViewerMenuJourney, TheFirstColourHintFliesToAPolygonThatCanBeFilledNow) {
  RunState::TutorShowed = false;
  OpenFox();
  player.WaitFor("FirstColorHint/Bubble");
  // As if the colour's first polygon lay outside the chosen area.
  LayerSymbolItem& first = easel.ColorNumbered(1);
  first.GetImageItems().front()->SetCanShow(false);
  const LayerImageItem& shown = *Easel::Unfilled(first).front();
  player.TapAt(Vec2(Display::Size()) / 2.0f);
  player.Wait(3);
  // The camera must end on the polygon's centre; that is what lets a second tap in the middle of
  // the screen hit it.
  EXPECT_LT(glm::distance(view->Position(), shown.GetCenter()), 0.01f);
}

// Its first way out is the whole overview, which shows no numbers; once the player has zoomed by hand, it leads back to
// the fitted picture.
TEST_F(ViewerMenuJourney, TheZoomButtonLeadsOutToTheOverviewFirstAndToTheFitOnceThePlayerHasZoomed) {
  OpenFox();
  player.Settle();
  // The size at which the picture opened. A smaller orthographic size means closer, so "less than
  // half the fit" below means zoomed in.
  const float fit = view->OrthoSize();
  const auto press = [&] {
    player.Tap("TopBar/Zoom");
    player.Settle();
    return view->OrthoSize();
  };
  EXPECT_LT(press(), fit / 2);
  // The y of the zoom range is its upper end, the farthest the camera goes.
  EXPECT_FLOAT_EQ(press(), view->CameraMinMaxOrthoZoom().y);
  player.Screenshot("zoom-out-first-press");
  EXPECT_LT(press(), fit / 2);
  // One notch by hand is the only difference from the press that led to the overview; the next
  // press has to end at the fit instead.
  player.Wheel(Vec2(Display::Size()) / 2.0f, 1);
  player.Settle();
  EXPECT_FLOAT_EQ(press(), fit);
  player.Screenshot("zoom-out-to-the-fit");
}

TEST_F(ViewerMenuJourney, TheBackKeySavesAndShowsOneInterstitialOnTheWayOut) {
  SetRemote(RemoteConfigs::inter_start_time, "0");
  OpenFox();
  // One filled polygon gives the picture some progress, which the last line finds saved.
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
  player.Back();
  // A second request to leave while the first is under way. It must not add another ad: a single
  // Continue has to be enough to reach the project list.
  signals->Fire<GoToMainMenuSignal>();
  player.WaitFor("AdCard/Continue");
  EXPECT_TRUE(IsInScene(Scenes::Viewer));
  player.Tap("AdCard/Continue");
  WaitForScene(Scenes::ProjectList);
  EXPECT_TRUE(state->IsImageInprogress(Pictures::kFox));
}

TEST_F(ViewerMenuJourney, AToastOverAViewedPictureLeadsToTheMainMenu) {
  easel.Open(Pictures::kHeart, GameEnums::ImageColoringMode::GenerateScreen);
  EXPECT_FALSE(player.Sees("Palette/Sheet"));
  signals->Fire<GoToMainMenuSignal>();
  WaitForScene(Scenes::ProjectList);
}

TEST_F(ViewerMenuJourney, AnInterstitialInMidPictureBlocksTheScreenAndGivesItBack) {
  OpenFox();
  UIViewerMenu& menu = Inject<UIViewerMenu>();
  menu.BlockInput();
  EXPECT_FALSE(player.CanTap(Swatch(2)));
  menu.HideSymbolsPanel();
  player.Wait(1);
  // y grows upwards, so a swatch with a smaller y than the ad banner has gone down below it. The
  // swatch is measured through its item, not as something the player sees.
  EXPECT_LT(ItemOf(2).Transform().Position().y, player.CenterOf("AdsBanner").y);
  menu.ShowSymbolsPanel();
  // No separate call lifts the block: after ShowSymbolsPanel the swatch has to take taps again.
  player.Tap(Swatch(2));
  EXPECT_EQ(easel.Selected(), &easel.ColorNumbered(2));
}

TEST_F(ViewerMenuJourney, TheOneHandPanelStepsThroughTheConfiguredZooms) {
  LaunchToMainScene();
  state->Settings()->OneHandControl = true;
  // Four keys, four zoom levels. The presses go in through 0.5 and 0.25 to 0.15, then out through
  // 0.25 and 0.5 to 1.
  config->CameraOrthoZoomStepCurve = Curve({{0.15f}, {0.25f}, {0.5f}, {1}});
  OpenFox();
  const std::pair<const char*, float> presses[] = {{"ZoomIn", 0.5f},   {"ZoomIn", 0.25f}, {"ZoomIn", 0.15f},
                                                   {"ZoomOut", 0.25f}, {"ZoomOut", 0.5f}, {"ZoomOut", 1.0f}};
  for (const auto& [button, zoom] : presses) {
    player.Tap(button);
    player.Wait(3);
    EXPECT_NEAR(view->ZoomCoef(), zoom, 0.001f) << button;
  }
  player.Tap("ZoomIn");
  player.Wait(3);
  player.Screenshot("one-hand-zoom");

  const auto heightAboveStrip = [&] {
    // Divided by the canvas scale, because resizing the window may change that scale; the distance
    // is compared in canvas units.
    return (player.CenterOf("OneHandZoom").y - player.CenterOf("StripPlace").y) / Canvas::ScaleFactor();
  };
  const float height = heightAboveStrip();
  SetWindowSize({1200, 700});
  player.Wait(0.5);
  EXPECT_NEAR(heightAboveStrip(), height, 1);
  player.Screenshot("one-hand-zoom-resized");
  signals->Fire<HideVieverButtonsSignal>();
  player.WaitUntilGone("OneHandZoom");
  player.WaitUntilGone("TopBar");
}

TEST_F(ViewerMenuJourney, TheSaluteThrowsConfettiUntilItIsSkipped) {
  OpenFox();
  const Object listener;
  bool isOver = false;
  // The lambda writes to a local by reference, so `isOver` has to live for as long as the signal
  // can still fire.
  signals->Subscribe<SalutAnimFinishedSignal>(&listener, [&] { isOver = true; });
  easel.FillToTheEnd();
  player.WaitUntil("the salute starts", [] { return ConfettiInTheAir() > 0; });
  player.Wait(0.7);
  player.Screenshot("salute");
  // At 0.7 into the salute the palette has already gone but the finishing signal has not fired, so
  // the skip really cuts it short.
  EXPECT_FALSE(player.Sees("Palette/Sheet"));
  EXPECT_FALSE(isOver);
  player.Tap("Salute/Skip");
  Step(2);
  EXPECT_TRUE(isOver);
}

TEST_F(ViewerMenuJourney, WithPowerSavingTheSaluteEndsByItselfWithoutConfetti) {
  LaunchToMainScene();
  state->Settings()->SetGreenMode(true);
  OpenFox();
  const Object listener;
  bool isOver = false;
  signals->Subscribe<SalutAnimFinishedSignal>(&listener, [&] { isOver = true; });
  easel.FillToTheEnd();
  // Confetti ends the wait as well, so if any appears the test fails at once on `isOver` and does
  // not run into the time limit.
  player.WaitUntil("the salute ends", [&] { return isOver || ConfettiInTheAir() > 0; });
  EXPECT_TRUE(isOver);
}

TEST_F(ViewerMenuJourney, WithoutAutomaticSelectionAToastAsksForAColourAndAnotherTeachesTheLongTap) {
  // Without automatic selection the picture opens with no colour chosen, the state in which the
  // toast asks for one.
  SetRemote(RemoteConfigs::auto_select_next_symbol, "0");
  OpenFox();
  player.WaitFor(Target::Containing("Pick a colour"));
  // With no colour chosen the hint has nothing to act on: the count reads 3 afterwards and the
  // toast stays.
  player.Tap("Palette/Hint");
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Hint/Count"), "3");
  EXPECT_TRUE(player.Sees("PaletteToast/Bubble"));

  player.Tap(Swatch(1));
  player.WaitUntilGone("PaletteToast/Bubble");
  player.Tap(Swatch(2));
  player.Wait(1);
  player.Screenshot("long-tap-toast");
  player.Tap("LongTapToast/Close");
  player.WaitUntilGone("LongTapToast/Card", 1);
}

// A second colour chosen while the colour toast fades out asks it to go again: that asks nothing of the wand's toast.
TEST_F(ViewerMenuJourney, AColourChosenWhileTheColourToastLeavesLeavesTheWandsToastAlone) {
  SetRemote(RemoteConfigs::auto_select_next_symbol, "0");
  OpenFox();
  player.WaitFor(Target::Containing("Pick a colour"));
  player.Wait(0.5);
  // Looked up before the first tap, so that the second can follow at once, while the toast is
  // still fading; the assertions below confirm that overlap.
  const Vec2 second = player.CenterOf(Swatch(2));
  player.Tap(Swatch(1));
  player.TapAt(second);
  ASSERT_EQ(easel.Selected(), &easel.ColorNumbered(2));
  ASSERT_TRUE(player.Sees(Target::Containing("Pick a colour")));
  player.WaitUntilGone("PaletteToast/Bubble");
  player.Tap("Palette/Wand");
  player.WaitFor(Target::Containing("fill all of its colour"));
  // Time for a late request to hide the colour toast to take effect; it would take the wand's
  // toast away if it were applied to it.
  player.Wait(2);
  EXPECT_TRUE(player.Sees(Target::Containing("fill all of its colour")));
}

// The wand chosen while the colour toast fades out brings its own toast back, which the colour's request leaves alone.
TEST_F(ViewerMenuJourney, TheWandsToastAskedForWhileTheColourToastLeavesStays) {
  SetRemote(RemoteConfigs::auto_select_next_symbol, "0");
  OpenFox();
  player.WaitFor(Target::Containing("Pick a colour"));
  player.Wait(0.5);
  const Vec2 wand = player.CenterOf("Palette/Wand");
  player.Tap(Swatch(1));
  player.TapAt(wand);
  ASSERT_TRUE(player.Sees("PaletteToast/Bubble")) << "the colour toast has gone before the wand was chosen";
  // Both toasts use the same bubble, so it is told by its text whose toast is showing.
  player.WaitFor(Target::Containing("fill all of its colour"));
  player.Wait(2);
  EXPECT_TRUE(player.Sees(Target::Containing("fill all of its colour")));
}

TEST_F(ViewerMenuJourney, TheBackPreviewShowsThePictureAsFinished) {
  OpenFox();
  BackPreview& preview = Inject<BackPreview>();
  preview.Init(easel.Picture().Model());
  // Polled, because the texture need not be there when Init returns.
  player.WaitUntil("the preview is there", [&] { return !!preview.Owner().GetComponent<RawImage>()->GetTexture(); });
}

TEST_F(ViewerMenuJourney, TheDevelopersButtonFinishesThePictureForGood) {
  KeepFinishUndisturbed(*this);
  LaunchToLibrary(*this);
  // Switched on before the picture opens, so that the viewer comes up with the debug button in it.
  DebugModeManager::SetDebug(true);
  OpenFox();
  player.Tap("Debug/Cheat");
  WaitForFinishScreen(*this);
  EXPECT_TRUE(state->IsImageInCompleted(Pictures::kFox));
}

}  // namespace
}  // namespace Kavento::Faceton
