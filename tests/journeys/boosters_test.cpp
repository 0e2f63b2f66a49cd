/*
 * Follows the boosters of the palette as they are spent, run out and are topped up by videos. A
 * test sets the remote values and stored counts it needs, opens a picture, acts through taps, then
 * compares the stored number with the number shown and with the panel that offers more. Where
 * something must last or vanish between runs, the first half goes into InEarlierRun and the rest
 * checks what was kept.
 */
#include <set>

#include "ads/ads_manager.h"
#include "coloring/camera/camera_manager.h"
#include "coloring/format/picture_file.h"
#include "coloring/viewer/viewer_manager.h"
#include "coloring_ui/boosters/ui_magic_all_in_item.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "engine/ui/scroll_snap.h"
#include "shell/config/game_config.h"
#include "shell/signals/viewer_signals.h"
#include "support/game/viewer_test.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::SymbolItems;

class BoosterJourney : public ViewerTest {
 protected:
  void OpenFoxWith(SymbolItems kind, std::uint32_t count) {
    LaunchToMainScene();
    // Set between the launch and the opening, so the viewer comes up with this count already in
    // place.
    state->Boosters()[kind] = count;
    OpenFox();
  }

  std::uint32_t Stored(SymbolItems kind) { return state->Boosters().at(kind); }

  // Sees a video through to its reward: Continue earns it, while the Close tapped in the cancelled
  // case grants nothing. The wait comes first because a tap with no video ready would lead to the
  // panel's no-video page instead.
  void WatchVideo(const Target& button) {
    player.WaitUntil("a video is ready", AdsManager::IsRewardedReady);
    player.Tap(button);
    player.Tap("AdCard/Continue");
  }

  // Passed by address as the listener of the tests' subscriptions, so it has to last as long as
  // they do.
  Object listener;
};

TEST_F(BoosterJourney, TheHintAndTheWandDoTheirWorkAndStaySpentAfterARelaunch) {
  InEarlierRun([&] {
    // A new player's first-colour hint is showing: the hint ends it as a tap on it would, and the camera flies to the
    // first colour that is left.
    RunState::TutorShowed = false;
    OpenFox();
    // With colour 2 chosen, the hint has to change the target by itself to reach a polygon of
    // colour 1.
    player.Tap(Swatch(2));
    player.Tap("Palette/Hint");
    player.Wait(2);
    const LayerImageItem& found = *Easel::Unfilled(easel.ColorNumbered(1)).front();
    EXPECT_LT(glm::distance(view->Position(), found.GetCenter()), 0.01f);
    EXPECT_LE(view->ZoomCoef(), 0.3f);
    EXPECT_FALSE(player.Sees("FirstColorHint/Hand/Picture"));
    player.Tap(Swatch(1));
    player.TapAt(Easel::PointOf(found));
    player.Wait(0.5);
    EXPECT_TRUE(found.IsComplete());

    player.Tap("TopBar/Zoom");
    player.Tap("Palette/Wand");
    player.WaitFor(Target::Containing("fill all of its colour"));
    player.Wait(0.5);
    player.Screenshot("wand-selected");
    // One tap on a single polygon is enough: the wand fills all of colour 5, so its progress goes
    // straight to 1.
    easel.Tap(*Easel::Unfilled(easel.ColorNumbered(5)).front());
    player.WaitUntilGone("PaletteToast/Bubble");
    EXPECT_EQ(easel.ColorNumbered(5).Progress(), 1);
    EXPECT_EQ(easel.Selected()->ItemType, SymbolItems::MagicWand);
  });

  OpenFox();
  // Each booster was used once in the earlier run, and those uses must still be missing from the
  // counts here.
  EXPECT_EQ(player.TextOf("Hint/Count"), "2");
  EXPECT_EQ(player.TextOf("Wand/Count"), "2");
}

