/*
 * Runs the ad stack against a loopback bidding server and checks both directions of the exchange.
 * The form that goes out carries the last impression and the counters, and the reply that comes
 * back decides which units are asked of Google and in what order they are shown. Replies are set
 * before the ads start, since the start-up already sends the first requests. The last suite feeds
 * in broken servers and expects the rewarded video to come from the composite instead.
 */
#include "ads/ads_test.h"
#include "ads/bidding/ads_config_requester.h"
#include "ads/google/admob_platform.h"
#include "ads/preferences/player_prefs_data.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kOneUnit[] = R"({"placements": [{"id": 1, "net": "admob", "placement_id": "bid"}], "params": null})";

class Bidding : public AdsTest {
 public:
  Bidding() {
    settings->BiddingUrl = server.Url("/ad/");
    settings->Waterfall = {"", "", ""};
  }

  void ReplyWith(std::string body) { server.Answer("/ad/", {.Body = std::move(body)}); }

  // Matches the raw body with an ampersand on both sides of the type, so it finds a form only
  // while that field is neither the first nor the last one.
  std::vector<std::string> Forms(const std::string& type) const {
    std::vector<std::string> forms;
    for (const LoopbackServer::Request& request : server.Requests()) {
      if (request.Body.find("&type=" + type + "&") != std::string::npos) forms.push_back(request.Body);
    }
    return forms;
  }

  LoopbackServer server;
};

// Two interstitial forms are expected, one from the start and one from the load after the show.
// Between them dcount goes from 0 to 1 and tcount from the stored 7 to 8. The reply's parameters
// marked "sb" come back at the end of the second form, percent-encoded, so "é" becomes its two
// UTF-8 bytes %C3%A9. "price" is not echoed because the form has a field of that name, and of the
// two "x&y" values the first wins.
TEST_F(Bidding, TheFormReportsTheLastImpressionAndEchoesTheReply) {
  PlayerPrefsData::SetAnalyticsUserId("user 1");
  PlayerPrefsData::SetTotalIntersCount(7);
  ReplyWith(R"({"placements": [{"id": 1, "net": "admob", "placement_id": "unit/1", "rev": 2500}], "params": [
    {"name": "x&y", "value": "a=b é", "sb": true}, {"name": "group", "value": "2", "a": true},
    {"name": "price", "value": "999", "sb": true}, {"name": "x&y", "value": "again", "sb": true}]})");
  AnalyticsParameters recorded;
  AdsManager::Events.OnInterstitialImpressionTracked.Subscribe(
      &listener, [&](const AdInfo& info, const std::string&) { recorded = info.CustomAnalyticsParameters; });
  StartAndLoad();
  ASSERT_TRUE(PlayInterstitial());
  // Gives the load that follows the show time to post the second form.
  Pass(1);

  const std::string ending = "&partner=Organic&platform=android&bundle=io.kavento.faceton&bidnet=Faceton";
  EXPECT_THAT(
      Forms("inter"),
      ElementsAre("price=-1&dcount=0&tcount=7&bidprice=5000&firebase_uid=user%201&type=inter&currency=USD"
                  "&last_impression_placement=&last_impression_source=&last_impression_net=" +
                      ending,
                  "price=4000&dcount=1&tcount=8&bidprice=5000&firebase_uid=user%201&type=inter&currency=USD"
                  "&last_impression_placement=unit%2F1&last_impression_source=Admob&last_impression_net=Faceton" +
                      ending + "&x%26y=a%3Db%20%C3%A9"));
  EXPECT_THAT(Forms("reward"), ElementsAre(StartsWith("price=-1&dcount=0&tcount=0&bidprice=10000&")));
  EXPECT_EQ(server.Requests()[0].Headers["Content-Type"], "application/x-www-form-urlencoded");
  // Just the parameter marked "a" reaches the impression's analytics; those marked "sb" stay out
  // of it.
  EXPECT_EQ(recorded, (AnalyticsParameters{{"group", "2"}}));
}

// Prices go out as whole millionths: 0.0123456 is 12345.6 and is cut to 12345, not rounded up.
// 1e300 does not fit an integer and becomes 2147483647, the largest signed 32-bit value. No frame
// is stepped after Start, so the request text has to be handed over before the routine first
// waits.
TEST_F(Bidding, PricesAreTruncatedAndClamped) {
  std::string text;
  const BidRequest request{.PrevAdInfo = AdInfo{.Revenue = 0.0123456},
                           .MediatorAdInfo = AdInfo{.Revenue = 1e300},
                           .OnAdRequest = [&](const std::string& json) { text = json; }};
  RoutineHost::Process().Start(AdsConfigRequester::GetAdsConfig(request, [](const AdsConfig&) {}));
  EXPECT_THAT(text, StartsWith(R"({"price":12345,"dcount":0,"tcount":0,"bidprice":2147483647,)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("partner":null)"));
}

