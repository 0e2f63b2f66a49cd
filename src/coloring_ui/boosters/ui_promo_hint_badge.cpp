/*
 * Runs an endless round: wait for a spell without fills or colour choices, offer hints for a
 * rewarded video, then cool down. OnFill and OnColorChosen only raise flags, which the routines
 * read and clear as they count. A pause makes the countdown step zero, so the loops go on turning
 * without getting any further. A tap ends the offer, and an earned reward goes out as
 * PromoAddHintsSignal.
 */
#include "coloring_ui/boosters/ui_promo_hint_badge.h"

#include "ads/ads_manager.h"
#include "coloring_ui/boosters/ui_booster_anim.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/signals/image_list_signals.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;

constexpr float kStartWait = 1.5f;
constexpr float kArriveTime = 0.8f;
constexpr float kLeaveTime = 0.6f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void UIPromoHintBadge::Begin() {
  if (_gameConfig->GetRemoteConfigValue(RemoteConfigs::badge_enabled, 0) == 1) StartRoutine(CoRun());
}

void UIPromoHintBadge::SetPaused(bool paused) {
  _pausePromoBusters = paused;
  // A badge that has faded out would otherwise still catch taps.
  _bonusPromoCanvasGroup->BlocksRaycasts = !paused;
  // An earlier fade that is still running would work against the new one on the same group.
  _fade.Kill();
  _fade = TweenFade(*_bonusPromoCanvasGroup, paused ? 0 : 1, kFadeTime);
}

Routine UIPromoHintBadge::CoRun() {
  co_await Seconds(kStartWait);
  for (;;) {
    co_await CoWaitForIdlePlayer();
    co_await CoOffer();
    co_await CoCoolDown();
  }
}

Routine UIPromoHintBadge::CoWaitForIdlePlayer() {
  const float delay = RemoteSeconds(RemoteConfigs::badge_start_delay);
  do {
    co_await WaitUntil([] { return !UIViewerMenu::ShowTutor; });
    _resetBadge = _changeColor = false;
    for (float left = delay; left > 0; left -= CountdownStep()) {
      co_await NextFrame();
      // Either flag starts the wait afresh: with a delay of 20 seconds, a fill after 15 brings
      // back the full 20.
      if (_resetBadge || _changeColor) left = delay;
      _resetBadge = _changeColor = false;
    }
    while (!AdsManager::IsRewardedReady()) co_await Seconds(1);
  } while (_resetBadge);
}

Routine UIPromoHintBadge::CoOffer() {
  RectTransform& badge = _bonusPromoButton->Transform();
  _promoHintPressed = false;
  _bonusPromoTimer->SetFillAmount(0);
  // Taps count from the start of the arrival. One made before the badge has settled ends the loop
  // below before its first step.
  _bonusPromoButton->OnClick.Subscribe(this, &UIPromoHintBadge::OnBonusPromoClick);
  badge.SetLocalScale(0);
  badge.Owner().SetActive(true);
  co_await TweenScale(badge, 1, kArriveTime).SetEase(Ease::OutBounce);

  const Tween pulse = TweenAttentionPulse(badge);
  const float showTime = RemoteSeconds(RemoteConfigs::badge_show_time);
  // A show time of 0 never enters the loop, so the division below cannot be by zero.
  for (float shown = 0; shown < showTime && !_promoHintPressed; shown += CountdownStep()) {
    _bonusPromoTimer->SetFillAmount(shown / showTime);
    co_await NextFrame();
  }

  // The pulse has to end first, so that two tweens do not work on the badge while it shrinks.
  pulse.Kill();
  _bonusPromoButton->OnClick.Unsubscribe(this);
  co_await TweenScale(badge, 0, kLeaveTime);
  badge.Owner().SetActive(false);
}

Routine UIPromoHintBadge::CoCoolDown() {
  for (float left = RemoteSeconds(RemoteConfigs::badge_time_second); left > 0; left -= CountdownStep()) {
    // A colour chosen during the offer has left the flag up, and it ends the cool-down at once.
    if (std::exchange(_changeColor, false)) break;
    co_await NextFrame();
  }
}

float UIPromoHintBadge::RemoteSeconds(RemoteConfigs key) const {
  return static_cast<float>(_gameConfig->GetRemoteConfigValue(key, 0));
}

float UIPromoHintBadge::CountdownStep() const { return _pausePromoBusters ? 0 : Time::Delta(); }

void UIPromoHintBadge::OnBonusPromoClick() {
  // A second tap must not open a second video. The same flag also ends the loop in CoOffer.
  if (std::exchange(_promoHintPressed, true)) return;
  AnalyticsManager::LogTappedPromoBoosterHint();
  AdsManager::ShowRewarded(AdPlacements::kPromoHintReward, Guarded(this, [this](RewardResult result) {
                             if (GrantsReward(result)) _signalBus->Fire<PromoAddHintsSignal>();
                           }));
}

}  // namespace Kavento::Faceton
