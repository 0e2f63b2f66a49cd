/*
 * Checks how the mediator keeps ads in stock: the pauses between retries, the replacement of
 * expired ads, the tiers of the Google waterfall and its share of the shows. The script object
 * decides how the SDKs answer, and paidUnits tells which unit really played. The last suite lets
 * the SDKs, the server and the network fail at random from a fixed seed, then requires one answer
 * for each request and working ads after a calm spell.
 */
#include <fmt/format.h>

#include <random>

#include "ads/ads_test.h"
#include "ads/google/admob_static_platform.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Mediation = AdsTest;

// The pause triples from 5 to 15 to 45 seconds and then stays there. The answers fall at about 0,
// 5, 20, 65 and 110 seconds, so 120 seconds hold five of them and the sixth would come at 155.
TEST_F(Mediation, RetriesComeEverMoreSlowly) {
  localSettings->AdFill = false;
  std::vector<double> pauses;
  double last = clock.Monotonic();
  Mediator().OnAdResponse.Subscribe(&listener, [&](AdType type, const std::string&) {
    // The exchange stores the present time and hands back the previous one, which makes each entry
    // the gap since the answer before it.
    if (type == AdType::Rewarded) pauses.push_back(clock.Monotonic() - std::exchange(last, clock.Monotonic()));
  });
  StartAds();
  Pass(120);
  EXPECT_THAT(pauses,
              ElementsAre(DoubleNear(0, 1), DoubleNear(5, 1), DoubleNear(15, 1), DoubleNear(45, 1), DoubleNear(45, 1)));
}

TEST_F(Mediation, AnAdIsReplacedWhenItExpiresAndAReturnProlongsIt) {
  StartAndLoad();
  const int loads = script->Count(SdkCall::MaxLoad);
  AdsManager::SetExpireRewardTime(30);
  Pass(20);
  // Coming back restarts the 30 seconds. The ad is then 20 seconds old, and 29 more would have
  // expired it at 49; the reload is due between 29 and 31 seconds after the return.
  Inject<Application>().SetInBackground(true);
  Inject<Application>().SetInBackground(false);
  Pass(29);
  EXPECT_EQ(script->Count(SdkCall::MaxLoad), loads);
  Pass(2);
  EXPECT_EQ(script->Count(SdkCall::MaxLoad), loads + 1);
  EXPECT_TRUE(AdsManager::IsRewardedReady());
}

// Each scripted answer serves one Google load in the order asked: high fails at once, mid succeeds
// after two seconds and low fails after two. MAX never fills, so the interstitial can come from
// the waterfall alone.
TEST_F(Mediation, TheWaterfallKeepsTheTierThatLoadsFirstUnderItsOwnName) {
  script->Always(SdkCall::MaxLoad, SdkAnswer::Failure());
  script->Next(SdkCall::GoogleLoad, SdkAnswer::Failure());
  script->Next(SdkCall::GoogleLoad, SdkAnswer::Late(2));
  script->Next(SdkCall::GoogleLoad, {.Succeeds = false, .Delay = 2});
  StartAndLoad();
  EXPECT_THAT(askedOfGoogle, ElementsAre("local-high", "local-mid", "local-low"));
  EXPECT_EQ(CreatePlatform<AdmobStaticPlatform>().GetAdUnitName(), "admob_mid");
  EXPECT_TRUE(PlayInterstitial());
  EXPECT_THAT(paidUnits, ElementsAre("local-mid"));
}

/// An SDK whose ads play at once and say nothing about themselves.
class NamelessGoogleAds : public LocalGoogleAds {
  struct Ad : GoogleAd {
    bool CanShowAd() const override { return true; }
    void Destroy() override {}
    std::optional<GoogleResponseInfo> GetResponseInfo() const override { return std::nullopt; }
    // Opens, pays and closes before Show returns, so the caller has to be ready for all three
    // events inside its own call. The reward callback is ignored.
    void Show(Action<>) override {
      OnOpened.Raise();
      OnPaid.Raise({});
      OnClosed.Raise();
    }
  };

  void Load(GoogleAdFormat, const std::string&, LoadCallback callback) override {
    callback(std::make_shared<Ad>(), {});
  }
};

TEST_F(Mediation, AnAdWithoutARecordPlaysAndIsNotCounted) {
  // Bound before the start, so that the platforms pick up this SDK when they are set up.
  Services().Bind<GoogleMobileAds, NamelessGoogleAds>();
  script->Always(SdkCall::MaxLoad, SdkAnswer::Failure());
  StartAndLoad();
  EXPECT_TRUE(PlayInterstitial());
  EXPECT_THAT(paidUnits, testing::IsEmpty());
}

TEST_F(Mediation, TheMultiplierIsTheWaterfallsShareOfTheShows) {
  constexpr int kShows = 100;
  StartAndLoad();
  for (const float multiplier : {0.0f, 0.3f, 1.0f}) {
    Mediator().SetAdmobMultiplier(multiplier);
    paidUnits.clear();
    for (int show = 0; show < kShows; ++show) {
      ASSERT_TRUE(PlayInterstitial());
      Pass(2);
    }
    // The tolerance shrinks to nothing at both ends: 0 and 1 must give exactly 0 and 100 shows,
    // while 0.3 allows 30 give or take 10.5.
    EXPECT_NEAR(std::ranges::count(paidUnits, "local-high"), multiplier * kShows, 50 * multiplier * (1 - multiplier));
  }
}