TEST_F(BoosterJourney, AHintFramesItsPolygonHoweverLargeItIs) {
  for (const int cells : {1, 5}) {
    // Both rounds open the same key, so each one writes its own file first and leaves the viewer
    // at the end.
    easel.AddDownloaded(WritePictureFile(GridPicture(cells, 2)));
    state->Boosters()[SymbolItems::Hint] = 3;
    easel.Open(Pictures::kDownloaded);
    player.Tap(Swatch(1));
    player.Tap("Palette/Hint");
    player.Wait(2);

    const LayerImageItem& found = *Easel::Unfilled(easel.ColorNumbered(1)).front();
    const Vec2 limits = view->CameraMinMaxOrthoZoom();
    // The expected view is twice the polygon's longer side, held within the camera's limits and
    // divided by the upper one to compare with ZoomCoef. With limits of 2 and 10, a scaled side of
    // 4 gives 8 / 10 = 0.8, while a side of 6 gives 12, which is cut to 10 and yields 1.
    const float size = std::max(found.GetSize().x, found.GetSize().y) * CameraManager::GetScaleCoef() * 2;
    const float framing = std::clamp(size, limits.x, limits.y) / limits.y;
    // Makes sure the case is a real one: a hint that always zoomed in close, to 0.3 or less as on
    // the fox, could not meet it.
    EXPECT_GT(framing, 0.6f) << cells;
    EXPECT_NEAR(view->ZoomCoef(), framing, 0.01f) << cells;
    EXPECT_EQ(easel.Selected(), &easel.ColorNumbered(1));
    easel.Leave();
  }
}

TEST_F(BoosterJourney, AtZeroAWatchedVideoGrantsAndASecondMultiplies) {
  SetRemote(RemoteConfigs::boosters_rewarded_count, "1-2");
  SetRemote(RemoteConfigs::booster_reward_modify_factor, "3");
  OpenFoxWith(SymbolItems::MagicWand, 1);
  std::vector<bool> windowReports;
  signals->Subscribe<OnWindowSignal>(&listener,
                                     [&](const OnWindowSignal& signal) { windowReports.push_back(signal.Status); });
  player.Tap("Palette/Wand");
  easel.Tap(*Easel::Unfilled(easel.ColorNumbered(5)).front());
  // The only wand went on colour 5, so at zero this tap opens the offer and colour 6 stays empty.
  easel.Tap(*Easel::Unfilled(easel.ColorNumbered(6)).front());
  player.WaitFor(Target::WithText("Get a magic wand"));
  EXPECT_TRUE(Inject<ViewerManager>().IsWindowOpen());
  EXPECT_EQ(easel.ColorNumbered(6).Progress(), 0);
  player.Settle();
  player.Screenshot("add-booster");

  WatchVideo("Offer/Watch");
  player.WaitFor("DoubleOffer");
  // The first reward is stored before the second offer is answered. With a factor of 3, the second
  // video then brings 2 to 2 * 3 = 6, so it adds 4.
  EXPECT_EQ(Stored(SymbolItems::MagicWand), 2u);
  player.Wait(0.8);
  player.Screenshot("add-booster-double");

  WatchVideo("DoubleOffer/Watch");
  player.Wait(2);
  EXPECT_EQ(Stored(SymbolItems::MagicWand), 6u);
  EXPECT_FALSE(player.Sees("AddBooster/Content"));
  EXPECT_THAT(windowReports, testing::ElementsAre(true, false, true, false)) << "each opening and closing once";
  EXPECT_FALSE(Inject<ViewerManager>().IsWindowOpen());
  // The wand is not tapped again: the same tap that was refused at zero now fills the colour.
  easel.Tap(*Easel::Unfilled(easel.ColorNumbered(6)).front());
  player.Wait(0.1);
  EXPECT_EQ(easel.ColorNumbered(6).Progress(), 1);
}

