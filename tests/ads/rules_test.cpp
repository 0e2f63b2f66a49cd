/*
 * Checks the rules that decide whether an ad may show and what the caller hears about it. A table
 * of cases covers the timing of interstitials: each case arranges timers or shows, and a common
 * test then probes just before and just after the expected moment. The other tests follow the
 * answers, flags, signals and analytics through refusals, early closes, late or silent SDKs, hooks
 * and consent. The end covers the mock platform's screens and the choice of mediators.
 */
#include "ads/ads_test.h"
#include "ads/mockup/mockup_ads_platform.h"
#include "ads/rules/ads_manager_helper.h"
#include "shell/signals/ads_signals.h"
#include "state/run_state.h"

namespace Kavento::Faceton {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Seconds counts from the end of Arrange, so time that Arrange itself spends on playing ads is
// already taken off.
struct PaceCase {
  const char* Name;
  /// Runs once ads are on, with a default interval of 45 seconds.
  Action<AdsTest&> Arrange;
  /// From then until the placement "A" may show.
  int Seconds;
};

// The assertion returns from this helper alone; a case that calls it carries on, though the test
// is marked as failed.
void PlayAt(AdsTest& test, const char* placement) { ASSERT_TRUE(test.PlayInterstitial(placement)); }

void PlayThenWatchVideo(AdsTest& test) {
  PlayAt(test, "A");
  test.Pass(10);
  ASSERT_EQ(test.PlayRewarded(), RewardResult::Finished);
}

// A video ends 15 seconds after the interstitial before it.
const PaceCase kPaceCases[] = {
    {"FirstAtOnce", [](AdsTest&) {}, 0},
    {"StartDelayCountsFromActivation", [](AdsTest&) { AdsManager::SetCustomInterDelayOnStart(25); }, 20},
    {"RemoteStartDelay",
     [](AdsTest& test) {
       // The 70 seconds run from the activation and StartAndLoad has already used about five of
       // them, which leaves 65.
       test.config->SetRemoteConfigValue(GameEnums::RemoteConfigs::inter_start_time, "70");
       AdsTest::Controller().OnRemoteConfigInited();
     },
     65},
    {"IntervalCountsFromTheClose", [](AdsTest& test) { PlayAt(test, "A"); }, 45},
    {"PlacementsShareTheInterval", [](AdsTest& test) { PlayAt(test, "B"); }, 45},
    {"OwnDelayFollowsTheSharedTimer",
     [](AdsTest& test) {
       // A has not been shown yet, but its own 60 seconds still count from B's show, since B uses
       // the shared timer.
       AdsManager::SetCustomInterstitialDelays("A", 60);
       PlayAt(test, "B");
     },
     60},
    {"OwnDelayLeavesOthersAlone",
     [](AdsTest& test) {
       // A placement with its own delay does not restart the shared timer when it shows, so A may
       // follow at once.
       AdsManager::SetCustomInterstitialDelays("B", 60);
       PlayAt(test, "B");
     },
     0},
    {"NamedTimerIsShared",
     [](AdsTest& test) {
       // A now counts from B's show but keeps the default interval: it waits 45 seconds, not B's
       // 60.
       AdsManager::SetCustomInterstitialDelays("B", 60);
       AdsTest::Controller().SetTimerPlacementNameForCustomPlacement("A", "B");
       PlayAt(test, "B");
     },
     45},
    {"VideoChangesNothing", PlayThenWatchVideo, 30},
    {"VideoRestartsTheInterval",
     [](AdsTest& test) {
       // The interval starts again when the video ends, so the full 45 seconds remain instead of
       // 30.
       AdsManager::SetRewardResetInterDelay(true);
       PlayThenWatchVideo(test);
     },
     45},
    {"DelayAfterAVideo",
     [](AdsTest& test) {
       // The longer delay still counts from the interstitial, not from the video: 15 of its 90
       // seconds are gone, which leaves 75.
       AdsManager::SetAfterRewardInterDelay(90);
       PlayThenWatchVideo(test);
     },
     75},
    {"DelayAfterAVideoAppliesOnce",
     [](AdsTest& test) {
       // Here the video comes first. The interstitial after it uses up the 90-second delay, and
       // the next one is back to 45.
       AdsManager::SetAfterRewardInterDelay(90);
       test.PlayRewarded();
       PlayAt(test, "A");
     },
     45},
    {"NoAdsWindowOnlyGrows",
     [](AdsTest&) {
       // The second call names an earlier end and is ignored, so the window stays at 100 seconds
       // instead of shrinking to 10.
       AdsManager::SetDisableAdsForTime(DateTime::Now().AddSeconds(100));
       AdsManager::SetDisableAdsForTime(DateTime::Now().AddSeconds(10));
     },
     100},
};

class InterstitialPace : public AdsTest, public testing::WithParamInterface<PaceCase> {};

// Probes one second on either side of the limit: for 45 it expects a refusal at 44 and a show at
// 46. This also proves that a refused request does not restart the timer. Cases with 0 have no
// earlier moment to probe.
TEST_P(InterstitialPace, RefusesUntilItsTime) {
  StartAndLoad();
  AdsManager::SetDefaultInterstitialDelay(45);
  GetParam().Arrange(*this);

  if (GetParam().Seconds > 0) {
    Pass(GetParam().Seconds - 1);
    EXPECT_FALSE(PlayInterstitial("A"));
  }
  Pass(2);
  EXPECT_TRUE(PlayInterstitial("A"));
}

INSTANTIATE_TEST_SUITE_P(Rules, InterstitialPace, testing::ValuesIn(kPaceCases),
                         [](const auto& info) { return info.param.Name; });

// Ads were never started here, so the calls must get along without a controller and still answer.
TEST_F(AdsTest, WithoutAControllerShowsAreDeclined) {
  AdsManager::SetBannerActive(true);
  EXPECT_FALSE(AdsManager::IsInited());
  EXPECT_FALSE(PlayInterstitial());
  EXPECT_EQ(PlayRewarded(), RewardResult::DisabledVideo);
}

TEST_F(AdsTest, NoAdsWindowOutlivesItsControllerAndSparesVideos) {
  StartAndLoad();
  AdsManager::SetBannerActive(true);
  AdsManager::SetDisableAdsForTime(DateTime::Now().AddSeconds(60));

  // Starting again replaces the controller, and the window has to come back from the store. It
  // holds back the banner and interstitials but not rewarded videos.
  StartAndLoad();
  AdsManager::SetBannerActive(true);
  EXPECT_FALSE(PlayInterstitial());
  EXPECT_EQ(PlayRewarded(), RewardResult::Finished);
  EXPECT_FALSE(adStage->IsBannerVisible());

  Pass(60);
  // Nobody asks for the banner again: the earlier request takes effect when the window ends, and
  // the stored key is removed.
  EXPECT_TRUE(adStage->IsBannerVisible());
  EXPECT_FALSE(store->HasKey("no_ads_temporary_disabling"));
}

TEST_F(AdsTest, RewardedAnswersSayWhatHappened) {
  localSettings->AdFill = false;
  StartAndLoad();
  EXPECT_EQ(PlayRewarded(), RewardResult::NotReady);
  SetOnline(false);
  // No video is loaded either, so being offline takes precedence over NotReady.
  EXPECT_EQ(PlayRewarded(), RewardResult::NoInternet);

  SetOnline(true);
  localSettings->AdFill = true;
  ASSERT_TRUE(PassUntil(AdsManager::IsRewardedReady));
  std::vector<RewardResult> answers;
  AdsManager::ShowRewarded("early", [&](RewardResult result) { answers.push_back(result); });
  ASSERT_TRUE(PassUntil([&] { return adStage->CanClose(); }));
  EXPECT_TRUE(AdsManager::IsHideApplicationByAds() && AdsManager::IsRewardPlaying());
  adStage->Close();
  Pass(1);
  EXPECT_THAT(answers, ElementsAre(RewardResult::Canceled));
  EXPECT_FALSE(AdsManager::IsHideApplicationByAds() || AdsManager::IsRewardPlaying());

  EXPECT_EQ(PlayRewarded(), RewardResult::Finished) << "the next video loads right after a quick close";
  // All four requests count as potential: not ready, offline, canceled and finished. The last two
  // reached the screen and count as impressions.
  EXPECT_THAT(AnalyticsEventNames(), Contains("ads_rewarded_potential").Times(4));
  EXPECT_THAT(AnalyticsEventNames(), Contains("ads_rewarded_impression").Times(2));
}

TEST_F(AdsTest, ALateInterstitialIsGivenUpAfterTwoSecondsAndAnsweredOnce) {
  StartAndLoad();
  int closedSignals = 0;
  signals->Subscribe<OnInterstitialClosedSignal>(&listener, [&] { ++closedSignals; });
  // The SDK opens the ad after four seconds and reports it twice. The caller has been told false
  // by then, at about two seconds, and must not hear a second answer when the ad plays after all.
  script->Next(SdkCall::MaxShow, {.Delay = 4, .Times = 2});
  std::vector<bool> answers;
  EXPECT_TRUE(AdsManager::ShowInterstitial("A", [&](bool wasShown) { answers.push_back(wasShown); }));
  EXPECT_FALSE(PlayInterstitial()) << "one is under way";

  Pass(1.8);
  EXPECT_TRUE(answers.empty());
  Pass(0.4);
  EXPECT_THAT(answers, ElementsAre(false));

  // The late ad still covers the game, so the game has to stay hidden until it closes. The closed
  // signal follows within the next second, not at once.
  ASSERT_TRUE(PassUntil([] { return !AdsManager::IsHideApplicationByAds(); }));
  EXPECT_EQ(closedSignals, 0);
  Pass(1);
  EXPECT_EQ(closedSignals, 1);
  EXPECT_THAT(answers, ElementsAre(false));
  // The late ad is counted once, despite the false answer and the SDK's repeated report.
  EXPECT_EQ(store->GetInt("totic"), 1);
}

TEST_F(AdsTest, AnInterstitialThatNeverOpenedIsNoShowAndStartsNoInterval) {
  const std::pair<const char*, SdkAnswer> kFailures[] = {{"refused", SdkAnswer::Failure()},
                                                         {"silent", SdkAnswer::Silence()}};
  for (const auto& [name, failure] : kFailures) {
    SCOPED_TRACE(name);
    StartAndLoad();
    AdsManager::SetDefaultInterstitialDelay(45);
    script->Next(SdkCall::MaxShow, failure);
    std::vector<bool> answers;
    AdsManager::ShowInterstitial("A", [&](bool wasShown) { answers.push_back(wasShown); });
    Pass(12);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(AdsManager::IsHideApplicationByAds());
    // Only 12 of the 45 seconds have passed, so a failed show that had started the interval would
    // make this false.
    EXPECT_TRUE(Controller().IsInterReadyByConditions("A"));
  }
}

// The impressions are raised directly on the mediator, without any show. A missing precision is
// written as "null" but an empty one stays empty, and a missing network name is empty too. A
// banner yields the general event alone, while the other formats yield two.
TEST_F(AdsTest, ImpressionsSayNullOnlyForAMissingPrecisionOrPlacement) {
  StartAds();
  Mediator().OnInterstitialImpressionTracked.Raise(
      {.ADUnitIdentifier = "u", .NetworkName = "n", .AdFormat = "Interstitial"});
  Mediator().OnRewardedImpressionTracked.Raise({.ADUnitIdentifier = "r", .ApplovinRevenuePrecision = "exact"});
  Mediator().OnInterstitialImpressionTracked.Raise({.ADUnitIdentifier = "e", .ApplovinRevenuePrecision = ""});
  Mediator().OnBannerImpressionTracked.Raise({.ADUnitIdentifier = "b", .ApplovinRevenuePrecision = "exact"});
  Step(2);

  std::vector<std::string> lines;
  for (const Json& event : ReadAnalytics()) {
    std::string line = event["event"].AsString();
    if (!line.ends_with("impression")) continue;
    for (const char* key : {"placement", "adunit_id", "network_name", "network_placement_id", "precision", "ad_source",
                            "ad_unit_name", "ad_format"}) {
      // Each event has its own set of parameters; those it lacks are left out, so the line also
      // shows which ones were sent.
      if (const Json* value = event["parameters"].Find(key)) line += fmt::format(" {}={}", key, value->AsString());
    }
    lines.push_back(line);
  }
  EXPECT_THAT(lines, ElementsAre("ads_interstitial_impression placement=null adunit_id=u network_name=n "
                                 "network_placement_id= precision=null",
                                 "ad_impression ad_source=n ad_unit_name=u ad_format=Interstitial",
                                 "ads_rewarded_impression placement=null adunit_id=r network_name= "
                                 "network_placement_id= precision=exact",
                                 "ad_impression ad_source= ad_unit_name=r ad_format=",
                                 "ads_interstitial_impression placement=null adunit_id=e network_name= "
                                 "network_placement_id= precision=",
                                 "ad_impression ad_source= ad_unit_name=e ad_format=",
                                 "ad_impression ad_source= ad_unit_name=b ad_format="));
}

TEST_F(AdsTest, HooksCanHoldBackAndReplaceAShow) {
  StartAndLoad();
  AdsManager::SetCustomInterstitialPlaceActive("off", false);
  EXPECT_FALSE(PlayInterstitial("off"));

  IAdsInterstitialPopup popup;
  AdsManager::SetBeforeInterPopupShower([&]() -> IAdsInterstitialPopup& { return popup; });
  // True means that the request was accepted. The ad itself waits for the popup to close, as the
  // empty paidUnits shows five seconds later.
  EXPECT_TRUE(AdsManager::ShowInterstitial("A", nullptr, true));
  Pass(5);
  EXPECT_TRUE(paidUnits.empty());
  popup.OnClosed.Raise();
  Pass(5);
  // The ad has had its turn, so closing the popup again must not start another; a third paid unit
  // at the end would reveal it.
  popup.OnClosed.Raise();

  std::vector<RewardResult> answers;
  const auto record = [&](RewardResult result) { answers.push_back(result); };
  AdsManager::ShowRewardedOrInter("A", record);
  // Without a condition the request ends as NoRewardNoInter. With this one an interstitial stands
  // in for the video, and the caller still hears Finished.
  AdsManager::SetCustomRewardOrInterCondition([] { return std::map{std::pair(AdType::Interstitial, true)}; });
  AdsManager::ShowRewardedOrInter("A", record);
  Pass(5);
  // Refused consent is checked before the condition set above, so nothing plays and nothing is
  // paid.
  AdsManager::SetCheckGoogleConsent([](const Action<bool>&) { return false; });
  AdsManager::ShowRewardedOrInter("A", record);
  EXPECT_THAT(answers, ElementsAre(RewardResult::NoRewardNoInter, RewardResult::Finished, RewardResult::DisabledVideo));
  EXPECT_THAT(paidUnits, ElementsAre("local-interstitial", "local-interstitial"));
}

TEST_F(AdsTest, WhereConsentAppliesTheStartUpIsTold) {
  localSettings->Consent = ConsentDialogState::Applies;
  StartAds();
  EXPECT_TRUE(RunState::IsShowGDPR);
  EXPECT_FALSE(RunState::GdprNotNeeded);
}

TEST_F(AdsTest, WithoutMaxKeysConsentIsUnknownAndGoogleStillServes) {
  // Cleared before the start, which logs an error and leaves MAX alone. The sum of its calls must
  // be zero even though a banner was asked for, and the interstitial comes from Google's top tier.
  settings->Max.ApplovinSdkKey.clear();
  StartAndLoad();
  AdsManager::SetBannerActive(true);
  EXPECT_THAT(TakeLog(Log::Level::Error), Contains(testing::HasSubstr("No AppLovin keys")));
  EXPECT_TRUE(RunState::GdprNotNeeded);
  EXPECT_TRUE(PlayInterstitial());
  EXPECT_THAT(paidUnits, ElementsAre("local-high"));
  EXPECT_EQ(script->Count(SdkCall::MaxInit) + script->Count(SdkCall::MaxLoad) + script->Count(SdkCall::MaxBannerLoad),
            0);
}

TEST_F(AdsTest, TheMockPlatformPlaysThroughItsButtons) {
  MockupAdsPlatform mockup;
  // This takes the place of StartAds: the controller is set first, then initialized, then
  // activated.
  AdsManager::SetController(std::make_shared<AdsDefaultController>(mockup));
  AdsManager::Initialize();
  AdsManager::ActivateAds();
  AdsManager::SetBannerActive(true);
  player.WaitFor("MockupAdsBanner/Strip");

  std::optional<bool> wasShown;
  AdsManager::ShowInterstitial("A", [&](bool answer) { wasShown = answer; });
  player.Tap("MockupAdsInterstitial/Close");
  // The answer is checked after the panel has gone.
  player.WaitUntilGone("MockupAdsInterstitial/Panel");
  EXPECT_EQ(wasShown, true);

  std::optional<RewardResult> result;
  AdsManager::ShowRewarded("B", [&](RewardResult answer) { result = answer; });
  player.Tap("MockupAdsReward/Reward");
  EXPECT_EQ(player.TextOf("MockupAdsReward/Status"), "Reward granted.");
  player.Tap("MockupAdsReward/Close");
  EXPECT_EQ(result, RewardResult::Finished);
}

// Each rule maps a network to a mediator name. "all" gives both mediators, "MAX" is not recognised
// because of its case and yields to the default, and an unknown default ends in max.
TEST(AdsManagerHelper, AnUnusableRuleFallsBackToTheDefaultAndThenToMax) {
  using enum MediatorTypes;
  const auto choose = AdsManagerHelper::GetMediatorsListByCurrentAttributionNetwork;
  EXPECT_THAT(choose({{"net", "all"}, {"default", "max"}}, "net"), ElementsAre(max, ironsource));
  EXPECT_THAT(choose({{"net", "MAX"}, {"default", "ironsource"}}, "net"), ElementsAre(ironsource));
  EXPECT_THAT(choose({{"default", "other"}}, "net"), ElementsAre(max));
}

}  // namespace
}  // namespace Kavento::Faceton
