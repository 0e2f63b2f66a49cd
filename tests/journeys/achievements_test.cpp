/*
 * Plays the achievements through the running game: progress from fills and boosters, toasts,
 * claims with their prizes, and the streak of daily returns. Most tests launch to the library with
 * Begin, push a counter close to its goal with AdvanceAchievement, and then act and look as a
 * player would. Others play in an earlier run, which may end by SIGKILL, and check what the next
 * launch finds on disk. Some inspect the saves recorded by SaveMoments, so that a kill between any
 * two of them is covered.
 */
#include <csignal>

#include "coloring/picture/asset_image.h"
#include "coloring/polygons/layer_symbol_item.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/nrbf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "shell/config/game_config.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/engagement_steps.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/game/save_moments.h"
#include "toolkit/overlay/ui_blackout_image.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using enum GameEnums::AchievementType;
using GameEnums::MainMenuTabs;
using GameEnums::SymbolItems;

/// For each step of a picture's difficulty, the fills after which it is saved with no other cause.
constexpr int kUsesPerAutosave = 5;

class AchievementsJourney : public GameTest {
 protected:
  // The settings come before the launch, so that the game starts with no ads and no introduction
  // in the way of the taps.
  void Begin() {
    localSettings->AdFill = false;
    SkipAchievementIntroductions();
    LaunchToLibrary(*this);
  }

  /// The fox, opened from the library as a player opens it.
  void OpenTheFox(Easel& easel) {
    Begin();
    OpenPictureFromMenu(*this, Pictures::kFox);
    easel.WaitForPicture();
  }

  // Part of the words is enough, so "earned" finds the toast "Achievement earned!".
  static Target Toast(std::string words) { return Target::Containing(std::move(words)).In("AchievementToast"); }

  /// The fills of the fox as the game has them on disk.
  int SavedFills() const {
    const Path file = folders->Data / "Saves" / fmt::format("{}.save", Pictures::kFox);
    // The count comes from the saved file and not from the running game, so a test can tell when a
    // fill has reached the disk.
    return std::ssize(FromNrbf<ProgressRecord>(Files::Read(file)).Mask);
  }
};

// The counter is pushed to 249 and one real fill makes it 250 of 500, which brings the "50% done"
// toast. Another 249 and one more fill reach the goal.
TEST_F(AchievementsJourney, GoesFromTheBrushThroughItsToastsToAClaimThatLasts) {
  InEarlierRun([&] {
    Begin();
    Easel easel(*this);
    AdvanceAchievement(Beginer_ColorFragments, 249);
    easel.Open(Pictures::kFox);
    const auto fillOne = [&] { easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front()); };
    fillOne();
    player.WaitFor(Toast("50% done"));
    AdvanceAchievement(Beginer_ColorFragments, 249);
    fillOne();
    player.WaitFor(Toast("Achievement earned!"));
    // The earned toast is followed by an invitation, and tapping that one opens the claim.
    player.Tap(player.WaitFor(Toast("Tap to claim")));

    player.WaitFor(Target::WithText("Fill 500 polygons").In("ClaimAchievement"));
    player.WaitFor(Target::WithText("+2").In("Prizes/Hint"));
    EXPECT_EQ(state->Boosters().at(SymbolItems::Hint), 3u + 2);
    EXPECT_THAT(AnalyticsEventNames(), Contains("app_ach_collected").Times(1));
  });

  // From here on it is the next launch, which must find the claim already made.
  Begin();
  OpenTab(*this, MainMenuTabs::Achievements);
  // A claimed achievement shows the day of its claim where the count was.
  EXPECT_EQ(player.TextOf(player.ScrollTo("Beginer_ColorFragments")), "Fill 500 polygons 18 Jun 2026");
  player.Tap("Beginer_ColorFragments");
  player.Tap(Target::WithText("OK").In("AchievementInfo"));
  // Still 5 hints: neither the new launch nor a look at the achievement grants the prize again.
  EXPECT_EQ(state->Boosters().at(SymbolItems::Hint), 3u + 2);
}