// The reply lists the ids as 4, 3, 1, 2 to prove that the id and not the position sets the order.
// "ADMOB" is passed over although its id is lowest, because the network name is matched with its
// case. The scripted failure uses up "second", so "third" is asked for next.
TEST_F(Bidding, LoadsAndShowsFollowTheOrderOfTheIds) {
  server.SetScript([](const LoopbackServer::Request& request) {
    if (request.Body.find("&type=reward") != std::string::npos) return LoopbackServer::Reply{};
    return LoopbackServer::Reply{.Body = R"({"placements": [
      {"id": 4, "net": "admob_static", "placement_id": "fourth"}, {"id": 3, "net": "admob", "placement_id": "third"},
      {"id": 1, "net": "ADMOB", "placement_id": "unknown"}, {"id": 2, "net": "admob", "placement_id": "second"}]})"};
  });
  script->Next(SdkCall::GoogleLoad, SdkAnswer::Failure());
  StartAndLoad();
  EXPECT_THAT(askedOfGoogle, ElementsAre("second", "third"));

  // With the first child ready, the next cycle loads the other one.
  Mediator().Request(AdType::Interstitial);
  Pass(1);
  // With no new fill the three shows must live on what is already loaded: the two bid units in the
  // order of their ids, then the composite's ad.
  localSettings->AdFill = false;
  for (int show = 0; show < 3; ++show) ASSERT_TRUE(PlayInterstitial());
  EXPECT_THAT(paidUnits, ElementsAre("third", "fourth", "local-interstitial"));
}

TEST_F(Bidding, AReadyVideoSurvivesTheNextCycleAndPaysWhenSeenButRewardsOnlyWhenWatched) {
  // With MAX failing, a video can come from the bid alone, so a lost bid ad would show up as
  // NotReady.
  script->Always(SdkCall::MaxLoad, SdkAnswer::Failure());
  ReplyWith(kOneUnit);
  StartAndLoad();
  Mediator().Request(AdType::Rewarded);
  Pass(1);
  EXPECT_EQ(PlayRewarded(), RewardResult::Finished);
  EXPECT_THAT(paidUnits, ElementsAre("bid"));

  ASSERT_TRUE(PassUntil(AdsManager::IsRewardedReady));
  std::optional<RewardResult> skipped;
  AdsManager::ShowRewarded(AdPlacements::kGetBooster, [&](RewardResult result) { skipped = result; });
  // Closes at the first moment the stage allows it, which is before the reward is earned.
  ASSERT_TRUE(PassUntil([&] { return adStage->CanClose(); }));
  adStage->Close();
  Pass(1);
  EXPECT_EQ(skipped, RewardResult::Canceled);
  EXPECT_THAT(paidUnits, ElementsAre("bid", "bid")) << "the skipped video was paid for";
}

// The ad stays loaded while the new reply drops its unit. IsRewardedReady still says yes, but the
// show looks for a named unit and answers NotReady without hiding the game. A second later the
// loads that MAX may now fill have replaced it.
TEST_F(Bidding, AnAdThatTheReplyNoLongerNamesIsNotReadyAndOthersLoad) {
  ReplyWith(kOneUnit);
  script->Always(SdkCall::MaxLoad, SdkAnswer::Failure());
  StartAndLoad();
  ReplyWith("{}");
  Controller().RecacheAds();
  Pass(1);
  script->Clear();

  ASSERT_TRUE(AdsManager::IsRewardedReady());
  EXPECT_EQ(PlayRewarded(), RewardResult::NotReady);
  EXPECT_FALSE(PlayInterstitial());
  EXPECT_FALSE(AdsManager::IsHideApplicationByAds());
  Pass(1);
  EXPECT_EQ(PlayRewarded(), RewardResult::Finished);
  EXPECT_TRUE(PlayInterstitial());
}

// Observed is the text that OnAdResponse must report. Url, where given, replaces the loopback
// server's address.
struct BadServer {
  const char* Name;
  LoopbackServer::Reply Reply;
  std::string Observed;
  std::optional<std::string> Url = std::nullopt;
};

const BadServer kBadServers[] = {
    {"Slow",
     {.Body = kOneUnit, .Sent = LoopbackServer::Manner::Stalled},
     "Remote error: 0 InProgress. See logs for details"},
    {"Garbage", {.Body = "<html>"}, "<html>"},
    {"WrongTypes", {.Body = R"({"placements": 5})"}, R"({"placements": 5})"},
    {"Failing", {.Status = 500, .Body = kOneUnit}, "Remote error: 500 ProtocolError. See logs for details"},
    {"Down", {}, "Remote error: 0 ConnectionError. See logs for details", "http://127.0.0.1:1/ad/"},
    {"NotSet", {}, "Remote error: 0 ConnectionError. See logs for details", ""},
};

class FailedBid : public Bidding, public testing::WithParamInterface<BadServer> {};

// A failure is reported as a status and an error name, while a body that arrives but cannot be
// used is reported word for word.
TEST_P(FailedBid, LeavesTheVideoToTheComposite) {
  server.Answer("/ad/", GetParam().Reply);
  settings->BiddingUrl = GetParam().Url.value_or(settings->BiddingUrl);
  // Shortens the wait so that the stalled reply runs into the time limit quickly.
  if (GetParam().Reply.Sent == LoopbackServer::Manner::Stalled) http->Patience = std::chrono::milliseconds(50);
  std::vector<std::string> observed;
  Mediator().OnAdResponse.Subscribe(&listener, [&](AdType, const std::string& text) { observed.push_back(text); });

  StartAds();
  // Long enough for the interstitial and the rewarded request to report once each, and too short
  // for the first retry, which comes after about five seconds.
  Pass(3.6);
  EXPECT_THAT(observed, ElementsAre(GetParam().Observed, GetParam().Observed));
  server.Release();
  EXPECT_EQ(PlayRewarded(), RewardResult::Finished);
  EXPECT_THAT(paidUnits, ElementsAre("local-rewarded"));
  EXPECT_THAT(askedOfGoogle, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bidding, FailedBid, testing::ValuesIn(kBadServers),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Kavento::Faceton
