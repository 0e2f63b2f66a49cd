/*
 * Answers the buttons of the placeholder views: closing calls back and removes the view shortly
 * afterwards, and the reward button pays once.
 */
#include "ads/mockup/mockup_ads_views.h"

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Kavento::Faceton {
namespace {

constexpr double kSecondsUntilGone = 0.1;

}  // namespace

void MockupAdsInterstitial::OnClose() {
  // The callback is taken out before it is called, so a second click before the view is gone does
  // nothing more for the caller.
  if (const Action<> callback = std::exchange(_closeCallback, nullptr)) callback();
  StartRoutine(CoDestroy());
}

Routine MockupAdsInterstitial::CoDestroy() {
  co_await Seconds(kSecondsUntilGone);
  Owner().Destroy();
}

void MockupAdsReward::OnRewarded() {
  _statusText->SetText("Reward granted.");
  _rewardButton->SetInteractable(false);
  if (_rewardCallback) _rewardCallback();
}

}  // namespace Kavento::Faceton