TEST_F(AchievementsJourney, AClaimShowsItsBoostersBeforeASmallGreyPreviewOfItsPicture) {
  SetRemote(GameEnums::RemoteConfigs::bw_preview, "1");
  Begin();
  AdvanceAchievement(Beginer_ColorPictures, 5);
  OpenTab(*this, MainMenuTabs::Achievements);
  player.Tap(player.ScrollTo("Beginer_ColorPictures/Claim"));
  // The order counts: the booster's page has to come before the picture's.
  EXPECT_THAT(PrizePages(*this), ElementsAre("Cover", "Hint", "Picture"));
  EXPECT_EQ(PrizePictureSize(*this), Inject<GameConfig>().GetScreenshotsResolution(GameEnums::DevicePower::LOW, false));
  EXPECT_TRUE(player.WaitFor("Prizes/Picture").GetComponentInChildren<RawImage>()->IsGray());
}

// Each ending plays the same fills and one wand, then leaves, minimizes, is killed or quits, and
// the next launch must show them all.
TEST_F(AchievementsJourney, FillsAndAWandLastHoweverTheGameEndsAfterThem) {
  const struct {
    const char* Name;
    bool Leaves;
    bool Minimizes;
    bool IsKilled;
  } endings[] = {{"left, then quit", true, false, false},
                 {"left, then killed", true, false, true},
                 {"sent to the background, then killed", false, true, true},
                 {"killed in the picture", false, false, true},
                 {"quit in the picture", false, false, false}};
  for (const auto& [name, leaves, minimizes, isKilled] : endings) {
    SCOPED_TRACE(name);
    // Each ending gets a home of its own, or the fills and the spent wand of the one before would
    // count here too.
    ReplaceHome();
    const RunEnd end = TryEarlierRun([&] {
      Easel easel(*this);
      OpenTheFox(easel);
      for (int fill = 0; fill < 2; ++fill) easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
      player.Tap("Palette/Wand");
      easel.Tap(*Easel::Unfilled(easel.ColorNumbered(5)).front());
      player.Wait(2);
      // Enough fills for an autosave, so that the last save is a fill's own, which no booster's follows.
      const int uses = kUsesPerAutosave * static_cast<int>(easel.Picture().ImageDifficulty());
      for (int fill = 0; fill < uses; ++fill) {
        // Takes the first numbered color that still has an unfilled polygon, so the fills move on
        // to the next color when one runs out. Palette items of other types are passed over.
        const auto color = std::ranges::find_if(easel.Picture().GetSymbols(), [](const LayerSymbolItem* color) {
          return color->ItemType == SymbolItems::Symbol && !Easel::Unfilled(*color).empty();
        });
        easel.Fill(*Easel::Unfilled(**color).front());
      }
      // The ending comes only after the file holds as many fills as the picture shows, so a later
      // loss is the ending's doing and not a save that was still due.
      player.WaitUntil("the fills to be saved", [&] { return SavedFills() == std::ssize(easel.Filled()); }, 10);
      if (leaves) {
        player.Tap("TopBar/Back");
        WaitForLibrary(*this);
      }
      if (minimizes) player.Minimize();
      Step();
      // SIGKILL cannot be caught, so no destructor or shutdown code runs and only what was already
      // saved outlives the run.
      if (isKilled) raise(SIGKILL);
    });
    ASSERT_EQ(end, isKilled ? RunEnd::Killed : RunEnd::Passed);

    InEarlierRun([&] {
      Begin();
      const int fills = SavedFills();
      // Two fills came first and the loop made at least five, so with the wand's own there must be
      // more than 7.
      EXPECT_GT(fills, 2 + kUsesPerAutosave);
      OpenTab(*this, MainMenuTabs::Achievements);
      // One of the three starting wands was spent.
      EXPECT_EQ(state->Boosters().at(SymbolItems::MagicWand), 2u);
      EXPECT_EQ(player.TextOf(player.ScrollTo("Beginer_UseMagicWand")), "Use 3 magic wands 1/3");
      // The credit is compared with the fills on disk, so progress that was saved apart from the
      // picture and fell behind it would show.
      EXPECT_EQ(player.TextOf(player.ScrollTo("Beginer_ColorFragments")),
                fmt::format("Fill 500 polygons {}/500", fills));
      player.Screenshot("achievements-kept");
    });
  }
}

