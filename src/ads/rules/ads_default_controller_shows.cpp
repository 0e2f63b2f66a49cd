#include "ads/platforms/iads_platform.h"
#include "ads/rules/ads_default_controller.h"
#include "services/analytics/analytics_manager.h"
#include "toolkit/timers/main_timer.h"
#include "toolkit/timers/network_connection_checker.h"

// When a full-screen ad may show, and the way from a request to its one answer.

namespace Kavento::Faceton {
namespace {

// The key in _lastInterstitialTime that placements without a delay of their own restart.
constexpr char kSharedTimer[] = "";
/// The game goes on without an interstitial that has not opened after this many seconds.
constexpr float kInterstitialPatience = 2;

/// Never empty, and only its first call counts, whichever copy is called.
template <class Result>
Action<Result> AnswerOnce(Action<Result> callback) {
  // Copies of the returned action share this pointer, so using up one uses up all.
  return [pending = std::make_shared<Action<Result>>(std::move(callback))](Result result) {
    // The callback is taken out before it runs, so a call made from inside it finds nothing left
    // to answer.
    if (const Action<Result> answer = std::exchange(*pending, nullptr)) answer(result);
  };
}

// The key type is deduced from the map alone, which lets kSharedTimer convert to a string key.
template <class Key, class Value>
std::optional<Value> Lookup(const std::map<Key, Value>& map, const std::type_identity_t<Key>& key) {
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

bool IsOnline() { return NetworkConnectionChecker::IsConnectionReachable(); }

AdState StateOf(bool isReady) {
  if (isReady) return AdState::success;
  return IsOnline() ? AdState::not_loaded : AdState::no_internet;
}

// Being offline overrides a refusal, and GrantsReward counts NoInternet as earned.
RewardResult UnlessOffline(RewardResult result) { return IsOnline() ? result : RewardResult::NoInternet; }

}  // namespace

// One accepted request. The close callback and the patience timer share ownership, so it outlives
// its place in _interstitial.
struct AdsDefaultController::InterstitialShow {
  std::string Placement;
  Action<bool> Answer;
  /// It stands in for a rewarded video.
  bool IsRewardedInter = false;
  bool HasStarted = false;
  /// The ad was on screen, as its opening or its payment says.
  bool HasOpened = false;
};

void AdsDefaultController::SetCustomInterstitialDelays(const std::string& placement, int delay) {
  _customInterstitialDelays[placement] = delay;
}

void AdsDefaultController::SetCustomInterstitialPlaceActive(const std::string& placement, bool isActive) {
  _customInterstitialPlacementActive[placement] = isActive;
}

void AdsDefaultController::SetTimerPlacementNameForCustomPlacement(const std::string& interPlacement,
                                                                   const std::string& timerPlacement) {
  _customTimersPlacements[interPlacement] = timerPlacement;
}

bool AdsDefaultController::IsPlacementInterstitialActive(const std::string& placement) const {
  return Lookup(_customInterstitialPlacementActive, placement).value_or(true);
}

int AdsDefaultController::GetPlacementDelay(const std::string& placement) const {
  return Lookup(_customInterstitialDelays, placement).value_or(_defaultInterstitialInterval);
}

// Follows one step only: if A names B and B names C, A uses the timer of B.
std::string AdsDefaultController::GetTimerPlacement(const std::string& placement) const {
  return Lookup(_customTimersPlacements, placement).value_or(placement);
}

// The placement's own delay wins, then the delay after a reward, then the default. With a default
// of 30 and 10 after a reward, a placement without its own delay waits 10 after a video, while one
// set to 60 still waits 60.
int AdsDefaultController::IntervalOf(const std::string& placement) const {
  const bool followsReward = _isLastWatchReward && _afterRewardInterDelay > 0;
  return Lookup(_customInterstitialDelays, placement)
      .value_or(followsReward ? _afterRewardInterDelay : _defaultInterstitialInterval);
}

// A placement whose timer has not started yet counts from the shared one. Failing both, a
// placement with its own delay counts from the start of the session.
DateTime AdsDefaultController::IntervalStartOf(const std::string& placement) const {
  if (const auto own = Lookup(_lastInterstitialTime, GetTimerPlacement(placement))) return *own;
  if (const auto shared = Lookup(_lastInterstitialTime, kSharedTimer)) return *shared;
  return _customInterstitialDelays.contains(placement) ? AnalyticsManager::ThisSessionStartTime : DateTime();
}

void AdsDefaultController::ChangeLastInterstitialTime(const std::string& placement) {
  const bool hasOwnTimer = _customInterstitialDelays.contains(placement);
  _lastInterstitialTime[GetTimerPlacement(hasOwnTimer ? placement : kSharedTimer)] = DateTime::Now();
}

void AdsDefaultController::ChangeLastInterstitialTimeAllPlacements() {
  // The shared timer is not among the custom delays, so it is restarted separately below.
  for (const auto& [placement, delay] : _customInterstitialDelays) ChangeLastInterstitialTime(placement);
  ChangeLastInterstitialTime(kSharedTimer);
}

bool AdsDefaultController::IsInterReadyByConditions(const std::string& placement) const {
  if (!IsInterEnabled()) return false;
  if (_customInterStartCheckGetter && !_customInterStartCheckGetter()) return false;
  if (!IsPlacementInterstitialActive(placement)) return false;
  const DateTime now = DateTime::Now();
  // This wait counts from the request for ads, and applies on top of the interval.
  if (_interstitialDelayOnStart && now < _requestAdsTime.AddSeconds(*_interstitialDelayOnStart)) return false;
  // The bound is inclusive: after a start at 12:00:00 with an interval of 30, 12:00:29 is refused
  // and 12:00:30 passes.
  return now >= IntervalStartOf(placement).AddSeconds(IntervalOf(placement));
}

bool AdsDefaultController::IsInterReadyByPlatform() { return _platform.IsReady(AdType::Interstitial); }

bool AdsDefaultController::IsInterstitialReady(const std::string& placement) {
  return IsInterReadyByConditions(placement) && IsInterReadyByPlatform();
}

bool AdsDefaultController::ShowInterstitial(const std::string& placement, Action<bool> closeCallback, bool withPopup) {
  const Action<bool> answer = AnswerOnce(std::move(closeCallback));
  // A refusing check answers the callback itself, so nothing is answered here.
  if (_checkCanShowGoogleConsent && !_checkCanShowGoogleConsent(answer)) return false;
  if (_isInited) _currentInterstitialPlacement = placement;
  if (IsInterReadyByConditions(placement)) return ShowInterstitialBase(placement, answer, withPopup, false);
  answer(false);
  return false;
}

bool AdsDefaultController::ShowInterstitialBase(const std::string& placement, Action<bool> answer, bool withPopup,
                                                bool isRewardedInter) {
  const bool isReady = !_isInterPlayRequested && IsInterReadyByPlatform();
  // A request made while another is pending is refused without being reported as a potential show.
  if (!_isInterPlayRequested) AnalyticsManager::SendInterstitialPotential(placement, StateOf(isReady));
  if (!isReady) {
    answer(false);
    return false;
  }

  // Set before the popup appears, so that a second request is refused while the player reads it.
  _isInterPlayRequested = true;
  const auto show = std::make_shared<InterstitialShow>(InterstitialShow{placement, std::move(answer), isRewardedInter});
  if (!withPopup || !_beforeInterPopupShower) return StartInterstitial(show);

  Event<>& popupClosed = _beforeInterPopupShower().OnClosed;
  popupClosed.Subscribe(this, [this, show, &popupClosed] {
    popupClosed.Unsubscribe(this);
    StartInterstitial(show);
  });
  // True means only that the request was accepted; if the platform refuses after the popup, the
  // caller learns it through the answer.
  return true;
}

bool AdsDefaultController::StartInterstitial(const std::shared_ptr<InterstitialShow>& show) {
  OnBeforeInterstitialShow.Raise();
  _isHideApplicationByAds = true;
  // Stored before the platform is asked, so that an opening reported during Show finds its record.
  _interstitial = show;
  const auto onClose = [this, show] {
    if (show->HasStarted) OnInterstitialEnded(*show);
  };
  // HasStarted is still false while Show runs, so a close reported by a failing Show is ignored
  // and the branch below gives the only ending.
  show->HasStarted = _platform.Show(AdType::Interstitial, show->Placement, {.CloseCallback = Guarded(this, onClose)});
  if (!show->HasStarted) {
    ReleaseInterstitial();
    OnAfterInterstitialShow.Raise();
    show->Answer(false);
    return false;
  }
  MainTimer::WaitAndCall(MainTimer::WAITER_START_INTER, kInterstitialPatience,
                         Guarded(this, [this, show] { OnInterstitialOverdue(*show); }));
  return true;
}

// Lets the game go on and new requests in, but keeps the show in _interstitial. If the ad opens
// late, its close still restarts the interval, though its answer is already spent.
void AdsDefaultController::OnInterstitialOverdue(InterstitialShow& show) {
  if (_isInterPlaying) return;
  _isInterPlayRequested = false;
  show.Answer(false);
}

void AdsDefaultController::OnInterstitialOpened() {
  if (_interstitial) _interstitial->HasOpened = true;
}

// A show that failed was no interstitial: it answers false and starts no interval.
void AdsDefaultController::OnInterstitialEnded(InterstitialShow& show) {
  // An overdue show may end while its successor is under way.
  if (_interstitial.get() == &show) ReleaseInterstitial();
  if (show.HasOpened) _isLastWatchReward = show.IsRewardedInter;
  OnAfterInterstitialShow.Raise();
  // Restarted before the answer, so a callback that asks for another interstitial meets the new
  // interval.
  if (show.HasOpened) ChangeLastInterstitialTime(show.Placement);
  show.Answer(show.HasOpened);
}

void AdsDefaultController::ReleaseInterstitial() {
  // Otherwise the old patience timer could run on into a later show.
  MainTimer::RemoveWaiter(MainTimer::WAITER_START_INTER);
  _interstitial = nullptr;
  _isInterPlayRequested = _isInterPlaying = _isHideApplicationByAds = false;
}

bool AdsDefaultController::IsRewardedReady() {
  return IsRewardEnabled() && IsOnline() && _platform.IsReady(AdType::Rewarded);
}

bool AdsDefaultController::MayShowRewarded() const {
  // The check must answer when it refuses, so it gets an action that does nothing; the caller then
  // answers DisabledVideo itself.
  return (!_checkCanShowGoogleConsent || _checkCanShowGoogleConsent(AnswerOnce<bool>({}))) && IsRewardEnabled();
}

void AdsDefaultController::ShowRewarded(const std::string& placement, Action<RewardResult> closeCallback) {
  const Action<RewardResult> answer = AnswerOnce(std::move(closeCallback));
  if (!MayShowRewarded()) return answer(RewardResult::DisabledVideo);

  _currentRewardedPlacement = placement;
  const bool isReady = IsRewardedReady();
  AnalyticsManager::SendRewardedPotential(placement, StateOf(isReady));
  isReady ? StartRewarded(placement, answer) : answer(UnlessOffline(RewardResult::NotReady));
}

void AdsDefaultController::StartRewarded(const std::string& placement, const Action<RewardResult>& answer) {
  // Empty until the platform has taken the show.
  const auto result = std::make_shared<std::optional<RewardResult>>();
  const auto onReward = [this, result] {
    *result = RewardResult::Finished;
    OnRewardedReward.Raise();
  };
  // Once the show is taken, a close without a reward answers Canceled and one after a reward
  // answers Finished. With the result still empty, the refusal below answers instead.
  const auto onClose = [this, result, answer] {
    if (!*result) return;
    OnRewardedEnded();
    answer(**result);
  };

  _isHideApplicationByAds = true;
  OnBeforeRewardShow.Raise();
  if (_platform.Show(AdType::Rewarded, placement, {Guarded(this, onClose), Guarded(this, onReward)})) {
    *result = RewardResult::Canceled;
    return;
  }
  // Listeners still see IsHideApplicationByAds as true here, as they do after a completed video.
  OnAfterRewardShow.Raise();
  _isHideApplicationByAds = false;
  answer(RewardResult::NotReady);
}

// Runs for a canceled video too, so closing early also brings in the delay after a reward.
void AdsDefaultController::OnRewardedEnded() {
  _isRewardPlaying = false;
  _isLastWatchReward = true;
  // Placements whose own timers have started keep their pace.
  if (_isRewardResetInterDelay) ChangeLastInterstitialTime(kSharedTimer);
  OnAfterRewardShow.Raise();
  _isHideApplicationByAds = false;
}

void AdsDefaultController::SetCustomRewardOrInterCondition(RewardOrInterCondition condition) {
  _customRewardOrInterCondition = std::move(condition);
}

// Without the hook, or when its map lacks the type, the answer is no.
bool AdsDefaultController::MayStandIn(AdType type) const {
  return _customRewardOrInterCondition && Lookup(_customRewardOrInterCondition(), type).value_or(false);
}

// Tries the video first, then an interstitial, each only if the hook allows its kind. An
// interstitial that was on screen answers Finished, so it earns the same reward.
void AdsDefaultController::ShowRewardedOrInter(const std::string& placement, Action<RewardResult> closeCallback) {
  const Action<RewardResult> answer = AnswerOnce(std::move(closeCallback));
  if (!MayShowRewarded()) return answer(RewardResult::DisabledVideo);

  if (MayStandIn(AdType::Rewarded)) {
    if (IsRewardedReady()) return ShowRewarded(placement, answer);
    // ShowRewarded reports the potential itself, so it is reported here only when that call is not
    // reached.
    AnalyticsManager::SendRewardedPotential(placement, StateOf(false));
  }
  if (!MayStandIn(AdType::Interstitial)) return answer(UnlessOffline(RewardResult::NoRewardNoInter));
  if (!IsOnline()) {
    AnalyticsManager::SendInterstitialPotential(placement, AdState::no_internet);
    return answer(RewardResult::NoInternet);
  }

  _currentInterstitialPlacement = placement;
  const auto onAnswer = [answer](bool wasShown) {
    answer(wasShown ? RewardResult::Finished : UnlessOffline(RewardResult::NotReady));
  };
  ShowInterstitialBase(placement, onAnswer, false, true);
}

}  // namespace Kavento::Faceton
