/*
 * Drives the main menu as a player would and checks which popups come in which order, which tab
 * and category open first, and how badges, hints, banners and page heights behave. Tests launch
 * into the library, change the saved state, the clock or a global such as RuntimeGameConfig, and
 * often reopen the menu, because much is decided while it opens. Popup signals become short words
 * in one list, which is compared as a sequence. A subscription made after the launch misses what
 * the launch fired, so the place of NotePopups among a test's steps is part of what it checks.
 */
#include "ads/ads_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/nrbf.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/library/ui_category_tab_page_with_pool.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "library_ui/main_menu/popup_chain.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "library_ui/unlock/ui_premium_image_banner.h"
#include "services/cloud/cloud_handler.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"
#include "support/game/engagement_steps.h"
#include "support/game/menu_steps.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;
using GameEnums::RemoteConfigs;
using testing::ElementsAre;

class MainMenuTest : public GameTest {
 protected:
  // The event window adds the name of its state, such as "Started", so the list tells both which
  // popup came and why. LaunchBeforeTheEvent already calls this, so tests that begin there do not
  // call it themselves.
  void NotePopups() {
    signals->Subscribe<CheckDailyRewardSignal>(&*runtime, [this] { popups.push_back("reward"); });
    signals->Subscribe<ShowAchievementPromoSignal>(&*runtime, [this] { popups.push_back("promo"); });
    signals->Subscribe<ShowAchievementToastSignal>(&*runtime, [this] { popups.push_back("toast"); });
    signals->Subscribe<ShowGameEventInfoWindowSignal>(&*runtime, [this](const ShowGameEventInfoWindowSignal& signal) {
      popups.push_back(EnumName(signal.GameEventState));
    });
  }

  // Looks the controller up on each call in place of keeping a reference, so the result belongs to
  // the menu now on show, also after ReopenMainMenu. front() needs a match, so the library must be
  // open.
  UICategoryTabController& Categories() {
    return *Target::Of<UICategoryTabController>().Matches().front()->GetComponent<UICategoryTabController>();
  }
  std::string Category() { return Categories().GetCurrentCategory(); }

  /// The event is moved to start in an hour.
  void LaunchBeforeTheEvent() {
    // The first launch is what loads the events; the menu is opened again further down so that it
    // meets the moved date.
    LaunchToLibrary(*this);
    const auto events = state->GameEvents();
    for (const auto& [name, event] : events->GameEvents) {
      if (event->EventName == GameEvent().EventName()) event->DateStart = DateTime::Now().AddHours(1);
    }
    // Comes after the date change, so that the manager works with the new start.
    GameEvent().Initialize(events);
    MakeReturningPlayer(*this);
    ReopenMainMenu(*this);
    WaitForLibrary(*this);
    // Subscribing last keeps the popups of both openings out of the list; a test that starts here
    // sees what happens afterwards.
    NotePopups();
  }
  static GameEventsManager& GameEvent() { return *GameEventsManager::Instance; }

  // Filled in the order of firing. Tests with several phases empty it with std::exchange, so that
  // an expectation covers the signals since the previous one.
  std::vector<std::string> popups;
};

TEST_F(MainMenuTest, AFirstStartShowsOnlyTheFixedCategoriesAndHintsAtTheFirstPicture) {
  // Must precede the launch, or the popups of the first opening would be missed.
  NotePopups();
  LaunchToLibrary(*this);

  EXPECT_THAT(popups, ElementsAre("reward", "toast"));
  EXPECT_EQ(player.TextOf("Chips"), "New Bonus Popular");
  EXPECT_FALSE(Target("Hint").In(TileOf(kFoxPicture)).Matches().empty());
  EXPECT_EQ(RuntimeGameConfig::AnimatedItemKey, kFoxPicture);

  // It flashes, rings a few times and then rests, so that a library left alone draws nothing.
  const auto hintInk = [this] {
    // Sums the alpha of all graphics in the hint, so that a sum of zero means no part is drawn,
    // whichever part the animation fades.
    float ink = 0;
    for (const Graphic* part :
         player.WaitFor(Target("Hint").In(TileOf(kFoxPicture))).GetComponentsInChildren<Graphic>()) {
      ink += part->Alpha();
    }
    return ink;
  };
  float shown = 0;
  // 40 samples 0.1 seconds apart cover about 4 seconds. The highest is kept, because a single
  // sample could fall between two flashes.
  for (int sample = 0; sample < 40; ++sample, player.Wait(0.1)) shown = std::max(shown, hintInk());
  EXPECT_GT(shown, 0.5f);
  player.Wait(30);
  for (int sample = 0; sample < 40; ++sample, player.Wait(0.1)) ASSERT_EQ(hintInk(), 0) << sample;

  // Kept to compare addresses after the rebuild: the same object must still show the picture, not
  // a new tile that looks alike.
  const GameObject& tile = player.WaitFor(TileOf(kFoxPicture));
  signals->Fire(ProgressImageUpdateSignal{.UpdateWorkHistory = true});
  Step(2);
  EXPECT_EQ(RuntimeGameConfig::AnimatedItemKey, kFoxPicture) << "a rebuild forgot the hint";
  EXPECT_EQ(&player.WaitFor(TileOf(kFoxPicture)), &tile);
}

