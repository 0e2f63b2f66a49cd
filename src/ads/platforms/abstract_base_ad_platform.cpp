/*
 * Keeps a slot for each full-screen kind and moves it from request through load and show to close.
 * Public calls end in the `Internal` hooks, and the handlers bring the SDK's answers back into the
 * slot. A time stamp holds back repeated requests, timers drive retries and expiry, and a routine
 * fails a show that never opens. An independent platform asks for the next ad itself after a close
 * or a failed load, while a dependent one leaves that to its parent.
 */
#include "ads/platforms/abstract_base_ad_platform.h"

#include <fmt/format.h>

#include "ads/platforms/relay.h"
#include "toolkit/timers/main_timer.h"
#include "toolkit/timers/network_connection_checker.h"

namespace Kavento::Faceton {
namespace {

constexpr std::array kRetryDelays{5, 15, 45};

void CallLater(Action<> callback) {
  if (callback) MainThread::Post(std::move(callback));
}

}  // namespace

void AbstractBaseAdPlatform::Initialize() {
  if (!std::exchange(_initStarted, true)) InitializeInternal();
}

void AbstractBaseAdPlatform::InitedHandler() {
  if (!std::exchange(_inited, true)) OnInited.Raise();
}

void AbstractBaseAdPlatform::RecacheAds() {
  if (_adsController && _adsController->IsInited()) RequestAds();
}

void AbstractBaseAdPlatform::RequestAds() {
  if (!IsIndependent()) return;
  const bool wantsInterstitial = _adsController->IsInterEnabled() || _adsController->IsInterLoadAlways();
  // The condition is asked only for interstitials, so it never holds back a rewarded video.
  if (wantsInterstitial && _adsController->IsReadyToCacheInterstitial()) Request(AdType::Interstitial);
  if (_adsController->IsRewardEnabled()) Request(AdType::Rewarded);
}

void AbstractBaseAdPlatform::Request(AdType type) {
  if (!NetworkConnectionChecker::IsConnectionReachable()) {
    // Being offline counts as an attempt too, so the waits grow as they do after failed loads.
    if (IsIndependent()) PlanRetry(type);
    return;
  }
  if (IsRequestPending(type) || HoldsAd(type)) return;
  // Noted before the SDK is called, because an answer from inside that call clears it again. Noted
  // afterwards, the time would make an answered request look pending.
  _slots[type].RequestedAt = DateTime::Now();
  RequestInternal(type);
}

bool AbstractBaseAdPlatform::IsRequestPending(AdType type) const {
  // The distance, so that setting the clock back does not block requests until it has caught up.
  return std::abs((DateTime::Now() - _slots[type].RequestedAt).TotalSeconds()) <= MaxRequestTimeout();
}

// The loaded flag alone is not enough: when the SDK no longer has the ad, `CanShowInternal` is
// false and a new request may go out.
bool AbstractBaseAdPlatform::HoldsAd(AdType type) const {
  return _slots[type].IsInUse() || (_slots[type].IsLoaded && CanShowInternal(type));
}

void AbstractBaseAdPlatform::PlanRetry(AdType type) {
  // The counter rises after it is read: attempts 0, 1 and 2 wait 5, 15 and 45 seconds, and attempt
  // 3 is capped at index 2, again 45.
  const int delay = kRetryDelays[std::min(_slots[type].RequestAttempts++, kRetryDelays.size() - 1)];
  const auto retry = [this, type] {
    // Without this, a request still counted as pending would make `Request` return without
    // planning another retry, and the chain would end.
    ClearRequest(type);
    Request(type);
  };
  MainTimer::Subscribe(TimerKey(type, "request"), Guarded(this, retry), DateTime::Now().AddSeconds(delay));
}

void AbstractBaseAdPlatform::LoadedHandler(AdType type, const OptionalAdInfo& info) {
  ClearRequest(type);
  // The next failure starts again at the 5-second delay.
  _slots[type].RequestAttempts = 0;
  _slots[type].IsLoaded = true;
  RaiseLater(*this, EventsOf(type).Loaded, info);
  ResetExpiration(type);
}

// The failure may be the late answer to an older request, so an ad that has loaded meanwhile stays.
void AbstractBaseAdPlatform::LoadFailedHandler(AdType type) {
  ClearRequest(type);
  if (IsIndependent()) PlanRetry(type);
  RaiseLater(*this, EventsOf(type).LoadFailed);
}

bool AbstractBaseAdPlatform::IsReady(AdType type) {
  // `HoldsAd` is also true during a show, so a slot in use has to be ruled out separately.
  return IsKindEnabled(type) && HoldsAd(type) && !_slots[type].IsInUse();
}

bool AbstractBaseAdPlatform::IsKindEnabled(AdType type) const {
  if (!_adsController) return false;
  return type == AdType::Rewarded ? _adsController->IsRewardEnabled() : _adsController->IsInterEnabled();
}

bool AbstractBaseAdPlatform::Show(AdType type, const std::string&, CallbacksData callbacks) {
  if (!IsReady(type)) {
    // A refused show answers at once, before this method returns, whereas a show that has started
    // gets its close callback through the main thread's queue.
    if (callbacks.CloseCallback) callbacks.CloseCallback();
    return false;
  }
  Slot& slot = _slots[type];
  // From here the slot is in use, even if both callbacks are empty. This and the watch come before
  // `ShowInternal`, so that an SDK answering inside that call finds a show to open or end.
  slot.Callbacks = std::move(callbacks);
  slot.IsPaid = false;
  slot.ShowWatch = StartRoutine(CoWatchShow(type));
  ShowInternal(type);
  return true;
}

Routine AbstractBaseAdPlatform::CoWatchShow(AdType type) {
  co_await Seconds(kShowTimeout);
  ShowFailedHandler(type);
}

void AbstractBaseAdPlatform::OpenedHandler(AdType type, const OptionalAdInfo& info) {
  _slots[type].ShowWatch.Stop();
  if (!std::exchange(_slots[type].IsShown, true)) RaiseLater(*this, EventsOf(type).Shown, info);
}

void AbstractBaseAdPlatform::ImpressionHandler(AdType type, const AdInfo& info) {
  // The flag is reset by the next show and not by the close, so a payment reported after the close
  // still counts, once.
  if (!std::exchange(_slots[type].IsPaid, true)) EventsOf(type).ImpressionTracked.Raise(info);
}

void AbstractBaseAdPlatform::RewardedVideoGetRewardHandler() {
  // Taking the callback out leaves an empty one behind, so a repeated reward event gives nothing.
  if (auto& callbacks = _slots.Rewarded.Callbacks) CallLater(std::exchange(callbacks->RewardedCallback, {}));
}

void AbstractBaseAdPlatform::ShowFailedHandler(AdType type) {
  if (!EndShow(type, std::nullopt)) return;
  ClearRequest(type);
  if (type == AdType::Rewarded && IsIndependent()) PlanRetry(type);
}

void AbstractBaseAdPlatform::ClosedHandler(AdType type, const OptionalAdInfo& info) {
  if (EndShow(type, info) && IsIndependent()) Request(type);
}

/// False when there was no show to end: the SDK has repeated itself.
bool AbstractBaseAdPlatform::EndShow(AdType type, const OptionalAdInfo& info) {
  Slot& slot = _slots[type];
  if (!slot.IsInUse()) return false;
  slot.ShowWatch.Stop();
  slot.IsLoaded = slot.IsShown = false;
  // The callbacks leave the slot before any of them runs, so a close callback can already start
  // another show.
  if (const auto callbacks = std::exchange(slot.Callbacks, std::nullopt)) CallLater(callbacks->CloseCallback);
  RaiseLater(*this, EventsOf(type).Closed, info);
  return true;
}

void AbstractBaseAdPlatform::SetExpirationTime(AdType type, int seconds) {
  _slots[type].ExpirationTime = seconds;
  ResetExpiration(type);
}

void AbstractBaseAdPlatform::ResetExpiration(AdType type) {
  const Slot& slot = _slots[type];
  // The time runs from this call: an ad loaded at 12:00 with 3600 seconds expires at 13:00.
  if (!Inited() || !slot.IsLoaded || slot.ExpirationTime <= 0) return;
  const auto expire = [this, type] {
    // An ad on screen is left alone; `EndShow` clears its loaded flag.
    if (!_slots[type].IsInUse()) SetExpired(type);
  };
  MainTimer::Subscribe(TimerKey(type, "expiration"), Guarded(this, expire),
                       DateTime::Now().AddSeconds(slot.ExpirationTime));
}

void AbstractBaseAdPlatform::SetExpired(AdType type) {
  _slots[type].IsLoaded = false;
  EventsOf(type).Expired.Raise(std::nullopt);
}

void AbstractBaseAdPlatform::OnApplicationPause(bool paused) {
  if (paused) return;
  for (const AdType type : kFullScreenAdTypes) ResetExpiration(type);
}

std::string AbstractBaseAdPlatform::TimerKey(AdType type, std::string_view purpose) const {
  return fmt::format("{}_{}_{}", type == AdType::Rewarded ? "rewarded" : "inter", purpose, Name());
}

}  // namespace Kavento::Faceton