TEST_F(BoosterJourney, ACancelledVideoGrantsNothingAndTheBackKeyClosesOnlyThePanel) {
  OpenFoxWith(SymbolItems::Hint, 0);
  player.Tap("Palette/Hint");
  player.Tap("Offer/Watch");
  player.Tap("AdCard/Close");
  player.Wait(2);
  EXPECT_EQ(Stored(SymbolItems::Hint), 0u);
  EXPECT_FALSE(player.Sees("AddBooster/Content"));

  // Opens the panel a second way, without trying to spend a hint. That the palette can be tapped
  // after the back key shows that the key closed the panel and not the viewer.
  player.Tap("Hint/Add");
  player.WaitFor(Target::WithText("Get more hints"));
  player.Back();
  player.Wait(2);
  EXPECT_TRUE(player.CanTap("Palette/Hint"));
  EXPECT_TRUE(player.Sees("AdBanner/Strip"));
}

// The toasts keep their own time over the finish: the long tap's its four seconds, the wand's until it has shown.
TEST_F(BoosterJourney, ALastWandThatFinishesThePictureOpensNoOfferOverIt) {
  OpenFoxWith(SymbolItems::MagicWand, 1);
  // With one polygon left, a single use of the wand both finishes the picture and empties the
  // store, which is when an offer could come up over the finish.
  easel.FillAllBut(1);
  player.Tap(Swatch(easel.Picture().ColorCount()));
  player.WaitFor("LongTapToast/Card");
  player.Tap("Palette/Wand");
  const LayerImageItem& last = easel.Picture().GetImageElements().back();
  easel.Tap(last);
  // Tapped again at once with no wand left, the step that opens the offer on an unfinished
  // picture.
  player.TapAt(Easel::PointOf(last));
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("LongTapToast/Card"));
  // Looks 1, 1.5 and 1.7 seconds after the second tap, so an offer that came up only for a moment
  // is more likely to be caught.
  for (const double wait : {0.5, 0.5, 0.2}) {
    player.Wait(wait);
    EXPECT_FALSE(player.Sees("AddBooster/Content"));
  }
  player.WaitUntilGone("LongTapToast/Card", 4);
  player.WaitUntilGone("PaletteToast/Bubble", 1);
  EXPECT_FALSE(player.Sees("AddBooster/Content"));
}

TEST_F(BoosterJourney, AllInFillsThePictureForOneUseAndNeverOutlivesTheScreen) {
  // Looked up at each call, because the item belongs to the panel of the current screen and a
  // reference kept from the earlier run would point to one that is gone.
  const auto allIn = []() -> UIMagicAllInItem& {
    return *Inject<UISymbolsPanel>().Owner().GetComponentsInChildren<UIMagicAllInItem>().at(0);
  };
  InEarlierRun([&] {
    OpenFox();
    signals->Fire(AddMagicItemSignal{SymbolItems::AllIn, 2});
    allIn().ConfirmAllIn();
    EXPECT_EQ(std::ssize(easel.Filled()), easel.Picture().PolygonCount());
    EXPECT_EQ(allIn().CurrentCount(), 1u);
  });

  easel.Open(Pictures::kBalloon);
  // 2 were added and 1 was used, yet the next screen starts at 0: the one left over is not carried
  // on.
  EXPECT_EQ(allIn().CurrentCount(), 0u);
  EXPECT_FALSE(player.CanTap("Palette/AllIn"));
}