TEST_F(MainMenuTest, TheEventIsAnnouncedOnceAndItsPageGoesWhenItEnds) {
  // Only a player from before the achievements is told of them.
  store->SetInt("first_start", 1);
  // An empty save together with first_start makes the launch find a player who has been here
  // before. Both must be in place before LaunchToLibrary reads them.
  Files::Write(folders->Data / "Data" / UserDataModel::kFileName, ToNrbf(UserDataModel()));
  MakeReturningPlayer(*this);
  NotePopups();
  LaunchToLibrary(*this);
  EXPECT_THAT(std::exchange(popups, {}), ElementsAre("reward", "promo", "Started", "toast"));
  EXPECT_EQ(Category(), CategoryIds::kGameEvent);

  OpenTab(*this, MainMenuTabs::News);
  OpenTab(*this, MainMenuTabs::Library);
  player.Wait(1);
  // Coming back to the Library tab repeats the toast, but not the reward, the promo or the event
  // window.
  EXPECT_THAT(std::exchange(popups, {}), ElementsAre("toast"));

  // A rebuild must not make the menu hear the end twice.
  signals->Fire(ProgressImageUpdateSignal{.UpdateWorkHistory = true});
  // The end is met on another tab, so the checks below also show that the menu moves to the
  // Library by itself and picks the new pictures once the event's category is gone.
  OpenTab(*this, MainMenuTabs::News);
  clock.SetUtcNow(GameEventsManager::Instance->GetEventEndTime().AddHours(1));
  player.WaitUntil("the event's end", [this] { return !popups.empty(); });
  // WaitUntil returns at the first popup; one more second gives a repeated announcement time to
  // show up.
  player.Wait(1);
  EXPECT_THAT(popups, ElementsAre("FinishedNotAllCompleted"));
  EXPECT_EQ(UIMainTabController::LastPage, MainMenuTabs::Library);
  EXPECT_EQ(Category(), CategoryIds::kNewImages);
  EXPECT_FALSE(player.Sees("Chips/GameEvent"));
}

TEST_F(MainMenuTest, AnEventThatStartsWhileTheMenuIsOpenIsAnnouncedAndLeadsTheCategories) {
  LaunchBeforeTheEvent();
  EXPECT_FALSE(Categories().HasCategory(CategoryIds::kGameEvent));
  // The event starts in one hour, so two hours ahead lies past its start.
  clock.SetUtcNow(DateTime::UtcNow().AddHours(2));
  // The window has to open without the menu being reopened. Tapping Ok closes it and lets the
  // chain go on to the toast.
  player.Tap(player.WaitFor("GameEventStarted/Ok", 40));
  player.Wait(1);
  EXPECT_THAT(popups, ElementsAre("Started", "toast"));
  EXPECT_EQ(Category(), CategoryIds::kGameEvent);
  EXPECT_EQ(player.WaitFor("Chips/GameEvent").SiblingIndex(), 0);

  // With no new pictures to move to, its end must still leave a category on show.
  Categories().RemoveCategory(CategoryIds::kNewImages);
  // The event's category is the one on show, so this removal, not the one before, forces a new
  // choice. With the new pictures already gone, the bonuses are next.
  Categories().RemoveCategory(CategoryIds::kGameEvent);
  EXPECT_EQ(Category(), CategoryIds::kBonuses);
}

