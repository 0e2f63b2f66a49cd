/*
 * Checks how the game starts: how long it may take when nothing answers, when a return counts as a
 * new session, and what is on disk at any moment a kill could fall. StoreWriteCounter stands in
 * for the disk to count writes and flushes, while Outcomes sums up what SaveMoments recorded.
 * Tests that need a history play earlier runs in the same folders and then launch once more.
 * Remote values, scripted answers and links are set before the launch that should meet them.
 */
#include <thread>

#include "ads/ads_manager.h"
#include "engine/render/renderer.h"
#include "engine/storage/disk.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "platform/service_settings.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/game_test.h"
#include "support/game/menu_steps.h"
#include "support/game/save_moments.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::Scenes;

/// Counts the writes that land the settings store, alone or in a batch: each ends in a rename onto its file. And the
/// flushes that the thread which made it waits for, each of which may take milliseconds on a busy disk.
class StoreWriteCounter : public Disk {
 public:
  // Makes this object the current disk for as long as it lives. It has to be created on the thread
  // whose flushes are to be counted, since that thread's id is remembered at construction.
  StoreWriteCounter() { Disk::Use(this); }
  ~StoreWriteCounter() override { Disk::Use(nullptr); }

  int Rename(const Path& from, const Path& to) override {
    // Temporary files and other saves are renamed through here too, so the target's name decides.
    // Counting comes before the call, so a rename that fails counts as well.
    if (to.filename() == KeyValueStore::kFileName) ++_writes;
    return Disk::Rename(from, to);
  }
  int Flush(const Path& path, int descriptor) override {
    if (std::this_thread::get_id() == _thread) ++_flushes;
    return Disk::Flush(path, descriptor);
  }
  int Writes() const { return _writes; }
  int Flushes() const { return _flushes; }

 private:
  const std::thread::id _thread = std::this_thread::get_id();
  // Atomic, because files are also written on worker threads, which call into this same object.
  std::atomic<int> _writes = 0;
  std::atomic<int> _flushes = 0;
};

class StartupJourney : public GameTest {
 protected:
  // The clock jumps while the game is minimized, so the game learns of the absence on its return.
  void StayAway(double seconds) {
    player.Minimize();
    clock.Advance(seconds);
    player.Restore();
  }
};

TEST_F(StartupJourney, AFirstStartWithNoNetworkWaitsForNoTimeOut) {
  reachability->Force(NetworkReachability::NotReachable);
  Launch();
  Step(2);
  EXPECT_TRUE(player.Sees("UISplashScreen/ProductName"));
  player.Screenshot("cover");
  SetWindowSize(kTablet);
  Step();
  player.Screenshot("cover-tablet");
  WaitForScene(Scenes::ProjectList);
  // Game time: a start that sat out a network time-out would show here.
  EXPECT_LT(Time::Now(), 2);
}

