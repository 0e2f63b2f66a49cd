/*
 * Plays the way from the library into a picture and back over and over, and checks that a round
 * leaves no more alive than the round before. Census counts live things, Survivors notes the lives
 * of services that should outlast a scene change, and the first test compares both across the
 * rounds. PlayRound moves through HurryTo, whose long frames keep many rounds quick. The second
 * test breaks off the fade into a picture instead.
 */
#include "ads/ads_manager.h"
#include "ads/faceton_ads_controller.h"
#include "engagement/events/game_events_manager.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "library_ui/tiles/ui_image_item.h"
#include "services/analytics/analytics_manager.h"
#include "services/cloud/cloud_handler.h"
#include "services/firebase/firebase_manager.h"
#include "services/links/deep_links_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/startup/remote_config_manager.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"
#include "support/game/random_player.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::Scenes;

constexpr double kLongFrame = 1.0 / 3;
constexpr int kSessionSeconds = 60;

std::map<std::string, int> Census() {
  return {{"objects", World::Current().ObjectCount()},
          {"components", World::Current().FindAll<Component>(true).size()},
          {"routines", Routines::RunningCount()},
          {"tweens", Tweens::ActiveCount()},
          {"subscriptions", EventBase::LiveSubscriptionCount()},
          {"textures", Texture::LiveCount()}};
}

// The pack expands to one entry per listed type, so naming another type in Survivors is enough to
// have it compared.
template <class... Survivor>
std::map<std::string_view, Life> LivesOf() {
  return {{TypeName<Survivor>(), Inject<Survivor>().GetLife()}...};
}

std::map<std::string_view, Life> Survivors() {
  return LivesOf<SceneLoader, UISplashScreen, AppLifecycleManager, RuntimeGameConfig, AudioManager, AnalyticsManager,
                 DeepLinksManager, FirebaseManager, RemoteConfigManager, CloudHandler, GameEventsManager,
                 LocalPushesManager>();
}

class SceneRoundsJourney : public GameTest {
 protected:
  SceneRoundsJourney() {
    SetRemote(RemoteConfigs::new_session, std::to_string(kSessionSeconds));
    UseSmallPreviews();
    SetRemote(RemoteConfigs::inter_start_time, "1000000");
  }

  void HurryUntil(std::string_view what, const std::function<bool()>& condition) {
    // At most 100 frames of a third of a second, about 33 seconds of game time, and none if the
    // condition already holds.
    for (int frame = 0; frame < 100 && !condition(); ++frame) Step(1, kLongFrame);
    player.WaitUntil(what, condition, 0);
  }

  void HurryTo(Scenes scene) {
    HurryUntil(EnumName(scene) + " shows", [&] { return IsInScene(scene) && !Inject<UISplashScreen>().IsVisible(); });
    RunFor(3, kLongFrame);
  }

  /// Into a picture and one more polygon, back out, and through the soft restart.
  void PlayRound() {
    SceneLoader::Instance->LoadViewer(Pictures::kFox, false, nullptr, "Library");
    HurryTo(Scenes::Viewer);
    // The argument is how many polygons stay empty: with 10 in the picture and 3 filled it is 6,
    // so one more gets filled. With 5 measured rounds PlayRound runs 3 + 1 + 5 = 9 times, and the
    // picture needs an empty polygon each time.
    easel.FillAllBut(easel.Picture().PolygonCount() - std::ssize(easel.Filled()) - 1);
    player.Back();
    HurryTo(Scenes::ProjectList);

    player.Minimize();
    // One second past the session length set in the constructor, so that the return goes through
    // Initialize.
    clock.Advance(kSessionSeconds + 1);
    player.Restore();
    WaitForScene(Scenes::Initialize);
    HurryTo(Scenes::ProjectList);
  }

  Easel easel{*this};
};

// A handler that was subscribed again would show in the count of subscriptions.
TEST_F(SceneRoundsJourney, RoundsThroughTheThreeScenesLeaveNothingBehind) {
  constexpr int kWarmUpRounds = 3;
  LaunchToLibrary(*this);
  const auto survivors = Survivors();
  const auto* const adsController = &*AdsManager::GetController<FacetonAdsController>();
  RuntimeGameConfig::ImageColoringMode = GameEnums::ImageColoringMode::Continue;
  for (int round = 0; round < kWarmUpRounds; ++round) {
    PlayRound();
    WaitForLibrary(*this);
  }
  // The census follows a fourth round, so whatever the earlier ones created once and kept belongs
  // to the baseline.
  PlayRound();
  const auto census = Census();

  const int rounds = NumberFromEnvironment("FACETON_ROUNDS", 5);
  for (int round = 1; round <= rounds; ++round) {
    PlayRound();
    ASSERT_EQ(Census(), census) << "after round " << round;
  }
  // Equal counts would not reveal a service that was destroyed and made anew, so the lives are
  // compared too.
  for (const auto& [name, life] : Survivors()) EXPECT_TRUE(life == survivors.at(name)) << name;
  EXPECT_EQ(&*AdsManager::GetController<FacetonAdsController>(), adsController);
}

TEST_F(SceneRoundsJourney, TheBackKeyDuringTheFadeIntoAPictureLeadsBackToAWorkingLibrary) {
  LaunchToLibrary(*this);
  player.Tap(FindTile(*this, Pictures::kFox));
  player.WaitUntil("the fade begins", [] { return Inject<UISplashScreen>().IsVisible(); });
  player.Back();
  EXPECT_FALSE(RunUntil([&] { return IsInScene(Scenes::Viewer); }, 3));

  WaitForLibrary(*this);
  // Another picture than the one tapped before, so a late arrival of the fox cannot pass for it.
  OpenPictureFromMenu(*this, Pictures::kBalloon);
  EXPECT_EQ(easel.WaitForPicture().Key(), Pictures::kBalloon);
}

}  // namespace
}  // namespace Kavento::Faceton
