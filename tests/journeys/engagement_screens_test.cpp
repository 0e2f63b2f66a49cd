/*
 * Walks through the daily, achievement and event screens in several window sizes and languages,
 * and photographs each for comparison by eye. Every test runs once per Look, which the fixture
 * applies before the launch. Shoot is the common step: it waits for a screen to come to rest,
 * saves it and then checks its texts and layout. Stored progress, signals and reopened menus bring
 * up screens that would otherwise take long play to reach.
 */
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/engagement_steps.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "toolkit/overlay/ui_blackout_image.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::AchievementType;
using GameEnums::MainMenuTabs;

struct Look {
  std::string Name;
  IVec2 Window;
  const char* Language;
};

class EngagementScreens : public GameTest, public testing::WithParamInterface<Look> {
 protected:
  EngagementScreens() {
    SetWindowSize(GetParam().Window);
    SetLanguage(GetParam().Language);
    KeepFinishUndisturbed(*this);
  }

  // The picture is saved before the checks, so a failing screen can still be looked at. An
  // underscore in a visible text is taken for a key that was never translated.
  void Shoot(const std::string& screen, const Target& subject) {
    player.WaitFor(subject);
    WaitForPreviews(*this);
    player.Settle(1);
    player.Screenshot("engagement-" + screen + "-" + GetParam().Name);
    EXPECT_FALSE(player.Sees(Target::Containing("_"))) << "a raw key shows on " << screen;
    EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << "on " << screen;
  }

  void ShootTutorial(const std::string& screen, const std::string& dialog) {
    // All three pages share one Ok button, so each is photographed before the tap that leads on;
    // the third tap must close the dialog.
    for (const char* page : {"-1", "-2", "-3"}) {
      Shoot(screen + page, dialog + "/Ok");
      player.Tap(dialog + "/Ok");
    }
    player.WaitUntilGone(dialog + "/Ok");
  }
};

TEST_P(EngagementScreens, DailyTabAndReward) {
  SetRemote(GameEnums::RemoteConfigs::daily_reward_min_boosters, "2");
  SkipAchievementIntroductions();
  LaunchToLibrary(*this);
  for (DateTime day(2026, 5, 1); day < DateTime(2026, 6, 13); day = day.AddDays(1)) {
    // Finishes all of May, which earns its medal, and 1 to 12 June except the 5th and 11th, which
    // stay at 0.6 so that the calendar shows started days too.
    StoreProgress(*this, DailyPictureOf(*this, day), day.Month() == 6 && day.Day() % 6 == 5 ? 0.6f : 1);
  }
  // Puts the last reward on the 17th, so that reopening the menu brings the next one.
  state->UserData()->LastDailyRewardTime = DateTime(2026, 6, 17);
  ReopenMainMenu(*this);
  Shoot("daily-reward", "DailyReward/Get");
  WaitForLibrary(*this);

  OpenTab(*this, MainMenuTabs::Daily);
  Shoot("daily", "Calendar");
  player.Tap("Calendar/PreviousMonth");
  player.Wait(1.5);
  Shoot("daily-medal", "Calendar/Medal");
  player.Tap("DailyTab");
  player.Wait(1);
  player.ScrollUntil("DailyPage/List", TileOf(DailyPictureOf(*this, {2026, 5, 29})));
  Shoot("daily-scrolled", "Calendar");
}

TEST_P(EngagementScreens, Achievements) {
  LaunchToLibrary(*this);
  AdvanceAchievement(AchievementType::Beginer_ColorFragments, 250);
  signals->Fire<ShowAchievementToastSignal>();
  Shoot("toast-progress", "AchievementToast/Badge");
  AdvanceAchievement(AchievementType::Beginer_ColorPictures, 5);
  player.WaitFor("AchievementToast/ClaimIcon", 30);
  Shoot("toast-claim", "AchievementToast/ClaimIcon");
  AdvanceAchievement(AchievementType::Beginer_UseHints, 5);

  OpenTab(*this, MainMenuTabs::Achievements);
  ShootTutorial("achievements-tutorial", "AchievementTutorial");
  // Claiming shows the prizes one after another, so the three pages below have to be awaited in
  // this order.
  player.Tap("Beginer_ColorPictures/Claim");
  for (const char* page : {"Cover", "Picture", "Hint"})
    Shoot("claim-" + ToLowerAscii(page), "Prizes/" + std::string(page));
  player.Tap("ClaimAchievement/Ok");
  Shoot("achievements", "Beginer_ColorPictures/Date");
  player.Tap("Beginer_ColorFragments");
  Shoot("achievement-info", "AchievementInfo/Ok");
}

TEST_P(EngagementScreens, GameEvent) {
  using enum GameEventState;
  MakeReturningPlayer(*this);
  SkipAchievementIntroductions();
  Launch();
  WaitForMainMenu(*this);
  Shoot("event-started", "GameEventStarted/Icon");
  player.Tap("GameEventStarted/Ok");
  Shoot("event-page", "EventHeader");
  player.Tap("EventHeader/Info");
  ShootTutorial("event-tutorial", "GameEventTutorial");
  // Signals bring up the three closing windows without playing an event to its end. The state's
  // name gives both file and target: Completed is saved under "event-completed" and sought as
  // "GameEventCompleted/Icon". Inside the loop, `state` hides the fixture's member.
  for (const GameEventState state : {Completed, FinishedAllCompleted, FinishedNotAllCompleted}) {
    signals->Fire(ShowGameEventInfoWindowSignal{.GameEventState = state});
    Shoot("event-" + ToLowerAscii(EnumName(state)), "GameEvent" + EnumName(state) + "/Icon");
    player.Back();
  }

  Easel easel(*this);
  easel.Open(GameEventsManager::Instance->EventDict().front().first);
  easel.Finish();
  player.WaitUntil("the gift to open", [] { return Inject<UIBlackoutImage>().IsShown(); });
  player.Wait(1.3);
  // Taken directly, as Shoot would first wait for the screen to settle and miss the gift in
  // motion.
  player.Screenshot("engagement-event-gift-" + GetParam().Name);
  Shoot("event-awards", "GameEventAwards/Ok");
  player.Tap("GameEventAwards/Ok");
  WaitForFinishScreen(*this);
  Shoot("event-strip", "EventStrip");
}

// GoogleTest allows no dashes in these names, so "phone-en" becomes "phone_en"; the saved pictures
// keep the dash.
INSTANTIATE_TEST_SUITE_P(Looks, EngagementScreens,
                         testing::Values(Look{"phone-en", GameTest::kPhone, "en"},
                                         Look{"phone-ar", GameTest::kPhone, "ar"},
                                         Look{"tablet-en", GameTest::kTablet, "en"},
                                         Look{"wide-en", {1600, 900}, "en"}),
                         [](const auto& info) { return ReplaceAll(info.param.Name, "-", "_"); });

}  // namespace
}  // namespace Kavento::Faceton
