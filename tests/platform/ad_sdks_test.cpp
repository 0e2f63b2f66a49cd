/*
 * Runs the rewarded videos of two ad SDKs through the same scenarios and checks that both tell the
 * same story in the same order, then checks the banner and the consent settings. Events are noted
 * as words in one list, which Watch joins into a sentence and clears. The script object changes
 * the answer to a coming SDK call, and localSettings decides whether ads are filled.
 */
#include "engine/core/string_utils.h"
#include "platform/google_mobile_ads.h"
#include "support/platform_test.h"

namespace Kavento {
namespace {

class AdSdksTest : public PlatformTest {
 public:
  AdSdksTest() {
    Note(videos.OnLoaded, "loaded");
    Note(videos.OnLoadFailed, "unfilled");
    Note(videos.OnDisplayed, "displayed");
    Note(videos.OnDisplayFailed, "failed");
    Note(videos.OnRevenuePaid, "paid");
    Note(videos.OnReceivedReward, "reward");
    Note(videos.OnHidden, "hidden");
  }

  // Being generic, it takes events with different arguments, which the handler ignores. `what` is
  // copied into the handler, because it outlives this call.
  void Note(auto& event, std::string what) {
    event.Subscribe(&listener, [this, what] { heard.push_back(what); });
  }

  /// Loads and shows a video of either SDK, tries to close it after `seconds`, and tells what was heard.
  std::string Watch(bool isGoogle, double seconds) {
    std::shared_ptr<GoogleAd> ad;
    if (isGoogle) {
      Inject<GoogleMobileAds>().Load(GoogleAdFormat::Rewarded, "unit", [&](auto loaded, const auto&) {
        // Stores the ad and tests it in one step: a null ad counts as unfilled and leaves the show
        // below undone.
        heard.push_back((ad = loaded) ? "loaded" : "unfilled");
      });
    } else {
      videos.Load("unit");
    }
    Step();
    // Google's events belong to the single ad, so they are subscribed between loading and showing
    // it. Those of `videos` belong to the one shared object and are subscribed once, in the
    // constructor.
    if (ad) {
      Note(ad->OnOpened, "displayed");
      Note(ad->OnFailed, "failed");
      Note(ad->OnPaid, "paid");
      Note(ad->OnClosed, "hidden");
      ad->Show([this] { heard.push_back("reward"); });
    } else if (videos.IsReady("unit")) {
      videos.Show("unit");
    }
    RunFor(seconds);
    adStage->Close();
    return Join(std::exchange(heard, {}), " ");
  }

  MaxFullScreenAds& videos = Inject<MaxSdk>().RewardedAds();
  Object listener;
  std::vector<std::string> heard;
};

TEST_F(AdSdksTest, EventsComeInOrderAndEveryVideoPaysButOnlyOneWatchedToItsEndRewards) {
  for (const bool isGoogle : {false, true}) {
    // 5.1 seconds reach the video's end and 3 do not: both pay, but the early close brings no
    // reward.
    EXPECT_EQ(Watch(isGoogle, 5.1), "loaded displayed paid reward hidden");
    EXPECT_EQ(Watch(isGoogle, 3), "loaded displayed paid hidden");

    script->Next(isGoogle ? SdkCall::GoogleShow : SdkCall::MaxShow, SdkAnswer::Failure());
    EXPECT_EQ(Watch(isGoogle, 6), "loaded failed");
    // With no answer to the load there is neither "loaded" nor "unfilled"; nothing becomes ready,
    // nothing is shown, and the sentence stays empty.
    script->Next(isGoogle ? SdkCall::GoogleLoad : SdkCall::MaxLoad, SdkAnswer::Silence());
    EXPECT_EQ(Watch(isGoogle, 6), "");

    localSettings->AdFill = false;
    EXPECT_EQ(Watch(isGoogle, 6), "unfilled");
    localSettings->AdFill = true;
  }
  script->Next(SdkCall::MaxShow, SdkAnswer::Doubled());
  // The show alone was scripted, so "loaded" comes once and what follows from the show comes
  // twice.
  EXPECT_EQ(Watch(false, 6), "loaded displayed paid displayed paid reward reward hidden hidden");
}

TEST_F(AdSdksTest, TheBannerShowsOnlyWhileLoadedAndWantedAndConsentFollowsTheSettings) {
  MaxSdk& max = Inject<MaxSdk>();
  Note(max.Banner().OnRevenuePaid, "paid");
  max.InitializeSdk();
  max.Banner().Create("unit");
  max.Banner().Show();
  // Initialisation answers on a later frame, so until Step there is neither a visible banner nor a
  // configuration.
  EXPECT_FALSE(adStage->IsBannerVisible() || max.GetSdkConfiguration());
  Step();
  EXPECT_TRUE(adStage->IsBannerVisible());
  max.Banner().Hide();
  EXPECT_FALSE(adStage->IsBannerVisible());
  max.Banner().Show();
  Step(2);
  // Showing the banner again after hiding it must not pay a second time.
  EXPECT_THAT(heard, testing::ElementsAre("paid"));

  EXPECT_EQ(max.GetSdkConfiguration()->ConsentDialog, ConsentDialogState::DoesNotApply);
  // The next read must follow this change without another InitializeSdk.
  localSettings->Consent = ConsentDialogState::Applies;
  EXPECT_EQ(max.GetSdkConfiguration()->Geography, ConsentGeography::Gdpr);
}

}  // namespace
}  // namespace Kavento