// Uses one booster, kills the game as soon as its count drops, and expects the next launch to have
// both the lower count and the credit for the use.
TEST_F(AchievementsJourney, ABoosterKilledAsItIsSpentKeepsItsCountAndItsCredit) {
  const struct {
    const char* Name;
    SymbolItems Booster;
    Action<Easel&> Use;
    const char* Achievement;
    const char* Credit;
  } boosters[] = {{"a wand", SymbolItems::MagicWand,
                   [&](Easel& easel) {
                     player.Tap("Palette/Wand");
                     easel.Tap(*Easel::Unfilled(easel.ColorNumbered(5)).front());
                   },
                   "Beginer_UseMagicWand", "Use 3 magic wands 1/3"},
                  {"a hint", SymbolItems::Hint,
                   [&](Easel& easel) {
                     easel.Select(easel.ColorNumbered(2));
                     player.Tap("Palette/Hint");
                   },
                   "Beginer_UseHints", "Use 5 hints 1/5"}};
  const unsigned count = MagicItemsModel::kStartingCount;
  for (const auto& [name, booster, use, achievement, credit] : boosters) {
    SCOPED_TRACE(name);
    ReplaceHome();
    const RunEnd end = TryEarlierRun([&] {
      Easel easel(*this);
      OpenTheFox(easel);
      easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
      // Its save is behind it, so the booster's save is the only one left to carry what the use earned.
      player.Wait(2);
      use(easel);
      // The kill follows the drop at once, which leaves no time for a later save to bring the
      // credit.
      player.WaitUntil("the use to be spent", [&] { return state->Boosters().at(booster) == count - 1; });
      raise(SIGKILL);
    });
    ASSERT_EQ(end, RunEnd::Killed);

    InEarlierRun([&] {
      Begin();
      const int fills = SavedFills();
      OpenTab(*this, MainMenuTabs::Achievements);
      EXPECT_EQ(state->Boosters().at(booster), count - 1);
      // A count of 2 with "0/3" would mean that the use was paid for and its credit lost.
      EXPECT_EQ(player.TextOf(player.ScrollTo(achievement)), credit);
      EXPECT_EQ(player.TextOf(player.ScrollTo("Beginer_ColorFragments")),
                fmt::format("Fill 500 polygons {}/500", fills));
    });
  }
}

