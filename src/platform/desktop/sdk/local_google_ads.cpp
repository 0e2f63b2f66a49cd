/*
 * Hands out Google ads that the local ad network plays as cards. A filled load makes an ad object
 * that can be shown once, and the steps of its card come back through OnStep as the ad's own
 * events.
 */
#include "platform/desktop/sdk/local_google_ads.h"

#include "platform/desktop/sdk/local_ad_network.h"

namespace Kavento {
namespace {

using LocalAdNetwork::ShowStep;

// Millionths of the currency unit, so each impression pays 0.004 USD.
constexpr int64_t kMadeUpMicros = 4000;

// Must be owned by a shared pointer, as Load makes it, because Show calls shared_from_this.
class LocalGoogleAd : public GoogleAd, public std::enable_shared_from_this<LocalGoogleAd> {
 public:
  LocalGoogleAd(LocalGoogleAds& sdk, bool isRewarded, std::string adUnitId)
      : _sdk(sdk), _isRewarded(isRewarded), _adUnitId(std::move(adUnitId)) {}

  bool CanShowAd() const override { return _canShow; }
  void Destroy() override { _canShow = false; }
  std::optional<GoogleResponseInfo> GetResponseInfo() const override {
    return GoogleResponseInfo{LocalAdNetwork::kName};
  }

  void Show(Action<> onEarnedReward) override {
    // Kept before the show starts, since OnStep reads it at a later step.
    _onEarnedReward = std::move(onEarnedReward);
    // The exchange spends the ad: a second Show, or one after Destroy, passes false and ends in
    // Failed. The bound shared pointer keeps the ad alive for its remaining steps, even when the
    // caller lets go of it.
    LocalAdNetwork::Show(&*_sdk, SdkCall::GoogleShow, std::exchange(_canShow, false), _isRewarded,
                         std::bind_front(&LocalGoogleAd::OnStep, shared_from_this()));
  }

 private:
  /// As Google does: an ad pays at its impression, and a video earns its reward only when it was watched.
  void OnStep(ShowStep step) {
    switch (step) {
      case ShowStep::Failed:
        return OnFailed.Raise({1, "The ad could not be shown."});
      case ShowStep::Displayed:
        _sdk->OnDisplayed.Raise(_adUnitId);
        OnOpened.Raise();
        OnImpressionRecorded.Raise();
        return Pay();
      case ShowStep::Watched:
        if (_isRewarded && _onEarnedReward) _onEarnedReward();
        return;
      case ShowStep::Hidden:
        return OnClosed.Raise();
    }
  }

  void Pay() { OnPaid.Raise({kMadeUpMicros, "Estimated", "USD"}); }

  Handle<LocalGoogleAds> _sdk;
  bool _isRewarded;
  std::string _adUnitId;
  Action<> _onEarnedReward;
  bool _canShow = true;
};

}  // namespace

void LocalGoogleAds::Initialize(Action<> onComplete) {
  // Completes whatever the script answers.
  Inject<SdkScript>().Answer(SdkCall::GoogleInit, [onComplete](bool) { onComplete(); });
}

void LocalGoogleAds::Load(GoogleAdFormat format, const std::string& adUnitId, LoadCallback callback) {
  OnLoadAsked.Raise(adUnitId);
  // The plain `this` is fine, because the network's Load guards the callback with the owner passed
  // to it.
  LocalAdNetwork::Load(this, SdkCall::GoogleLoad, [=, this](bool isFilled) {
    if (!isFilled) return callback(nullptr, {3, "No fill."});
    callback(std::make_shared<LocalGoogleAd>(*this, format == GoogleAdFormat::Rewarded, adUnitId), {});
  });
}

}  // namespace Kavento