TEST_F(BoosterJourney, WithNoVideoThePanelSaysSoOrGivesOneRewardFree) {
  localSettings->AdFill = false;
  SetRemote(RemoteConfigs::free_action_if_no_rewards, "0");
  OpenFoxWith(SymbolItems::Hint, 0);
  EXPECT_FALSE(player.Sees("Hint/Add"));
  player.Tap("Palette/Hint");
  // The pager flicks to the page that says so and, once it rests there, swings straight back.
  ScrollSnap& pager = *player.WaitFor("Offer/Pager").GetComponent<ScrollSnap>();
  std::vector<int> rests;
  pager.OnChangeEnd.Subscribe(&listener, [&](int page) { rests.push_back(page); });
  player.Tap("Offer/Watch");
  player.WaitUntil("the pager rests on its second page", [&] { return !rests.empty(); });
  EXPECT_TRUE(player.Sees(Target::Containing("No video")));
  player.Screenshot("add-booster-no-video");
  player.Wait(0.5);
  EXPECT_THAT(rests, testing::ElementsAre(1, 0));
  EXPECT_EQ(Stored(SymbolItems::Hint), 0u);

  // Changed while the panel is open, so the next tap has to go by the new value. The free reward
  // then takes the store from 0 to 3 with no video.
  config->SetRemoteConfigValue(RemoteConfigs::free_action_if_no_rewards, "1");
  player.Tap("Offer/Watch");
  player.WaitUntilGone("AddBooster/Content");
  EXPECT_EQ(Stored(SymbolItems::Hint), 3u);
}

TEST_F(BoosterJourney, WithNoConnectionThePanelStaysClosed) {
  OpenFoxWith(SymbolItems::Hint, 0);
  // Cut only once the picture is open, so that the lost connection affects the panel and not the
  // launch.
  reachability->Force(NetworkReachability::NotReachable);
  player.Tap("Palette/Hint");
  player.WaitFor("SystemPrompt/Button0");
  EXPECT_FALSE(player.Sees("AddBooster/Content"));
}

TEST_F(BoosterJourney, TheHintAndTheWandTakeTurnsToHopOnceInARun) {
  // Opens the picture and looks 50 times, 0.1 seconds apart, for a tile raised by more than 1. The
  // set tells which boosters hopped within those 5 seconds, not how often.
  const auto hopping = [&] {
    OpenFox();
    std::set<std::string> boosters;
    for (int look = 0; look < 50; ++look) {
      player.Wait(0.1);
      for (const std::string name : {"Hint", "Wand"}) {
        if (player.WaitFor(name + "/Tile").Transform().AnchoredPosition().y > 1) boosters.insert(name);
      }
    }
    return boosters;
  };
  // The order of the three calls matters, as each opening changes what the next one shows: the
  // hint in the earlier run, the wand in the next, and nothing when that same run opens a picture
  // again.
  InEarlierRun([&] { EXPECT_THAT(hopping(), testing::ElementsAre("Hint")); });
  EXPECT_THAT(hopping(), testing::ElementsAre("Wand"));
  EXPECT_THAT(hopping(), testing::IsEmpty());
}

TEST_F(BoosterJourney, AnIdlePlayerIsOfferedHintsWhichAreStoredBeforeTheyFlyIn) {
  SetRemote(RemoteConfigs::badge_start_delay, "8");
  OpenFox();
  player.Wait(4);
  // Filling a polygon starts the delay of 8 over. 7 seconds later, 11 after the opening, there is
  // still no offer; it has to come within the 2 after that.
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
  player.Wait(7);
  EXPECT_FALSE(player.Sees("PromoBadge/Offer"));
  player.WaitFor("PromoBadge/Offer", 2);
  player.Wait(3.2);
  player.Screenshot("promo-badge");

  WatchVideo("PromoBadge/Offer");
  // The store goes from 3 to 5 at once, while the button still reads 3 and catches up when the
  // hints have landed.
  player.WaitUntil("the hints are stored", [&] { return Stored(SymbolItems::Hint) == 5; }, 1);
  EXPECT_EQ(player.TextOf("Hint/Count"), "3");
  player.Wait(1.45);
  player.Screenshot("promo-hints");
  player.Wait(1.5);
  EXPECT_EQ(player.TextOf("Hint/Count"), "5");
  EXPECT_FALSE(player.Sees("PromoBadge/Offer"));
}

}  // namespace
}  // namespace Kavento::Faceton