// Grants a wand in two ways and looks at every moment SaveMoments took meanwhile. At each one the
// grant's record and the wand must be on disk together or both be absent.
TEST_F(AchievementsJourney, AClaimAndTheDailyRewardLandWithTheirRecordWhereverTheGameIsKilled) {
  const struct {
    const char* Name;
    Action<> Prepare;
    Action<> Grant;
    std::function<bool(const UserDataModel&)> IsRecorded;
  } grants[] = {
      {"the claim of Use 3 magic wands",
       [&] {
         AdvanceAchievement(Beginer_UseMagicWand, 3);
         OpenTab(*this, MainMenuTabs::Achievements);
         // Scrolling is done beforehand, so that the recorded part holds little more than the tap
         // itself.
         static_cast<void>(player.ScrollTo("Beginer_UseMagicWand"));
       },
       [&] { player.Tap("Beginer_UseMagicWand/Claim"); },
       [](const UserDataModel& user) {
         const auto progress = user.Achievements.find(Beginer_UseMagicWand);
         // An achievement that is missing from the saved data counts as not claimed.
         return progress != user.Achievements.end() && progress->second->IsClaimed();
       }},
      {"the daily reward", [&] { SetLocalTime(*this, DateTime::Today().AddDays(2).AddHours(12)); },
       [&] { ReopenMainMenu(*this); },
       [this](const UserDataModel& user) {
         // The running game already holds the new time when this is asked, so a moment counts as
         // recorded once its saved time equals that one.
         return user.LastDailyRewardTime == state->UserData()->LastDailyRewardTime;
       }},
  };
  for (const auto& [name, prepare, grant, isRecorded] : grants) {
    SCOPED_TRACE(name);
    ReplaceHome();
    // A daily reward of one wand, due once the days have passed.
    SetRemote(GameEnums::RemoteConfigs::daily_reward_boosters, "1-5");
    SetRemote(GameEnums::RemoteConfigs::daily_reward_min_boosters, "1");
    SetRemote(GameEnums::RemoteConfigs::daily_reward_min_count, "1");
    SetRemote(GameEnums::RemoteConfigs::daily_reward_max_count, "1");
    const RunEnd end = TryEarlierRun([&] {
      Begin();
      prepare();
      const std::uint32_t wands = state->Boosters().at(SymbolItems::MagicWand);
      // Recording starts after the preparation and before the grant, so the state without the wand
      // is among the moments too.
      SaveMoments moments(*folders);
      grant();
      player.WaitUntil("the wand to be granted",
                       [&] { return state->Boosters().at(SymbolItems::MagicWand) == wands + 1; });
      const int count = moments.Stop();

      // Equal moments fall together in the set, which leaves one entry for each distinct state.
      std::set<std::string> outcomes;
      for (int moment = 0; moment < count; ++moment) {
        const bool recorded = isRecorded(moments.Read<UserDataModel>(moment));
        const auto boosters = moments.Read<MagicItemsModel>(moment);
        outcomes.insert(fmt::format("{}, {} wands", recorded ? "recorded" : "not recorded",
                                    boosters.MagicItems.at(SymbolItems::MagicWand)));
      }
      // With 3 wands at first, the two states are "not recorded, 3 wands" and "recorded, 4 wands",
      // in the set's alphabetical order. A moment with "recorded, 3 wands" would be a third entry
      // and fail, as a kill there would lose the prize for good.
      EXPECT_THAT(outcomes, ElementsAre(fmt::format("not recorded, {} wands", wands),
                                        fmt::format("recorded, {} wands", wands + 1)));
    });
    EXPECT_EQ(end, RunEnd::Passed);
  }
}

// Picks today's daily picture and uses a hint, a wand and the share button on the way, so that one
// picture moves every kind of achievement.
TEST_F(AchievementsJourney, OneDailyPictureRaisesEveryAchievement) {
  KeepFinishUndisturbed(*this);
  Begin();
  Easel easel(*this);
  const int polygons = easel.Open(DailyPictureOf(*this, DateTime::Today())).PolygonCount();
  easel.Select(easel.ColorNumbered(1));
  player.Tap("Palette/Hint");
  player.Tap("Palette/Wand");
  easel.Tap(*Easel::Unfilled(easel.ColorNumbered(2)).front());
  player.Wait(2);
  easel.Finish();
  WaitForFinishScreen(*this);
  player.Tap("WinMenu/Share");
  player.WaitFor("SystemPrompt");

  AchievementManager& manager = *RuntimeGameConfig::AchievementManager;
  // The number is checked first, because the loop below would pass over an empty list without
  // testing anything.
  ASSERT_THAT(manager.Settings().Achievements, SizeIs(24));
  for (const Achievement& achievement : manager.Settings().Achievements) {
    const auto type = achievement.AchievementType;
    // KindOf brings the tiers of one kind together, so each tier that counts polygons expects the
    // whole picture and the others expect 1.
    const int steps = AchievementManager::KindOf(type) == Beginer_ColorFragments ? polygons : 1;
    // Progress stops at the goal: 600 polygons would give 500 for a goal of 500, and 320 would
    // give 320.
    EXPECT_EQ(manager.GetProgress(type)->ProgressCount(), std::min(steps, achievement.GoalCount)) << EnumName(type);
  }
}