TEST_F(MainMenuTest, AnEventThatWasSleptThroughIsNotAnnounced) {
  LaunchBeforeTheEvent();
  // Jumps over the whole event in one step, from before its start to a day after its end, so it is
  // not seen running.
  clock.SetUtcNow(GameEvent().GetEventEndTime().AddDays(1));
  // Gives the menu time to notice the new date. Without the wait the list would be empty merely
  // because nothing had been checked yet.
  player.Wait(12);
  EXPECT_THAT(popups, testing::IsEmpty());
  EXPECT_FALSE(Categories().HasCategory(CategoryIds::kGameEvent));
}

TEST_F(MainMenuTest, APictureRevealedBeforeTheLaunchIsAnnouncedBeforeAnyOtherPopup) {
  // Has to be stored before Launch, since the menu looks for the key while it opens.
  UserPrefsManager::SetString(GameEnums::UserPrefsKeys::unhide_bonus_image, "1767225600202", true);
  MakeReturningPlayer(*this);
  NotePopups();
  // Launch is used in place of LaunchToLibrary so that the test can stop while the revealed
  // picture is on show. The empty list at that point proves that the rest of the chain waits for
  // it.
  Launch();
  WaitForMainMenu(*this);
  player.WaitFor("HiddenImage/View");
  EXPECT_THAT(popups, testing::IsEmpty());
  WaitForLibrary(*this);
  EXPECT_THAT(popups, ElementsAre("reward", "Started", "toast"));
}

TEST_F(MainMenuTest, OnlyAReturnFromColouringOffersTheCloudSave) {
  LaunchToLibrary(*this);
  // Both rounds below share these five works, so the cloud offer can differ only through
  // IsFromViewer.
  for (int index = 0; index < 5; ++index) StoreProgress(*this, state->Images()->Images.nth(index)->first, 0.6f);
  for (const bool isFromViewer : {false, true}) {
    // Set before the menu opens. The round with false comes first, so an offer seen in the second
    // cannot be left over from the first.
    Inject<SceneLoader>().IsFromViewer = isFromViewer;
    ReopenMainMenu(*this);
    player.Wait(1);
    EXPECT_EQ(player.Sees("DontLoseYourPics/Yes"), isFromViewer);
  }
}

TEST_F(MainMenuTest, WithoutTheCloudTheChainStillEndsInTheToast) {
  LaunchToLibrary(*this);
  NotePopups();
  // Taken away after the launch, so the chain finds no cloud when it is run by hand below.
  CloudHandler::Instance = nullptr;
  PopupChain& chain = *World::Current().FindAll<PopupChain>().at(0);
  for (const bool isFromViewer : {false, true}) {
    Inject<SceneLoader>().IsFromViewer = isFromViewer;
    chain.CheckShowPopups(false);
    player.Wait(1);
  }
  chain.CheckShowPopups(true);
  player.Wait(1);
  // The list covers all three runs together: they may add two rewards and two toasts, in this
  // order and no more.
  EXPECT_THAT(popups, ElementsAre("reward", "toast", "reward", "toast"));
}

TEST_F(MainMenuTest, TheTabsCountNewPicturesAndClaimsUntilTheyAreOpened) {
  SkipAchievementIntroductions();
  LaunchToLibrary(*this);
  // Moves off the library before the counts are set, so that neither of the two counted pages is
  // being visited.
  OpenTab(*this, MainMenuTabs::News);
  AdvanceAchievement(GameEnums::AchievementType::Beginer_UseHints, 5);
  RuntimeGameConfig::NewImagesCount = 3;
  RuntimeGameConfig::CanShowNewImagesCount = true;
  ReopenMainMenu(*this);
  EXPECT_EQ(player.TextOf("LibraryTab/Badge"), "3");
  EXPECT_EQ(player.TextOf("AchievementsTab/Badge"), "1");

  // Returns the pair (library badge, achievements badge) as seen right after the tab opens.
  const auto seesAfterOpening = [this](MainMenuTabs tab) {
    signals->Fire(OpenMainTabPageSignal{.TabId = tab});
    return std::pair(player.Sees("LibraryTab/Badge"), player.Sees("AchievementsTab/Badge"));
  };
  EXPECT_EQ(seesAfterOpening(MainMenuTabs::Achievements), std::pair(true, false));
  // Opening the library spends its count for good, while the achievement's badge comes back on
  // leaving its page, because the claim is still open. Hence (false, true) here and again on News.
  EXPECT_EQ(seesAfterOpening(MainMenuTabs::Library), std::pair(false, true));
  EXPECT_EQ(seesAfterOpening(MainMenuTabs::News), std::pair(false, true));
}

