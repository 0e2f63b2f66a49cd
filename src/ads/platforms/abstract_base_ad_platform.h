#pragma once

#include "ads/platforms/iads_platform.h"
#include "ads/vocabulary/iads_controller.h"
#include "engine/core/date_time.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

/// The one platform of that class, which survives scene loads. It is created at the first call.
template <class Platform>
Platform& CreatePlatform() {
  static Handle<Platform> instance;
  if (!instance) instance = CreatePersistent<Platform>();
  return *instance;
}

/// One value for interstitials and one for rewarded videos.
template <class T>
struct PerAdType {
  T& operator[](AdType type) { return type == AdType::Rewarded ? Rewarded : Interstitial; }
  const T& operator[](AdType type) const { return type == AdType::Rewarded ? Rewarded : Interstitial; }

  T Interstitial;
  T Rewarded;
};

/// The bookkeeping that all platforms share: throttled requests, retries, expiry, and one answer for each show. A
/// platform makes its SDK's calls in the `Internal` hooks, and passes its SDK's events to the handlers.
class AbstractBaseAdPlatform : public Component, public virtual IAdsPlatform {
 public:
  /// A show that its SDK has neither opened nor refused after this many seconds has failed.
  static constexpr float kShowTimeout = 10;

  bool Inited() const override { return _inited; }
  void SetController(IAdsController& controller) override { _adsController = controller; }
  void SetDependencyState(AdPlatformDependencyState state) override { _dependencyState = state; }
  void Initialize() final;
  void SetConsentState(bool) override { RecacheAds(); }
  void RecacheAds() override;

  void Request(AdType type) final;
  bool IsReady(AdType type) override;
  bool Show(AdType type, const std::string& placement, CallbacksData callbacks) override;
  void SetExpirationTime(AdType type, int seconds) override;
  void SetExpired(AdType type) final;
  double GetCurrentRevenue(AdType) override { return 0; }
  OptionalAdInfo GetAdInfo(AdType) override { return std::nullopt; }

 protected:
  virtual void InitializeInternal() = 0;
  virtual void RequestInternal(AdType type) = 0;
  /// Whether the SDK still has the ad that it reported as loaded.
  virtual bool CanShowInternal(AdType) const { return false; }
  virtual void ShowInternal(AdType) {}
  /// Runs once the controller is ready.
  virtual void RequestAds();
  /// An unanswered request holds back the next one for this many seconds.
  virtual int MaxRequestTimeout() const { return 10; }

  // The handlers take note at once; all but the first and the last tell the listeners in the next frame.
  void InitedHandler();
  void LoadedHandler(AdType type, const OptionalAdInfo& info);
  void LoadFailedHandler(AdType type);
  void OpenedHandler(AdType type, const OptionalAdInfo& info);
  void ShowFailedHandler(AdType type);
  void ClosedHandler(AdType type, const OptionalAdInfo& info);
  void RewardedVideoGetRewardHandler();
  void ImpressionHandler(AdType type, const AdInfo& info);

  bool IsIndependent() const { return _dependencyState == AdPlatformDependencyState::Independent; }
  bool IsRequestPending(AdType type) const;
  void ClearRequest(AdType type) { _slots[type].RequestedAt = {}; }
  /// An ad is loaded or being shown, so there is no room for another.
  bool HoldsAd(AdType type) const;
  /// Requests again after 5, then 15, and from then on 45 seconds, until `LoadedHandler` hears of a success.
  void PlanRetry(AdType type);

  Handle<IAdsController> _adsController;

 private:
  /// Where one kind stands between its request and its close.
  struct Slot {
    bool IsInUse() const { return IsShown || Callbacks; }

    DateTime RequestedAt;
    bool IsLoaded = false;
    bool IsShown = false;
    bool IsPaid = false;
    /// There from the start of a show to its end.
    std::optional<CallbacksData> Callbacks;
    RoutineHandle ShowWatch;
    size_t RequestAttempts = 0;
    int ExpirationTime = 0;
  };

  void OnApplicationPause(bool paused) override;

  bool IsKindEnabled(AdType type) const;
  Routine CoWatchShow(AdType type);
  bool EndShow(AdType type, const OptionalAdInfo& info);
  void ResetExpiration(AdType type);
  std::string TimerKey(AdType type, std::string_view purpose) const;

  PerAdType<Slot> _slots;
  AdPlatformDependencyState _dependencyState = AdPlatformDependencyState::Independent;
  bool _initStarted = false;
  bool _inited = false;
};

}  // namespace Kavento::Faceton
