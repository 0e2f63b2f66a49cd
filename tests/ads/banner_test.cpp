/*
 * Drives the banner through AdsManager::SetBannerActive over the fake SDKs. One test follows the
 * banner from its delayed creation through hiding and showing. The other builds the strip into a
 * column and watches the room it takes and the state of its background.
 */
#include "ads/ads_test.h"
#include "ads/banner/ui_ads_banner.h"
#include "engine/ui/builder.h"
#include "shell/signals/ads_signals.h"
#include "state/run_state.h"

namespace Kavento::Faceton {
namespace {

using Banner = AdsTest;

TEST_F(Banner, IsCreatedAtItsFirstShowAndStaysOutOfTheTutorial) {
  StartAndLoad();
  RunState::ViewMode = GameEnums::ImageListMode::Tutorial;
  AdsManager::SetBannerActive(true);
  Step(3);
  EXPECT_EQ(script->Count(SdkCall::MaxBannerLoad), 0);

  RunState::ViewMode = GameEnums::ImageListMode::None;
  for (const bool isActive : {true, false, true}) {
    AdsManager::SetBannerActive(isActive);
    Step(3);
    EXPECT_EQ(adStage->IsBannerVisible(), isActive);
  }
  // The loop shows the banner twice, yet one load is counted: hiding keeps the created banner for
  // the next show.
  EXPECT_EQ(script->Count(SdkCall::MaxBannerLoad), 1);
}

TEST_F(Banner, ThePlaceholderTakesRoomOnlyOnceAdsAreOn) {
  const Node column = AddColumn(NewCanvas("Screen"), "Column");
  const Node content = AddNode(column, "Content").Flex();
  BuildAdsBanner(column);
  Step(3);
  EXPECT_FLOAT_EQ(content->Size().y, Canvas::kReferenceSize.y);

  StartAds();
  const UIAdsBanner& strip = BuildAdsBanner(column, {.Background = Color::White(), .HideImageIfPaidBannerView = true});
  Step(3);
  EXPECT_GT(strip.Transform().Size().y, 100);
  // What the strip takes is exactly what the flexible content loses, so the column neither
  // overflows nor leaves a gap.
  EXPECT_FLOAT_EQ(content->Size().y, Canvas::kReferenceSize.y - strip.Transform().Size().y);

  const Image& background = *Node(strip).Part<Image>();
  AdsManager::SetBannerActive(true);
  EXPECT_FALSE(background.IsEnabled()) << "the banner was not there before";
  AdsManager::SetBannerActive(true);
  EXPECT_TRUE(background.IsEnabled());
  signals->Fire<AdsBannerPlaceholderViewSignal>();
  EXPECT_FALSE(background.IsEnabled());
}

}  // namespace
}  // namespace Kavento::Faceton
