/*
 * Launches the whole game and checks what start-up does with notification links, remote values and
 * the servers' versions. Links, server answers and scripted delays are set before
 * LaunchToMainScene, because the launch itself consumes them. InEarlierRun plays a previous run,
 * whose stored values the next launch finds. Two suites repeat one test over a table of cases, and
 * the lambda at the end of each turns Name into the test's name.
 */
#include "ads/ads_manager.h"
#include "engine/core/application.h"
#include "platform/service_settings.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/scenes/scene_loader.h"
#include "state/runtime_game_config.h"
#include "support/game/game_test.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::Scenes;
using testing::ElementsAre;

struct LaunchCase {
  const char* Name;
  const char* Link;
  /// Of the notification that counts as opened.
  std::vector<std::string> Ids;
};

class LaunchLinkTest : public GameTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchLinkTest, OnlyANumberedNotificationCountsAndOnlyOnce) {
  Services().BindInstance<AppLinks>(std::make_shared<DesktopSession>(false, GetParam().Link));
  LaunchToMainScene();
  // Start-up runs a second time in the same session, yet the link must not be counted again.
  SceneLoader::Instance->LoadScene(Scenes::Initialize);
  // Waiting for Initialize first keeps the next wait from being met by a scene still open from
  // before.
  WaitForScene(Scenes::Initialize);
  WaitForScene(Scenes::ProjectList);
  player.Wait(2);
  std::vector<std::string> ids;
  std::vector<std::string> sessions;
  for (const Json& event : ReadAnalytics()) {
    if (event["event"].AsString() == "app_open_notification") ids.push_back(event["parameters"]["id"].Text());
    if (event["event"].AsString() == "app_session") sessions.push_back(event["parameters"]["open_by"].AsString());
  }
  EXPECT_EQ(ids, GetParam().Ids);
  // Both start-ups together give one session event, and it says "push" just when a notification
  // was counted.
  EXPECT_THAT(sessions, ElementsAre(ids.empty() ? "launch" : "push"));
}

// 4294967308 is 2^32 + 12, so a parser that wrapped at 32 bits would take it for 12 and count it.
// The other refused links lack a type or spell the host with a capital, which does not match.
INSTANTIATE_TEST_SUITE_P(Links, LaunchLinkTest,
                         testing::Values(LaunchCase{"Numbered", "facetonart://notification?type=12", {"12"}},
                                         LaunchCase{"TooLarge", "facetonart://notification?type=4294967308", {}},
                                         LaunchCase{"NoType", "facetonart://notification?id=12", {}},
                                         LaunchCase{"OtherHost", "facetonart://Notification?type=12", {}}),
                         [](const auto& test) { return test.param.Name; });

using InitializeManagerTest = GameTest;

TEST_F(InitializeManagerTest, AFreshRemoteValueBeatsTheStoredOne) {
  InEarlierRun([&] {
    localSettings->Consent = ConsentDialogState::Applies;
    SetRemote(RemoteConfigs::inter_time_delay, "77");
    LaunchToMainScene();
  });
  // A day passes between the runs, and the second one has both the stored 77 and a fresh 88 to
  // choose from.
  clock.Advance(TimeSpan::FromDays(1).TotalSeconds());
  SetRemote(RemoteConfigs::inter_time_delay, "88");
  LaunchToMainScene();
  EXPECT_EQ(AdsManager::GetPlacementDelay(AdPlacements::kEndColoring), 88);
}

struct VersionsCase {
  const char* Name;
  const char* Versions;
  bool HasConfiguration;
};

class VersionStampTest : public GameTest, public testing::WithParamInterface<VersionsCase> {};

TEST_P(VersionStampTest, TheVersionIsStampedOnlyWithAConfigurationFromTheServers) {
  LoopbackServer server;
  server.Answer("/db/servers", {.Body = R"({"Servers":[]})"});
  server.Answer("/db/versions", {.Body = GetParam().Versions});
  Inject<ServiceSettings>().ContentServers = {server.Url()};
  // The version is looked at once the sync has had the time to bring the servers' versions.
  script->Always(SdkCall::RemoteFetch, SdkAnswer::Late(3));
  LaunchToMainScene();
  // The checks after this one rest on it, hence ASSERT. They compare with HasConfiguration, so the
  // false case demands an AppVersion other than the current one.
  ASSERT_EQ(state->Versions()->Config().has_value(), GetParam().HasConfiguration);
  EXPECT_EQ(state->Configs().AppVersion == Application::Version(), GetParam().HasConfiguration);
  EXPECT_EQ(state->Configs().GetEnablePremiumImages(), GetParam().HasConfiguration);
}

INSTANTIATE_TEST_SUITE_P(Servers, VersionStampTest,
                         testing::Values(VersionsCase{"WithoutConfiguration", R"({"Versions":{"News":1}})", false},
                                         VersionsCase{"WithConfiguration",
                                                      R"({"Versions":{"ConfigAndroid":{"EnablePremiumImages":true}}})",
                                                      true}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(InitializeManagerTest, ALateRemoteResultIsNotWaitedForButStillPacesTheAds) {
  SetRemote(RemoteConfigs::inter_time_delay, "77");
  script->Always(SdkCall::RemoteFetch, SdkAnswer::Late(6));
  LaunchToMainScene();
  // The launch has ended before the late answer came. Three more seconds bring it in, and the
  // delay must then change without a new launch.
  EXPECT_NE(AdsManager::GetPlacementDelay(AdPlacements::kEndColoring), 77);
  player.Wait(3);
  EXPECT_EQ(AdsManager::GetPlacementDelay(AdPlacements::kEndColoring), 77);
}

TEST_F(InitializeManagerTest, ASecondStartUpKeepsTheAdController) {
  LaunchToMainScene();
  // The handle is taken before the second start-up and must still hold after it, so start-up may
  // not replace the controller.
  const Handle<AdsDefaultController> controller = AdsManager::GetController<AdsDefaultController>();
  SceneLoader::Instance->LoadScene(Scenes::Initialize);
  WaitForScene(Scenes::Initialize);
  WaitForScene(Scenes::ProjectList);
  EXPECT_TRUE(controller);
  EXPECT_TRUE(AdsManager::IsInterEnabled());
}

}  // namespace
}  // namespace Kavento::Faceton
