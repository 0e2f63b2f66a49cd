/*
 * Sets up the services for ad tests and turns the ads manager's callbacks into plain return
 * values. The constructor binds and starts the services, then records the units that are asked for
 * and paid. StartAds brings the manager up, and the play helpers step the test clock until an
 * answer comes.
 */
#include "ads/ads_test.h"

#include "services/analytics/analytics_platform_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"

namespace Kavento::Faceton {

AdsTest::AdsTest() {
  adStage->ClosesByItself = true;
  Services().Bind<GameConfig>(GameConfig::Load);
  Services().Bind<AppLifecycleManager>(CreatePersistent<AppLifecycleManager>);
  Services().Bind<CoroutineManager>(CreatePersistent<CoroutineManager>);
  Services().Bind<AdsSignalHelper>();
  Services().Start();

  Inject<LocalGoogleAds>().OnLoadAsked.Subscribe(&listener,
                                                 [this](const std::string& unit) { askedOfGoogle.push_back(unit); });
  for (const AdType type : kFullScreenAdTypes) {
    Mediator().EventsOf(type).ImpressionTracked.Subscribe(
        &listener, [this](const AdInfo& info) { paidUnits.push_back(info.ADUnitIdentifier); });
  }
}

void AdsTest::StartAds() {
  AnalyticsPlatformManager::Init();
  AdsManager::SetController(
      std::make_shared<FacetonAdsController>(Inject<AdsSignalHelper>(), *config, AdsManager::Platform()));
  AdsManager::Initialize();
  // A failure leaves just this function; StartAndLoad would still go on to Pass.
  ASSERT_TRUE(RunUntil(AdsManager::IsInited));
  Step(2);
  AnalyticsPlatformManager::FirebaseInited();
  AdsManager::SetDefaultInterstitialDelay(0);
  AdsManager::ActivateAds();
}

void AdsTest::StartAndLoad() {
  StartAds();
  Pass(5);
}

bool AdsTest::PassUntil(const std::function<bool()>& condition, double seconds) {
  // Measured on the test clock. The condition is checked before the deadline, so one that already
  // holds costs no step.
  const double deadline = clock.Monotonic() + seconds;
  while (!condition()) {
    if (clock.Monotonic() > deadline) return false;
    Step(1, kCoarseFrame);
  }
  return true;
}

bool AdsTest::PlayInterstitial(const std::string& placement) {
  // Shared with the callback, so an answer that comes after this function has returned still has
  // somewhere to go.
  const auto answer = std::make_shared<std::optional<bool>>();
  AdsManager::ShowInterstitial(placement, [answer](bool wasShown) { *answer = wasShown; });
  EXPECT_TRUE(PassUntil([&] { return answer->has_value(); }));
  // EXPECT_TRUE does not stop the function, so without an answer value() throws instead of giving
  // a false result.
  return answer->value();
}

RewardResult AdsTest::PlayRewarded() {
  const auto answer = std::make_shared<std::optional<RewardResult>>();
  AdsManager::ShowRewarded(AdPlacements::kGetBooster, [answer](RewardResult result) { *answer = result; });
  EXPECT_TRUE(PassUntil([&] { return answer->has_value(); }));
  return answer->value();
}

void AdsTest::SetOnline(bool isOnline) {
  reachability->Force(isOnline ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable);
}

}  // namespace Kavento::Faceton
