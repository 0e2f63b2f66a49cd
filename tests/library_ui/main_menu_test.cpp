#include "ads/ads_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;
using GameEnums::RemoteConfigs;
using testing::ElementsAre;

class MainMenuTest : public GameTest {
 protected:
  void NotePopups() {
    signals->Subscribe<CheckDailyRewardSignal>(&*runtime, [this] { popups.push_back("reward"); });
    signals->Subscribe<ShowAchievementPromoSignal>(&*runtime, [this] { popups.push_back("promo"); });
    signals->Subscribe<ShowAchievementToastSignal>(&*runtime, [this] { popups.push_back("toast"); });
    signals->Subscribe<ShowGameEventInfoWindowSignal>(&*runtime, [this](const ShowGameEventInfoWindowSignal& signal) {
      popups.push_back(EnumName(signal.GameEventState));
    });
  }

  std::string Category() {
    return Target::Of<UICategoryTabController>()
        .Matches()
        .front()
        ->GetComponent<UICategoryTabController>()
        ->GetCurrentCategory();
  }

  std::vector<std::string> popups;
};

TEST_F(MainMenuTest, AFirstStartShowsOnlyTheFixedCategoriesAndHintsAtTheFirstPicture) {
  NotePopups();
  LaunchToLibrary(*this);

  EXPECT_THAT(popups, ElementsAre("reward", "toast"));
  EXPECT_EQ(player.TextOf("Chips"), "New Bonus Popular");
  EXPECT_FALSE(Target("Hint").In(TileOf(kFoxPicture)).Matches().empty());
  EXPECT_EQ(RuntimeGameConfig::AnimatedItemKey, kFoxPicture);
}

TEST_F(MainMenuTest, TheEventIsAnnouncedOnceAndItsPageGoesWhenItEnds) {
  // Only a player from before the achievements is told of them.
  store->SetInt("first_start", 1);
  MakeReturningPlayer(*this);
  NotePopups();
  LaunchToLibrary(*this);
  EXPECT_THAT(std::exchange(popups, {}), ElementsAre("reward", "promo", "Started", "toast"));
  EXPECT_EQ(Category(), CategoryIds::kGameEvent);

  OpenTab(*this, MainMenuTabs::News);
  OpenTab(*this, MainMenuTabs::Library);
  player.Wait(1);
  EXPECT_THAT(std::exchange(popups, {}), ElementsAre("toast"));

  // A rebuild must not make the menu hear the end twice.
  signals->Fire(ProgressImageUpdateSignal{.UpdateWorkHistory = true});
  OpenTab(*this, MainMenuTabs::News);
  clock.SetUtcNow(GameEventsManager::Instance->GetEventEndTime().AddHours(1));
  player.WaitUntil("the event's end", [this] { return !popups.empty(); });
  player.Wait(1);
  EXPECT_THAT(popups, ElementsAre("FinishedNotAllCompleted"));
  EXPECT_EQ(UIMainTabController::LastPage, MainMenuTabs::Library);
  EXPECT_EQ(Category(), CategoryIds::kNewImages);
  EXPECT_FALSE(player.Sees("Chips/GameEvent"));
}

TEST_F(MainMenuTest, AToastTappedWhileColouringOpensTheAchievementsWithoutPopups) {
  RuntimeGameConfig::GoToAchievements = true;
  NotePopups();
  LaunchToLibrary(*this);
  EXPECT_TRUE(player.Sees("AchievementsPage/Header"));
  EXPECT_THAT(popups, testing::IsEmpty());
}

TEST_F(MainMenuTest, TheMenuWaitsForARewardedVideoToClose) {
  LaunchToLibrary(*this);
  AdsManager::ShowRewarded(AdPlacements::kUnlockImage, {});
  player.WaitUntil("the video", [this] { return adStage->IsPlaying(); });
  Inject<SceneLoader>().LoadScene(GameEnums::Scenes::ProjectList);
  player.Wait(6);
  EXPECT_FALSE(UIMainMenu::Instance->IsShown());

  adStage->Close();
  WaitForMainMenu(*this);
}

TEST_F(MainMenuTest, APlayerWithWorkInProgressStartsOnMyWorksFromTheGivenSession) {
  const auto launch = [this] {
    SetRemote(RemoteConfigs::start_myworks, "3");
    LaunchToLibrary(*this);
    state->SaveProgressImage(kFoxPicture, {});
    return UIMainTabController::LastPage;
  };
  for (int session = 1; session < 3; ++session) InEarlierRun([&] { EXPECT_EQ(launch(), MainMenuTabs::Library); });
  EXPECT_EQ(launch(), MainMenuTabs::MyWorks);
  EXPECT_TRUE(player.Sees(TileOf(kFoxPicture).In("MyWorksPage")));
}

TEST_F(MainMenuTest, TwoBackPressesSendTheGameToTheBackgroundEveryTime) {
  LaunchToLibrary(*this);
  int moves = 0;
  java->OnCall.Subscribe(&*runtime, [&](const JavaCall& call) { moves += call.Member == "moveTaskToBack"; });
  for (int expected = 1; expected <= 2; ++expected) {
    player.Back();
    player.Wait(1.5);
    EXPECT_EQ(moves, expected - 1);
    player.Back();
    player.Back();
    player.Restore();
    player.Wait(0.1);
    EXPECT_EQ(moves, expected);
  }
}

TEST_F(MainMenuTest, AMenuThatOpenedOfflineStartsAnewWhenTheNetworkReturns) {
  reachability->Force(NetworkReachability::NotReachable);
  LaunchToLibrary(*this);
  reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  WaitForScene(GameEnums::Scenes::Initialize, 1.5);
  WaitForLibrary(*this);
}

TEST_F(MainMenuTest, TheLongTapHintComesAtTheFirstVisitWithWorksAndOnceMoreADayLater) {
  LaunchToLibrary(*this);
  const auto hintsAfterVisit = [this] {
    signals->Fire(OpenMainTabPageSignal{.TabId = MainMenuTabs::MyWorks});
    signals->Fire(OpenMainTabPageSignal{.TabId = MainMenuTabs::Library});
    return popups.size();
  };
  signals->Subscribe<ShowLongTapHint>(&*runtime, [this] { popups.push_back("hint"); });
  EXPECT_EQ(hintsAfterVisit(), 0);
  state->WorkHistoryImages().WorkOnKey(kFoxPicture);
  for (const auto [hoursLater, hints] : {std::pair(0, 1), {23, 1}, {2, 2}, {48, 2}}) {
    clock.SetUtcNow(DateTime::UtcNow().AddHours(hoursLater));
    EXPECT_EQ(hintsAfterVisit(), hints) << hoursLater;
  }
}

TEST_F(MainMenuTest, TheBonusChipHasADotFromTheFifthSessionUntilItIsTapped) {
  store->SetInt("session_id_counter", 4);
  store->Save();
  InEarlierRun([this] {
    LaunchToLibrary(*this);
    EXPECT_TRUE(player.Sees("Chips/Bonuses/Dot"));
    OpenCategory(*this, CategoryIds::kBonuses);
    EXPECT_FALSE(player.Sees("Chips/Bonuses/Dot"));
  });
  LaunchToLibrary(*this);
  EXPECT_FALSE(player.Sees("Chips/Bonuses/Dot"));
}

}  // namespace
}  // namespace Kavento::Faceton
