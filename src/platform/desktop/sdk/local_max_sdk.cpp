/*
 * Plays the MAX SDK locally. The banner is visible while it is both wanted and loaded; full-screen
 * ads keep the ids of loaded units, which a show uses up, and turn the steps of the card into
 * events. Configuration and consent come from the local settings, once the SDK script has let the
 * start succeed.
 */
#include "platform/desktop/sdk/local_max_sdk.h"

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "platform/desktop/local_settings.h"
#include "platform/desktop/overlay/ad_stage.h"
#include "platform/desktop/overlay/overlay_texts.h"
#include "platform/desktop/phone/desktop_device.h"
#include "platform/desktop/sdk/local_ad_network.h"
#include "platform/native_dialogs.h"

namespace Kavento {
namespace {

using LocalAdNetwork::ShowStep;

constexpr char kNoFill[] = "204: No fill";

/// The amounts are made up, to give the revenue bookkeeping something to count.
MaxAdInfo CardInfo(const std::string& adUnitId, const char* format, double revenue) {
  return {.AdUnitIdentifier = adUnitId,
          .AdFormat = format,
          .NetworkName = LocalAdNetwork::kName,
          .NetworkPlacement = "tips",
          .CreativeIdentifier = "tip",
          .Revenue = revenue,
          .RevenuePrecision = "estimated"};
}

}  // namespace

void LocalMaxBanner::Create(const std::string& adUnitId) {
  _adUnitId = adUnitId;
  LocalAdNetwork::Load(this, SdkCall::MaxBannerLoad, std::bind_front(&LocalMaxBanner::OnLoadAnswer, this));
}

void LocalMaxBanner::OnLoadAnswer(bool isFilled) {
  _isLoaded = isFilled;
  isFilled ? OnLoaded.Raise(Info()) : OnLoadFailed.Raise(kNoFill);
  // The wish is unchanged, but the load state is new: this shows a banner that was wanted before
  // it arrived, and hides one whose new load failed.
  SetWanted(_isWanted);
}

void LocalMaxBanner::SetWanted(bool isWanted) {
  _isWanted = isWanted;
  const bool isVisible = _isWanted && _isLoaded;
  Inject<AdStage>().SetBannerVisible(isVisible);
  // The order matters: a hidden banner does not reach the exchange, so it does not use up the
  // payment. The first visible call sets the flag and pays, and later ones find it set.
  if (isVisible && !std::exchange(_isPaid, true)) {
    // Posted so that listeners do not run inside SetWanted. Info is built when the task runs, with
    // the placement of that moment.
    MainThread::Post(Guarded(this, [this] { OnRevenuePaid.Raise(Info()); }));
  }
}

// The width makes no difference; only the kind of device does.
float LocalMaxBanner::AdaptiveHeight(float) const { return AdStage::BannerHeight(DesktopDevice::IsTablet()); }

MaxAdInfo LocalMaxBanner::Info() const {
  MaxAdInfo info = CardInfo(_adUnitId, "BANNER", 0.0001);
  info.Placement = _placement;
  return info;
}

void LocalMaxFullScreenAds::Load(const std::string& adUnitId) {
  // The id is copied, since the answer may come after the caller's string is gone. The network's
  // Load guards `this`.
  LocalAdNetwork::Load(this, SdkCall::MaxLoad, [this, adUnitId](bool isFilled) {
    if (!isFilled) return OnLoadFailed.Raise(kNoFill);
    _loaded.insert(adUnitId);
    OnLoaded.Raise(Info(adUnitId));
  });
}

void LocalMaxFullScreenAds::Show(const std::string& adUnitId) {
  // Erasing tells whether the unit was loaded and uses it up in one step, so another show needs
  // another load. A unit that was not loaded still goes on, and ends in OnDisplayFailed.
  const bool isLoaded = _loaded.erase(adUnitId) > 0;
  // The info is made now and held by the lambda, so all events of this show carry the same one.
  LocalAdNetwork::Show(this, SdkCall::MaxShow, isLoaded, _isRewarded, [this, info = Info(adUnitId)](ShowStep step) {
    switch (step) {
      case ShowStep::Failed:
        return OnDisplayFailed.Raise("-23: The ad could not be shown");
      case ShowStep::Displayed:
        OnDisplayed.Raise(info);
        return OnRevenuePaid.Raise(info);
      case ShowStep::Watched:
        // An interstitial can be watched to its end too, but earns nothing.
        if (_isRewarded) OnReceivedReward.Raise(info);
        return;
      case ShowStep::Hidden:
        return OnHidden.Raise(info);
    }
  });
}

MaxAdInfo LocalMaxFullScreenAds::Info(const std::string& adUnitId) const {
  return _isRewarded ? CardInfo(adUnitId, "REWARDED", 0.01) : CardInfo(adUnitId, "INTER", 0.005);
}

void LocalMaxSdk::InitializeSdk() {
  Inject<SdkScript>().Answer(SdkCall::MaxInit, Guarded(this, [this](bool succeeded) {
                               // Set before the event, so that its listeners can ask for the
                               // configuration. The event is raised after a failure as well, and
                               // GetSdkConfiguration then gives nothing.
                               _isConfigured = succeeded;
                               OnSdkInitialized.Raise();
                             }));
}

// Gives nothing until the start has succeeded, and a default configuration while the consent is
// unknown. Otherwise it passes the consent on, with the geography derived from it: Gdpr where
// consent applies, Other where not.
std::optional<MaxSdkConfiguration> LocalMaxSdk::GetSdkConfiguration() const {
  if (!_isConfigured) return std::nullopt;
  const ConsentDialogState consent = Inject<LocalSettings>().Consent;
  if (consent == ConsentDialogState::Unknown) return MaxSdkConfiguration{};
  return MaxSdkConfiguration{consent,
                             consent == ConsentDialogState::Applies ? ConsentGeography::Gdpr : ConsentGeography::Other};
}

void LocalMaxSdk::ShowConsentFormForExistingUser(Action<> onComplete) {
  // The callback is given to both the button and the dismissal, so closing the form without the
  // button completes it too.
  Inject<NativeDialogs>().Show(Alert{.Title = TextOf(OverlayText::ConsentTitle),
                                     .Message = TextOf(OverlayText::ConsentMessage),
                                     .Buttons = {{TextOf(OverlayText::Done), onComplete}},
                                     .OnDismiss = onComplete});
}

void LocalMaxSdk::ShowMediationDebugger() {
  const bool fills = Inject<LocalSettings>().AdFill;
  Log::Info(fmt::format("Ad mediation: one network, {}; fill is {}", LocalAdNetwork::kName, fills ? "on" : "off"));
}

bool LocalMaxSdk::IsTablet() const { return DesktopDevice::IsTablet(); }

}  // namespace Kavento