TEST_F(StartupJourney, WithEverythingSilentItStartsWithinItsBoundsWithoutAdsOrConsent) {
  LoopbackServer server;
  // The server accepts requests but stalls its replies, which is slower to notice than a refused
  // connection. The short patience below keeps the real time spent waiting small.
  server.SetScript([](const auto&) { return LoopbackServer::Reply{.Sent = LoopbackServer::Manner::Stalled}; });
  Inject<ServiceSettings>().ContentServers = {server.Url()};
  http->Patience = std::chrono::milliseconds(50);
  script->Always(SdkCall::MaxInit, SdkAnswer::Silence());
  script->Always(SdkCall::RemoteFetch, SdkAnswer::Silence());

  LaunchToMainScene();
  EXPECT_LT(Time::Now(), 12);
  // Shows that the stalled server was really asked. Otherwise the time limit above would prove
  // nothing.
  EXPECT_THAT(server.Targets(), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(RuntimeGameConfig::GdprAcceptedOrNotNeeded());
  EXPECT_FALSE(AdsManager::IsInterEnabled());
}

TEST_F(StartupJourney, ConsentThatAppliesIsAcceptedAndReported) {
  localSettings->Consent = ConsentDialogState::Applies;
  LaunchToMainScene();
  player.Wait(3);
  EXPECT_TRUE(RuntimeGameConfig::GdprAccepted());
  EXPECT_THAT(AnalyticsEventNames(), testing::Contains("app_gdpr1_action"));
}

TEST_F(StartupJourney, OnlyALongAbsenceStartsANewSession) {
  SetRemote(RemoteConfigs::new_session, "600");
  LaunchToMainScene();
  player.Wait(3);
  const std::string session = AnalyticsManager::SessionID;
  // Moved off the library, so that the final check can tell a reset by the new session from a page
  // that was never changed.
  UIMainTabController::LastPage = GameEnums::MainMenuTabs::News;

  StayAway(599);
  // An absence of 599 stays under the limit of 600. The flag then lets one of 6000 pass without a
  // restart, and the test does not clear it, yet 601 restarts: it covers a single return.
  RuntimeGameConfig::SkipRestart = true;
  StayAway(6000);
  EXPECT_TRUE(IsInScene(Scenes::ProjectList));
  EXPECT_EQ(AnalyticsManager::SessionID, session);

  StayAway(601);
  WaitForScene(Scenes::Initialize);
  EXPECT_TRUE(player.Sees("UISplashScreen/ProductName"));
  WaitForScene(Scenes::ProjectList);
  EXPECT_NE(AnalyticsManager::SessionID, session);
  EXPECT_EQ(UIMainTabController::LastPage, GameEnums::MainMenuTabs::Library);
}

TEST_F(StartupJourney, ASessionOpenedFromANotificationSaysSoAndTheNextOneDoesNot) {
  InEarlierRun([&] {
    localSettings->Consent = ConsentDialogState::Applies;
    LaunchToMainScene();
    player.Wait(3);
  });
  SetRemote(RemoteConfigs::new_session, "600");
  // Bound before the launch, so the game finds the notification link when it starts.
  Services().BindInstance<AppLinks>(std::make_shared<DesktopSession>(false, "facetonart://notification?type=102"));
  LaunchToMainScene();
  player.Wait(3);
  StayAway(601);
  WaitForScene(Scenes::Initialize);
  WaitForScene(Scenes::ProjectList);
  player.Wait(3);

  std::vector<std::string> sessions;
  for (const Json& event : ReadAnalytics()) {
    if (event["event"] == "app_session") sessions.push_back(event["parameters"]["open_by"].AsString());
  }
  // The first entry comes from the earlier run, the second from the start by notification, the
  // third from the restart after 601 seconds. The link must not be counted again for that last
  // one.
  EXPECT_THAT(sessions, testing::ElementsAre("launch", "push", "launch"));
}

TEST_F(StartupJourney, AFetchedValueOutlastsARelaunchWhoseFetchFails) {
  InEarlierRun([&] {
    SetRemote(RemoteConfigs::inter_time_delay, "77");
    LaunchToMainScene();
    EXPECT_EQ(config->GetRemoteConfigValue(RemoteConfigs::inter_time_delay, 0), 77);
  });
  script->Always(SdkCall::RemoteFetch, SdkAnswer::Failure());
  LaunchToMainScene();
  // The default passed here is 0 and this run's fetch fails, so 77 can only come from what the
  // earlier run stored.
  EXPECT_EQ(config->GetRemoteConfigValue(RemoteConfigs::inter_time_delay, 0), 77);
}

TEST_F(StartupJourney, TheNotificationRequestIsReportedOnceItHasFirstBeenAnswered) {
  const auto reports = [] { return std::ranges::count(AnalyticsEventNames(), "app_push_request_shown"); };
  std::vector<int64_t> asked;
  for (const bool isAnswered : {false, true, true}) {
    InEarlierRun([&] {
      // Silence leaves the request open, as when the game is closed before the player answers.
      if (!isAnswered) script->Next(SdkCall::Permission, SdkAnswer::Silence());
      LaunchToMainScene();
      player.Wait(3);
      notes.Set("asked", script->Count(SdkCall::Permission));
    });
    asked.push_back(notes["asked"].AsInteger());
    if (!isAnswered) EXPECT_EQ(reports(), 0) << "a request that the player never saw";
  }
  EXPECT_EQ(reports(), 1);
  // Requests per run: one left unanswered, one more because of that, and none once an answer was
  // given. The report is made in the second run and not repeated in the third.
  EXPECT_THAT(asked, testing::ElementsAre(1, 1, 0));
}

TEST_F(StartupJourney, AStartWritesTheSettingsStoreOnlyAFewTimes) {
  std::vector<int> writes;
  std::vector<int> flushes;
  for (int start = 0; start < 2; ++start) {
    InEarlierRun([&] {
      const StoreWriteCounter counter;
      LaunchToLibrary(*this);
      // Read as soon as the library shows, since later flushes don't delay the start. The writes
      // are read 8 seconds later, to include saves that come after it.
      const int flushes = counter.Flushes();
      player.Wait(8);
      notes = Json::Object{{"writes", counter.Writes()}, {"flushes", flushes}};
    });
    writes.push_back(notes["writes"].AsInteger());
    flushes.push_back(notes["flushes"].AsInteger());
  }
  std::cout << fmt::format("settings written {} times in a first start, {} in a later one\n", writes[0], writes[1]);
  std::cout << fmt::format(
      "the main thread flushed {} times until the library showed in a first start, {} in a later "
      "one\n",
      flushes[0], flushes[1]);
  // Once for each frame that saves some, at most every tenth of a second while the game starts, and once for each
  // batch that carries them.
  EXPECT_LE(writes[0], 5);
  EXPECT_LE(writes[1], 2);
  // What the servers configure is written on a worker.
  EXPECT_LE(flushes[0], 22);
  EXPECT_LE(flushes[1], 6);
}

/// What the next start after each moment finds: whether the settings tell of an earlier run, the data folder that they
/// name, and whether that folder holds the user data.
std::set<std::string> Outcomes(SaveMoments& moments, int count, const Path& data) {
  // A set, so hundreds of moments in the same state become one entry, and the sorted order lets a
  // test list the outcomes exactly.
  std::set<std::string> outcomes;
  for (int moment = 0; moment < count; ++moment) {
    const std::string folder = moments.Setting(moment, "last_assets_folder");
    // For example, first_start at 1 with the expected folder and a saved file gives "returning,
    // this folder, user data". A first_start other than 1 counts as a first run.
    outcomes.insert(fmt::format("{}, {}, {}",
                                moments.IntSetting(moment, "first_start") == 1 ? "returning" : "first run",
                                folder == data.native() ? "this folder"
                                : folder.empty()        ? "no folder"
                                                        : "other folder",
                                moments.Holds<UserDataModel>(moment) ? "user data" : "none"));
  }
  return outcomes;
}

TEST_F(StartupJourney, TheSettingsOfAFirstRunLandWithItsFirstUserDataWhereverAKillFalls) {
  SaveMoments moments(*folders);
  LaunchToLibrary(*this);
  player.Wait(3);
  // Just two states may exist: nothing yet, or everything. "returning, this folder, none" would
  // mean that the settings landed ahead of the user data they speak of.
  EXPECT_THAT(Outcomes(moments, moments.Stop(), folders->Data),
              testing::ElementsAre("first run, no folder, none", "returning, this folder, user data"));
}

TEST_F(StartupJourney, ADataFolderThatMovedIsNotedWithTheUserDataThatLandsInIt) {
  const Path moved = home / "moved";
  InEarlierRun([&] { LaunchToLibrary(*this); });
  ASSERT_EQ(store->GetString("last_assets_folder"), folders->Data.native());
  const Path older = folders->Data;
  // Changed between the runs, so the store still names the old folder when the game starts.
  // easel.Open below does the launching.
  folders->Data = moved;

  SaveMoments moments(*folders);
  Easel easel(*this);
  easel.Open(Pictures::kHeart);
  easel.Finish();
  const std::set<std::string> outcomes = Outcomes(moments, moments.Stop(), moved);
  // The move must be seen to complete at some moment. The check after it rules out mixed states,
  // such as the new folder noted while it holds no user data.
  EXPECT_THAT(outcomes, testing::Contains("returning, this folder, user data"));
  EXPECT_THAT(outcomes,
              testing::Each(testing::AnyOf("returning, other folder, none", "returning, this folder, user data")));
  folders->Data = older;
}

TEST_F(StartupJourney, SettingsThatTellOfAnEarlierRunWithoutItsUserDataStartAFirstRun) {
  // Builds the contradiction by hand: the store claims an earlier run, but no user data was ever
  // written. SaveNow puts it on disk before the launch reads it.
  store->SetInt("first_start", 1);
  store->SaveNow();
  LaunchToMainScene();
  EXPECT_TRUE(RuntimeGameConfig::IsNewUser);
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::Not(testing::Contains("_userData == null")));
  player.Wait(3);
  // The start must also repair the mismatch by writing user data of its own, or the next start
  // would face it again.
  EXPECT_TRUE(Files::Exists(folders->Data / "Data" / UserDataModel::kFileName));
}

}  // namespace
}  // namespace Kavento::Faceton
