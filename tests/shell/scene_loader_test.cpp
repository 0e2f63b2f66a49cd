/*
 * Plays the way from the main menu to the viewer and back on a launched game. The fixture brings
 * up a main menu that can show an ad; the tests then call the loader directly and act as the
 * player, who taps the ad away, presses back, leaves and returns. Results are read from the
 * current scene, the splash screen and the static values in RuntimeGameConfig that describe the
 * picture being opened.
 */
#include "shell/scenes/scene_loader.h"

#include "ads/ads_manager.h"
#include "shell/config/game_config.h"
#include "shell/input/back_button_manager.h"
#include "shell/scenes/ui_splash_screen.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::Scenes;

/// An uncovered main menu with an interstitial ready. The scenes are empty: this is about the way between them.
class SceneLoaderTest : public GameTest {
 protected:
  SceneLoaderTest() {
    SetRemote(GameEnums::RemoteConfigs::inter_start_time, "0");
    Launch();
    for (const Scenes scene : {Scenes::ProjectList, Scenes::Viewer}) {
      Inject<SceneManager>().Register(config->Scenes.at(scene),
                                      [](Container& container) { container.Bind<BackButtonManager>(); });
    }
    WaitForScene(Scenes::ProjectList);
    cover->Hide(true);
    player.WaitUntil("an interstitial", [] { return AdsManager::IsInterstitialReady(AdPlacements::kStartColoring); });
  }

  Injected<SceneLoader> loader;
  Injected<UISplashScreen> cover;
};

TEST_F(SceneLoaderTest, APictureOpensAfterItsInterstitialAndNoOtherMeanwhile) {
  RuntimeGameConfig::ImageColoringMode = GameEnums::ImageColoringMode::Continue;
  loader->LoadViewer(kFoxPicture, true, nullptr, "Animals");
  // The mode changes after the first call, so finding Continue in the viewer proves that the
  // loader keeps the mode of the call it accepted.
  RuntimeGameConfig::ImageColoringMode = GameEnums::ImageColoringMode::Restart;
  loader->LoadViewer(kBalloonPicture, true, nullptr, "Things");
  player.WaitFor("AdCard/Continue");
  EXPECT_TRUE(IsInScene(Scenes::ProjectList));

  player.Tap("AdCard/Continue");
  WaitForScene(Scenes::Viewer);
  EXPECT_EQ(RuntimeGameConfig::ImageItemKey, kFoxPicture);
  EXPECT_EQ(RuntimeGameConfig::ViewerSource, "Animals");
  EXPECT_EQ(RuntimeGameConfig::ImageColoringMode, GameEnums::ImageColoringMode::Continue);
  EXPECT_TRUE(cover->IsVisible());

  loader->LoadScene(Scenes::ProjectList);
  Step(2);
  EXPECT_EQ(RuntimeGameConfig::ImageItemKey, "");
}

TEST_F(SceneLoaderTest, TheBackKeyDuringTheFadeCancelsTheOpeningAndReachesNoScreen) {
  bool wasHeard = false;
  Inject<BackButtonManager>().AddAction([&] { wasHeard = true; }, Object::Process());
  loader->LoadViewer(kFoxPicture, false, nullptr, "Animals");
  // Two steps start the fade without finishing it, so the key arrives while the opening can still
  // be cancelled.
  Step(2);
  player.Back();
  player.Wait(1);
  EXPECT_TRUE(IsInScene(Scenes::ProjectList));
  EXPECT_FALSE(loader->IsFromViewer);
  EXPECT_FALSE(wasHeard);
}

TEST_F(SceneLoaderTest, AnInterstitialThatOutlastsTheSessionOpensNothing) {
  loader->LoadViewer(kFoxPicture, true, "WinScreen");
  player.WaitFor("AdCard/Continue");
  player.Minimize();
  // A day away ends the session, so tapping Continue closes the ad but leads to the main menu
  // instead of the picture.
  clock.Advance(TimeSpan::FromDays(1).TotalSeconds());
  player.Restore();
  player.Tap("AdCard/Continue");
  WaitForScene(Scenes::ProjectList);
  EXPECT_FALSE(loader->IsFromViewer);
}

TEST_F(SceneLoaderTest, ThePictureIsCoveredWhileThePlayerIsAway) {
  loader->LoadViewer(kFoxPicture, false, "WinScreen");
  WaitForScene(Scenes::Viewer);
  // The cover is taken off first; otherwise its being visible after Minimize() would prove
  // nothing.
  cover->Hide(false);
  AdsManager::SetBannerActive(true);
  player.WaitFor("AdBanner/Strip");

  player.Minimize();
  EXPECT_TRUE(cover->IsVisible());
  player.Restore();
  EXPECT_FALSE(cover->IsVisible());
  player.Wait(1);
  EXPECT_TRUE(player.Sees("AdBanner/Strip"));
}

}  // namespace
}  // namespace Kavento::Faceton
