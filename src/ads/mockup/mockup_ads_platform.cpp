/*
 * Puts placeholder views on the screen and raises the ad events itself, so the rules and screens
 * can run without an SDK. Readiness comes from the controller, which must be set before the first
 * question or banner. Show builds the view and reports it as shown, paid and loaded at once, while
 * the closing event waits for the view's callback.
 */
#include "ads/mockup/mockup_ads_platform.h"

#include "ads/mockup/mockup_ads_views.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace Kavento::Faceton {
namespace {

constexpr char kTest[] = "test";

AdInfo TestRecord(const std::string& placement) {
  return {.ADUnitIdentifier = kTest,
          .NetworkName = kTest,
          .NetworkPlacement = kTest,
          .Placement = placement,
          .CreativeIdentifier = kTest};
}

}  // namespace

void MockupAdsPlatform::Initialize() {
  // The flag is set before the event, so a listener already sees the platform as inited, and a
  // second call raises nothing.
  if (!std::exchange(_inited, true)) OnInited.Raise();
}

bool MockupAdsPlatform::IsReady(AdType type) {
  return type == AdType::Rewarded ? _adsController->IsRewardEnabled() : _adsController->IsInited();
}

bool MockupAdsPlatform::Show(AdType type, const std::string& placement, CallbacksData callbacks) {
  const AdInfo record = TestRecord(placement);
  const KindEvents events = EventsOf(type);
  const auto afterClosedEvent = [&](Action<> callback) {
    // The inner function captures by value, because the view calls it long after Show has
    // returned.
    return Guarded(this, [events, record, callback] {
      events.Closed.Raise(record);
      if (callback) callback();
    });
  };

  if (type == AdType::Rewarded) {
    Instantiate(BuildMockupAdsReward, placement, callbacks.CloseCallback, afterClosedEvent(callbacks.RewardedCallback));
  } else {
    Instantiate(BuildMockupAdsInterstitial, placement, afterClosedEvent(callbacks.CloseCallback));
  }
  events.Shown.Raise(record);
  events.ImpressionTracked.Raise(record);
  events.Loaded.Raise(record);
  return true;
}

void MockupAdsPlatform::ShowBanner() {
  // Removing the old banner first keeps repeated calls from stacking banners, and also clears it
  // when banners have been disabled since.
  HideBanner();
  if (!_adsController->IsBannerEnabled()) return;
  _banner = Instantiate(BuildMockupAdsBanner);
  const AdInfo record = TestRecord({});
  OnBannerImpressionTracked.Raise(record);
  OnBannerLoaded.Raise(record);
  OnBannerShown.Raise(record);
}

void MockupAdsPlatform::HideBanner() {
  if (_banner) _banner->Owner().Destroy();
}

float MockupAdsPlatform::GetBannerHeight() const { return MockupAdsBanner::kHeightInPixels; }

}  // namespace Kavento::Faceton