TEST_F(MainMenuTest, TheUnlockDialogBringsTheAdBannerBackOnlyForACallerThatHidIt) {
  LaunchToLibrary(*this);
  player.WaitFor("AdBanner/Strip");
  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(false);
  for (const bool hideBanner : {false, true}) {
    // The banner is hidden by hand in both rounds, so whether it shows at the end depends on the
    // hideBanner argument alone.
    AdsManager::SetBannerActive(false);
    Inject<UIPremiumImageBanner>().OpenBanner(kFoxPicture, *state->Images()->GetImage(kFoxPicture), hideBanner, {}, {});
    // The fling closes the dialog; the banner is looked for a second later, when the closing has
    // run.
    player.Fling("UIPremiumImageBanner/Title", {500, 0});
    player.Wait(1);
    EXPECT_EQ(player.Sees("AdBanner/Strip"), hideBanner);
  }
}

TEST_F(MainMenuTest, AnOddCountKeepsTheRoomThatAnEvenOneLeftBelowAPage) {
  LaunchToLibrary(*this);
  UICategoryTabPageWithPool& page = *Categories().PageOf(CategoryIds::kNewImages);
  const ImageMap& pictures = state->ImageLibrary().NewImagesDict();
  // Returns the pool's height less what the layout needs for `count` pictures. The page is
  // switched off and on before measuring, so the height is the one it has on being shown again.
  // begin() + count requires at least that many new pictures.
  const auto roomBelow = [&](int count) {
    page.InitializeDict(CategoryIds::kNewImages, ImageMap(pictures.begin(), pictures.begin() + count));
    player.Wait(0.2);
    page.Deactivate();
    page.Activate();
    return page.Pool().Transform().Size().y - page.Pool().Shape().HeightOf(count);
  };
  EXPECT_EQ(roomBelow(4), 500);
  // The order matters: the odd count is measured on the same page that has just held four
  // pictures, and the room must stay at 500.
  EXPECT_EQ(roomBelow(3), 500);
}

TEST_F(MainMenuTest, ABonusPageReachesNearlyToTheBottomOfTheViewWithAFewPicturesOrNone) {
  const auto pageHeight = [this] { return Categories().PageOf(CategoryIds::kBonuses)->Transform().Size().y; };
  // A tall phone, whose view is taller than the invitation to find more.
  SetWindowSize({540, 1200});
  // The window gets its size before this launch, so the pages are laid out for the tall view from
  // the start.
  LaunchToLibrary(*this);
  OpenCategory(*this, CategoryIds::kBonuses);
  player.WaitFor("NoBonuses");
  player.Settle(0.2);
  // The page is the view's height less 340: a view 1000 high would give 660. The same height is
  // expected below with one picture.
  EXPECT_EQ(pageHeight(), Categories().ScrollView().Viewport().Size().y - 340) << "without pictures";

  state->UnlockImage("1767225600101", "achievement", false, true);
  ReopenMainMenu(*this);
  // The unlocked picture is announced first when the menu reopens, and has to be closed before the
  // category can be reached.
  player.Tap("HiddenImage/Close");
  WaitForLibrary(*this);
  OpenCategory(*this, CategoryIds::kBonuses);
  player.WaitFor(TileOf("1767225600101"));
  EXPECT_EQ(pageHeight(), Categories().ScrollView().Viewport().Size().y - 340) << "with one picture";
}

TEST_F(MainMenuTest, AToastTappedWhileColouringOpensTheAchievementsWithoutPopups) {
  // Set before the launch, because the menu decides while opening whether to go to the
  // achievements.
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
  // The video is still playing, so the menu must stay hidden although its scene was asked for long
  // ago. Closing the video below releases it.
  player.Wait(6);
  EXPECT_FALSE(UIMainMenu::Instance->IsShown());

  adStage->Close();
  WaitForMainMenu(*this);
}

TEST_F(MainMenuTest, APlayerWithWorkInProgressStartsOnMyWorksFromTheGivenSession) {
  // Returns the tab on which the session opened. Progress is saved after the launch, so the first
  // session starts without works, while later ones find the work and differ only in their number.
  const auto launch = [this] {
    SetRemote(RemoteConfigs::start_myworks, "3");
    LaunchToLibrary(*this);
    state->SaveProgressImage(kFoxPicture, {});
    return UIMainTabController::LastPage;
  };
  // With the remote value "3", sessions 1 and 2 open the Library. The launch after the loop is
  // session 3 and opens MyWorks.
  for (int session = 1; session < 3; ++session) InEarlierRun([&] { EXPECT_EQ(launch(), MainMenuTabs::Library); });
  EXPECT_EQ(launch(), MainMenuTabs::MyWorks);
  EXPECT_TRUE(player.Sees(TileOf(kFoxPicture).In("MyWorksPage")));
}

