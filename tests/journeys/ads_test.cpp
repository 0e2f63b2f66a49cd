/*
 * Meets interstitials, rewarded videos and the banner as a player does, tapping through the ad
 * card and checking what AdsManager answers. Remote values and the SDK's answer are set before the
 * launch, so that the start-up already runs with them. Answers come through callbacks into locals,
 * which is why the tests wait for a local to change instead of reading it right after a tap.
 */
#include "ads/ads_manager.h"
#include "ads/banner/ui_ads_banner.h"
#include "library_ui/tiles/ui_image_item.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using AdsJourney = GameTest;

TEST_F(AdsJourney, AnInterstitialWaitsForItsTimeAndAVideoEarnsItsReward) {
  SetRemote(GameEnums::RemoteConfigs::inter_start_time, "10");
  LaunchToMainScene();
  player.Wait(5);
  // The start time is 10 seconds: 5 are too few, and the 6 waited next bring the total past it.
  EXPECT_FALSE(AdsManager::IsInterstitialReady(AdPlacements::kEndColoring));
  player.Wait(6);

  bool wasShown = false;
  AdsManager::ShowInterstitial(AdPlacements::kEndColoring, [&](bool answer) { wasShown = answer; });
  player.WaitFor("AdCard/Continue");
  player.Wait(0.5);
  player.Screenshot("ads-interstitial");
  player.Tap("AdCard/Continue");
  player.WaitUntilGone("AdCard");
  player.WaitUntil("the interstitial's answer", [&] { return wasShown; });

  // Stays empty until the callback runs, so a missing answer cannot pass for a result.
  std::optional<RewardResult> result;
  AdsManager::ShowRewarded(AdPlacements::kGetBooster, [&](RewardResult answer) { result = answer; });
  player.Wait(2.5);
  player.Screenshot("ads-rewarded");
  player.Tap("AdCard/Continue");
  player.WaitUntil("the reward", [&] { return result == RewardResult::Finished; });
}

TEST_F(AdsJourney, AnAdStackReadyAfterTheStartUpBringsTheBannerAndVideosButNoInterstitialBefore) {
  constexpr char kLockedPicture[] = "1767225611000";
  SetRemote(GameEnums::RemoteConfigs::inter_start_time, "10");
  // Late enough for the library to be reached with the ads not yet inited, which the assertion
  // after the launch confirms.
  script->Always(SdkCall::MaxInit, SdkAnswer::Late(12));
  Object listener;
  bool wasInterstitialEarly = false;
  BeforeFrame.Subscribe(&listener, [&] {
    const bool isEarly = AdsManager::IsInited() && !AdsManager::IsAdsRequested();
    // Looked at before each frame and kept by |=, because the stretch between inited and requested
    // can be short and one look after the launch could miss it.
    wasInterstitialEarly |= isEarly && AdsManager::IsInterstitialReady(AdPlacements::kStartColoring);
  });

  LaunchToLibrary(*this);
  ASSERT_FALSE(AdsManager::IsInited()) << "the start-up waited for the ads";
  EXPECT_FALSE(player.Sees("AdBanner/Strip"));
  const GameObject& banner = player.WaitFor("AdBanner/Strip", 20);
  player.Settle();
  player.Screenshot("ads-banner-late");
  const UIAdsBanner& placeholder = *World::Current().FindAll<UIAdsBanner>().at(0);
  EXPECT_GT(placeholder.Transform().WorldRect().max.y, banner.Transform().WorldRect().max.y) << "no room was made";

  player.Tap(FindTile(*this, kLockedPicture));
  player.Tap("AdCard/Continue");
  WaitForScene(GameEnums::Scenes::Viewer);
  EXPECT_EQ(RuntimeGameConfig::ImageItemKey, kLockedPicture);
  EXPECT_FALSE(wasInterstitialEarly);
}

TEST_F(AdsJourney, TheBannerFitsItsPlaceholderInAnyWindow) {
  LaunchToLibrary(*this);
  const GameObject& banner = player.WaitFor("AdBanner/Strip");
  const UIAdsBanner& placeholder = *World::Current().FindAll<UIAdsBanner>().at(0);

  for (const IVec2& window : {kPhone, kTablet}) {
    SetWindowSize(window);
    player.Settle();
    player.Screenshot(window == kPhone ? "ads-banner" : "ads-banner-tablet");
    // Read anew for each window, since a resize moves both rectangles. Touching edges (0) fail
    // just as a gap of 8 does.
    const float margin = placeholder.Transform().WorldRect().max.y - banner.Transform().WorldRect().max.y;
    EXPECT_THAT(margin, testing::AllOf(testing::Gt(0), testing::Lt(8)));
  }
}

}  // namespace
}  // namespace Kavento::Faceton