TEST_F(AchievementsJourney, AFinishedPictureReportsItsAchievementsTierByTier) {
  KeepFinishUndisturbed(*this);
  Begin();
  AdvanceAchievement(Advanced_ColorPictures, 24);
  // One finished picture now lifts two achievements at once, this one from 2 to 3 and the advanced
  // one from 24 to 25.
  AdvanceAchievement(Beginer_ColorPicForDay, 2);
  while (RuntimeGameConfig::AchievementManager->HasToasts()) RuntimeGameConfig::AchievementManager->GetToast();

  Easel easel(*this);
  easel.Open(Pictures::kFox);
  easel.Finish();
  WaitForFinishScreen(*this);
  player.WaitFor(Toast("Achievement earned!"));
  EXPECT_TRUE(player.Sees(Toast("Colour 3 pictures in a day")));
}

TEST_F(AchievementsJourney, AClaimUnlocksItsPictureAndEndsHoweverItsDialogCloses) {
  Begin();
  // Back, a sideways fling and the close button each end a different claim, and none of them may
  // cost the player the prize.
  const std::pair<GameEnums::AchievementType, Action<>> closings[] = {
      {Beginer_ColorPictures, [&] { player.Back(); }},
      {Beginer_UseHints, [&] { player.Fling("ClaimAchievement/Title", {700, 0}); }},
      {Beginer_SharePictures, [&] { player.Tap("ClaimAchievement/Close"); }},
  };
  for (const auto& [type, close] : closings) AdvanceAchievement(type, 5);
  OpenTab(*this, MainMenuTabs::Achievements);

  for (const auto& [type, close] : closings) {
    player.Tap(EnumName(type) + "/Claim");
    player.Wait(0.5);
    close();
    player.WaitFor(EnumName(type) + "/Date");
    // The overlay has to be gone before the next round, whose tap on the following Claim button
    // lies beneath it.
    player.WaitUntil("the overlay to lift", [] { return !Inject<UIBlackoutImage>().IsShown(); });
  }
  // The claims add 2, 2 and 1 hints to the starting 3, which makes 8.
  EXPECT_EQ(state->Boosters().at(SymbolItems::Hint), 3u + 2 + 2 + 1);
  EXPECT_EQ(state->Boosters().at(SymbolItems::MagicWand), 3u + 1);
  OpenTab(*this, MainMenuTabs::Library);
  OpenCategory(*this, "Bonuses");
  // One of the prizes was a picture, and its tile must now stand in the library.
  player.WaitFor(TileOf("1767225600101"));
}

TEST_F(AchievementsJourney, AToastClaimsNothingThatIsNotEarnedAndTheInfoLeadsOn) {
  Begin();
  // Sets the state that asks the tab for a claim, though the achievement behind it has no
  // progress.
  RuntimeGameConfig::LastToastAchievementType = Beginer_UseHints;
  RuntimeGameConfig::AutoClaimAchievement = true;
  OpenTab(*this, MainMenuTabs::Achievements);
  // Gives a wrong claim time to appear before its absence is checked.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ClaimAchievement/Ok"));
  EXPECT_EQ(state->Boosters().at(SymbolItems::Hint), 3u);

  player.Tap(player.ScrollTo("Advanced_ColorDailyPictures"));
  player.Tap(Target::WithText("Go to Daily"));
  player.WaitFor("Calendar");
}

TEST_F(AchievementsJourney, AToastWaitsForDialogsAndLeavesAtAFlickUpwardsOnly) {
  Begin();
  // Puts a dialog on the screen first, so that the toast fired below has something to wait for.
  signals->Fire<AchievementsTutorialSignal>();
  AdvanceAchievement(Beginer_UseHints, 5);
  signals->Fire<ShowAchievementToastSignal>();
  player.Wait(3);
  EXPECT_FALSE(player.Sees(Toast("earned")));
  player.Back();

  // A drag to the side, however long, must leave the toast in place, as the upward drag that
  // follows needs it there.
  player.Drag(Toast("earned"), {200, 0});
  player.Wait(1.5);
  player.Drag(Toast("earned"), {0, 60});
  // The limit of 1.5 seconds tells a toast sent off by the flick from one that merely ran out its
  // time.
  player.WaitUntilGone(Toast("earned"), 1.5);
  player.Tap(Toast("Tap to claim"));
  player.WaitFor(Target::WithText("Use 5 hints").In("ClaimAchievement"));
}