/// Makes the SDKs, the bidding server and the network misbehave at random, and keeps book of every answer.
class UnreliableSdks : public AdsTest, public testing::WithParamInterface<int> {
 public:
  static constexpr double kLongFrame = 0.25;

  // Counts finished videos from the stage itself, apart from what AdsManager reports, so that
  // rewards can be checked against it. Clearing isWatching makes each video count once, and the
  // extra 0.01 absorbs rounding in the remaining time.
  UnreliableSdks() {
    settings->BiddingUrl = server.Url("/ad/");
    adStage->OnChanged.Subscribe(&listener, [this] { isWatching = adStage->IsRewarded(); });
    BeforeFrame.Subscribe(&listener, [this] {
      // The stage grants the reward in the frame in which the time runs out.
      if (isWatching && adStage->SecondsLeft() <= kLongFrame + 0.01) {
        isWatching = false;
        ++videosWatched;
      }
    });
  }

  int Roll(int sides) { return static_cast<int>(dice() % sides); }

  SdkAnswer RandomAnswer() {
    if (Roll(2) == 0) return {};
    // Delays run up to 24.9 seconds, and Times of 0, 1 or 2 gives a silent, a normal or a
    // repeating SDK. The braces evaluate the rolls from left to right, which keeps a seed
    // repeatable.
    return {.Succeeds = Roll(2) == 0, .Delay = Roll(2) == 0 ? Roll(250) / 10.0 : 0, .Times = Roll(3)};
  }

  void ChangeTheReply() {
    const char* const kNetworks[] = {"admob", "admob", "admob_static", "other"};
    server.Answer("/ad/", {.Body = fmt::format(R"({{"placements": [{{"net": "{}"}}, {{"net": "{}"}}]}})",
                                               kNetworks[Roll(4)], kNetworks[Roll(4)])});
  }

  // Keeps an index rather than a reference, because answers grows and may move while callbacks are
  // still due. The entry outlives the round, so an answer that comes late or twice is still
  // noticed.
  void AskForAnAd() {
    const size_t request = answers.size();
    answers.push_back(0);
    if (Roll(2) == 0) {
      AdsManager::ShowInterstitial("A", [this, request](bool) { ++answers[request]; });
      return;
    }
    AdsManager::ShowRewarded("B", [this, request, watchedBefore = videosWatched](RewardResult result) {
      ++answers[request];
      EXPECT_TRUE(result != RewardResult::NoInternet || !reachability->IsReachable());
      if (result != RewardResult::Finished) return;
      EXPECT_GT(videosWatched, watchedBefore) << "request " << request << " was rewarded with no video";
      EXPECT_LE(++rewards, videosWatched);
    });
  }

  // Steps 0 to 31 frames between requests, at most 7.75 seconds, so many requests meet an ad that
  // is still loading or playing.
  void Misbehave(int requests) {
    script->Otherwise([this](SdkCall) { return RandomAnswer(); });
    for (int request = 0; request < requests; ++request) {
      SetOnline(Roll(12) != 0);
      if (Roll(5) == 0) ChangeTheReply();
      if (Roll(4) == 0) adStage->Close();
      AskForAnAd();
      Step(Roll(32), kLongFrame);
    }
  }

  /// Lets the late answers and the slowest retry pass.
  void Recover() {
    script->Clear();
    SetOnline(true);
    server.Answer("/ad/", {.Body = R"({"placements": [{"net": "admob"}]})"});
    // The longest late answer and the longest retry pause add up to about 70 seconds, well within
    // these 100.
    RunFor(100, kLongFrame);
  }

  LoopbackServer server;
  std::mt19937 dice{static_cast<unsigned>(GetParam())};
  std::vector<int> answers;
  bool isWatching = false;
  int videosWatched = 0;
  int rewards = 0;
};

TEST_P(UnreliableSdks, EveryRequestIsAnsweredOnceAndAdsComeBack) {
  constexpr int kRounds = 20;
  constexpr int kRequestsPerRound = 50;
  StartAds();
  Mediator().SetAdmobMultiplier(0.5f);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    Misbehave(kRequestsPerRound);
    Recover();
    // Looks at the requests of all rounds so far: a 0 is a lost callback and a 2 a repeated one.
    ASSERT_THAT(answers, testing::Each(1));
    ASSERT_FALSE(AdsManager::IsHideApplicationByAds() || AdsManager::IsInterPlaying() || AdsManager::IsRewardPlaying());

    // The first request may find only an ad that the latest reply does not name.
    ASSERT_TRUE(PlayRewarded() == RewardResult::Finished || (Pass(1), PlayRewarded() == RewardResult::Finished));
    // PlayRewarded bypasses AskForAnAd, so its reward is booked here. Without this the stage's
    // count would run ahead and hide an unearned reward.
    ++rewards;
    ASSERT_TRUE(PlayInterstitial() || (Pass(1), PlayInterstitial()));
  }
  // The check after each round brings 20 rewards by itself, so more than 20 must come from the
  // random requests.
  EXPECT_GT(rewards, 2 * kRounds) << "too few videos got through to test anything";
}

INSTANTIATE_TEST_SUITE_P(Seeds, UnreliableSdks, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Kavento::Faceton