TEST_F(MainMenuTest, TwoBackPressesSendTheGameToTheBackgroundEveryTime) {
  LaunchToLibrary(*this);
  int moves = 0;
  // The comparison adds 1 for moveTaskToBack and 0 for other members.
  java->OnCall.Subscribe(&*runtime, [&](const JavaCall& call) { moves += call.Member == "moveTaskToBack"; });
  for (int expected = 1; expected <= 2; ++expected) {
    player.Back();
    // 1.5 seconds is too long for the next press to pair with the first, so the count must still
    // be expected - 1.
    player.Wait(1.5);
    EXPECT_EQ(moves, expected - 1);
    // These two presses follow at once and form the pair. Restore then brings the game to the
    // front, so the second round can show that no state of the first is left.
    player.Back();
    player.Back();
    player.Restore();
    player.Wait(0.1);
    EXPECT_EQ(moves, expected);
  }
}

TEST_F(MainMenuTest, AMenuThatOpenedOfflineStartsAnewWhenTheNetworkReturnsAndKeepsAChangedSetting) {
  InEarlierRun([this] {
    reachability->Force(NetworkReachability::NotReachable);
    LaunchToLibrary(*this);
    // The sound is switched off while offline, so the restart that follows has a fresh change it
    // could lose.
    player.Tap("LibraryPage/SettingsButton");
    player.Tap("Settings/sounds");
    reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Reaching the Initialize scene shows that the game starts over, not that the menu merely
    // refreshes.
    WaitForScene(GameEnums::Scenes::Initialize, 1.5);
    WaitForLibrary(*this);
  });
  // A later run has to read the setting from storage, which proves that it was saved.
  LaunchToMainScene();
  EXPECT_FALSE(state->Settings()->Sounds);
}

TEST_F(MainMenuTest, TheLongTapHintComesAtTheFirstVisitWithWorksAndOnceMoreADayLater) {
  LaunchToLibrary(*this);
  // A visit is MyWorks and back to the Library. The result is the running total of hints, not the
  // number this visit brought.
  const auto hintsAfterVisit = [this] {
    signals->Fire(OpenMainTabPageSignal{.TabId = MainMenuTabs::MyWorks});
    signals->Fire(OpenMainTabPageSignal{.TabId = MainMenuTabs::Library});
    return popups.size();
  };
  signals->Subscribe<ShowLongTapHint>(&*runtime, [this] { popups.push_back("hint"); });
  EXPECT_EQ(hintsAfterVisit(), 0);
  state->WorkHistoryImages().WorkOnKey(kFoxPicture);
  // The hours add up, since each step moves the clock on from where it stands. The first visit
  // with a work gives hint 1; 23 hours later there is none; 2 more make 25, past a day, and give
  // hint 2; after another 48 there is no third.
  for (const auto [hoursLater, hints] : {std::pair(0, 1), {23, 1}, {2, 2}, {48, 2}}) {
    clock.SetUtcNow(DateTime::UtcNow().AddHours(hoursLater));
    EXPECT_EQ(hintsAfterVisit(), hints) << hoursLater;
  }
}

TEST_F(MainMenuTest, TheBonusChipHasADotFromTheFifthSessionUntilItIsTapped) {
  // A stored counter of 4 makes the next launch session 5. SaveNow writes it out so that the
  // earlier run starts from it.
  store->SetInt("session_id_counter", 4);
  store->SaveNow();
  InEarlierRun([this] {
    LaunchToLibrary(*this);
    EXPECT_TRUE(player.Sees("Chips/Bonuses/Dot"));
    OpenCategory(*this, CategoryIds::kBonuses);
    EXPECT_FALSE(player.Sees("Chips/Bonuses/Dot"));
  });
  // This is session 6, still past the threshold: the dot stays away because the tap was
  // remembered.
  LaunchToLibrary(*this);
  EXPECT_FALSE(player.Sees("Chips/Bonuses/Dot"));
}

}  // namespace
}  // namespace Kavento::Faceton