TEST_F(AchievementsJourney, AFlickIsMeasuredFromWhereTheDragBegan) {
  Begin();
  AdvanceAchievement(Beginer_UseHints, 5);
  signals->Fire<ShowAchievementToastSignal>();
  player.WaitFor(Toast("earned"));
  player.Wait(1.5);
  const Vec2 press = player.CenterOf(Toast("earned"));
  // Turns canvas units into screen units, so the distances mean the same at any resolution.
  const auto upBy = [&](float units) { return press + Vec2(0, units * Canvas::ScaleFactor()); };
  // The drag begins 25 units up and goes on for 25 more: 50 from the press, but only 25 of dragging.
  player.Press(press);
  player.MoveTo(upBy(25), 0);
  // The press is held and moved in two steps, since one move would not part the start of the drag
  // from the start of the press.
  player.MoveTo(upBy(50), 0.2);
  player.Wait(0.3);
  player.Release();
  player.Wait(2);
  // The toast stays, so the 25 units before the drag began were not counted. Measured from the
  // press, the same movement would have been 50.
  EXPECT_TRUE(player.Sees(Toast("earned")));

  // The same toast does leave at 60 units, which shows that it was the distance that kept it
  // above.
  player.Drag(Toast("earned"), {0, 60});
  player.WaitUntilGone(Toast("earned"), 1.5);
}

TEST_F(AchievementsJourney, AToastClaimedBeforeItShowsStillShowsButInvitesToNoClaim) {
  Begin();
  AdvanceAchievement(Beginer_UseHints, 5);
  // Claims through the manager while the toast is still queued, as a claim in the tab would.
  ASSERT_TRUE(RuntimeGameConfig::AchievementManager->Claim(Beginer_UseHints));
  // Read after the claim, so the prize is already in it and the last check catches a second one.
  const unsigned hints = state->Boosters().at(SymbolItems::Hint);
  signals->Fire<ShowAchievementToastSignal>();
  player.WaitFor(Toast("earned"));
  player.Drag(Toast("earned"), {0, 60});
  player.WaitUntilGone(Toast("earned"), 1.5);
  // An invitation would follow the earned toast, so its absence means something only after a wait.
  player.Wait(3);
  EXPECT_FALSE(player.Sees(Toast("Tap to claim")));
  EXPECT_FALSE(RuntimeGameConfig::AchievementManager->HasToasts());
  EXPECT_EQ(state->Boosters().at(SymbolItems::Hint), hints);
}

TEST_F(AchievementsJourney, AnInvitationLeftInThePictureIsDroppedOnceTheTabHasClaimedIt) {
  Begin();
  // Two of three wands are credited here, and the one used in the picture below earns the
  // achievement.
  AdvanceAchievement(Beginer_UseMagicWand, 2);
  while (RuntimeGameConfig::AchievementManager->GetToast()) continue;
  Easel easel(*this);
  easel.Open(Pictures::kFox);
  player.Tap("Palette/Wand");
  easel.Tap(*Easel::Unfilled(easel.ColorNumbered(5)).front());
  // The picture's toast says "earned" and leaves its invitation behind, which the tab opened from it does not show.
  player.Tap(player.WaitFor(Toast("earned")));
  player.Tap(player.ScrollTo("Beginer_UseMagicWand/Claim"));
  player.Tap("ClaimAchievement/Ok");
  player.WaitFor("Beginer_UseMagicWand/Date");
  // Read after the claim and its prize, so that returning to the picture must leave the number as
  // it is.
  const unsigned wands = state->Boosters().at(SymbolItems::MagicWand);

  OpenTab(*this, MainMenuTabs::Library);
  easel.Open(Pictures::kFox);
  // Long enough for a leftover invitation to show in the reopened picture.
  player.Wait(4);
  EXPECT_FALSE(player.Sees(Toast("Tap to claim")));
  EXPECT_EQ(state->Boosters().at(SymbolItems::MagicWand), wands);
}

TEST_F(AchievementsJourney, AToastClaimsOverTheOpenTabToo) {
  Begin();
  OpenTab(*this, MainMenuTabs::Achievements);
  AdvanceAchievement(Beginer_UseHints, 5);
  signals->Fire<ShowAchievementToastSignal>();
  // The flick clears the earned toast away, and the invitation comes in its place.
  player.Drag(Toast("earned"), {0, 60});
  player.Tap(Toast("Tap to claim"));
  player.Tap("ClaimAchievement/Ok");
  player.WaitFor("Beginer_UseHints/Date");
}

TEST_F(AchievementsJourney, AToastLeavesMoreRoomRightOfItsWordsForTheClaimIcon) {
  Begin();
  const auto roomRight = [this](const char* words) {
    player.WaitFor(Toast(words));
    // The words are awaited first, so the padding read is that of the toast asked for and not of
    // one still leaving.
    return player.WaitFor("AchievementToast/Toast/Words").GetComponent<VerticalLayoutGroup>()->Padding().Right;
  };
  // 250 of 500 gives a progress toast, which has nothing to claim and keeps the narrow padding of
  // 15.
  AdvanceAchievement(Beginer_ColorFragments, 250);
  signals->Fire<ShowAchievementToastSignal>();
  EXPECT_EQ(roomRight("50% done"), 15);
  player.Drag(Toast("50% done"), {0, 60});
  // The progress toast must be gone before the next one is fired and measured.
  player.WaitUntilGone(Toast("50% done"));
  AdvanceAchievement(Beginer_UseHints, 5);
  signals->Fire<ShowAchievementToastSignal>();
  EXPECT_EQ(roomRight("Tap to claim"), 120);
}

// Launches on two days in a row and checks each moment of the second launch. The date of the last
// opening and the streak must change together, though one is a setting and the other part of the
// user data.
TEST_F(AchievementsJourney, ADayOfTheReturnStreakLandsWithTheDayWhereverTheGameIsKilled) {
  constexpr std::string_view kLastOpen = "last_open__date_time";
  SetLocalTime(*this, DateTime(2026, 6, 18, 9));
  InEarlierRun([&] { Begin(); });
  SetLocalTime(*this, DateTime(2026, 6, 19, 9));
  InEarlierRun([&] {
    // Taken before the launch, which replaces it with the new day.
    const std::string before = store->GetString(kLastOpen);
    // The launch itself counts the day, so recording has to start ahead of it.
    SaveMoments moments(*folders);
    Begin();
    const int count = moments.Stop();

    std::set<std::string> outcomes;
    for (int moment = 0; moment < count; ++moment) {
      const auto user = moments.Read<UserDataModel>(moment);
      outcomes.insert(fmt::format("opened {}, {} days", moments.Setting(moment, kLastOpen),
                                  user.Achievements.at(Beginer_ReturnDays)->ProgressCount()));
    }
    // The old date goes with 1 day and the new one with 2. The new date with 1 day would lose the
    // day after a kill, and the old date with 2 days could count it twice. The order is left open,
    // as it depends on how the dates are spelled.
    EXPECT_THAT(outcomes, UnorderedElementsAre(fmt::format("opened {}, 1 days", before),
                                               fmt::format("opened {}, 2 days", store->GetString(kLastOpen))));
  });
}

TEST_F(AchievementsJourney, TheReturnStreakGrowsAndBreaksAfterAMissedDay) {
  // June 19 follows the 18th and makes 2, while the 20th is skipped, so the 21st starts again at
  // 1.
  const std::pair<int, const char*> launches[] = {{18, "1/3"}, {19, "2/3"}, {21, "1/3"}};
  for (const auto& [day, count] : launches) {
    SetLocalTime(*this, DateTime(2026, 6, day, 9));
    // The home is not replaced between the launches, so each one goes on from the streak that the
    // last one saved.
    InEarlierRun([&] {
      Begin();
      OpenTab(*this, MainMenuTabs::Achievements);
      EXPECT_EQ(player.TextOf("Beginer_ReturnDays/Count"), count) << "on June " << day;
    });
  }
}

}  // namespace
}  // namespace Kavento::Faceton
