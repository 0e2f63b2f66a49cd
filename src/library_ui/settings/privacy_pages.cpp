/*
 * Gives the later pages of the settings dialog their behaviour. Most buttons only turn the dialog
 * to another page, on a path from privacy through deletion and confirmation to the final page. The
 * confirmation page does the long work: it runs ErasePlayerData with its buttons locked and the
 * back key held, then turns to the last page or opens itself for another try. Its cancel button
 * also serves as a record, since it stays off once the device may have lost data.
 */
#include "library_ui/settings/privacy_pages.h"

#include "engine/core/application.h"
#include "library_ui/settings/player_data_erasure.h"
#include "platform/max_sdk.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/input/back_button_manager.h"
#include "shell/network/internet_manager.h"

namespace Kavento::Faceton {
namespace {

// In seconds. An erasure that ends sooner shows no spinner.
constexpr float kSpinnerDelay = 1;

Action<> TurningTo(UISettingsMenu& dialog, SettingsPage page) {
  return Guarded(&dialog, [&dialog, page] { dialog.ScrollSnap().ChangePage(page); });
}

void OpenLink(const std::string& analyticsKey, const std::string& address) {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  AnalyticsManager::LogSettingsScreenAction(analyticsKey, "tapped");
  InternetManager::OpenURL(address);
}

void Quit() { Inject<Application>().Quit(); }

}  // namespace

void UIPrivacySettingsMenu::Awake() {
  _termsOfUseButton->OnClick.Subscribe(this, [this] { OpenLink("terms_of_use", _gameConfig->LinkTerms); });
  // The address is fetched at the click and not here, so a remote value that arrives later still
  // counts.
  _policyButton->OnClick.Subscribe(this, [this] { OpenLink("privacy", PolicyAddress()); });
  _gdprButton->OnClick.Subscribe(this, [] { Inject<MaxSdk>().ShowConsentFormForExistingUser([] {}); });
  _deleteMyDataButton->OnClick.Subscribe(this, TurningTo(*_scrollSnapBanner, kDeleteMyDataPage));
  _backButton->OnClick.Subscribe(this, TurningTo(*_scrollSnapBanner, kSettingsPage));
  _closeButton->OnClick.Subscribe(this, [this] {
    AudioManager::PlayOneShot(GameEnums::Sounds::Button);
    _scrollSnapBanner->OnCloseClick();
  });
}

// Checked whenever the page is enabled, because the ad SDK may have no configuration yet when the
// dialog is built. Without one, or outside the GDPR region, the consent row is hidden.
void UIPrivacySettingsMenu::OnEnable() {
  const std::optional<MaxSdkConfiguration> ads = Inject<MaxSdk>().GetSdkConfiguration();
  _gdprButton->Owner().SetActive(ads && ads->Geography == ConsentGeography::Gdpr);
}

std::string UIPrivacySettingsMenu::PolicyAddress() const {
  return _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::link_privacy_policy);
}

void UIDeleteMyDataMenu::Awake() {
  _delete->OnClick.Subscribe(this, TurningTo(*_scrollSnapBanner, kConfirmationPage));
  _cancel->OnClick.Subscribe(this, TurningTo(*_scrollSnapBanner, kSettingsPage));
}

void UIDeleteRequestConfirmationMenu::Awake() {
  _delete->OnClick.Subscribe(this, &UIDeleteRequestConfirmationMenu::OnDeleteClick);
  _cancel->OnClick.Subscribe(this, TurningTo(*_scrollSnapBanner, kSettingsPage));
}

void UIDeleteRequestConfirmationMenu::OnDeleteClick() {
  // A second try has only the device left to clear.
  const bool needsNetwork = _cancel->Interactable();
  // Cancel is on at the first try and after a cloud failure, so the connection is checked then.
  // After a device failure it is off, and the erasure starts even without a network.
  if (needsNetwork && !InternetManager::CheckInternetConnection()) {
    return _nativePopupManager->ShowPopup(LocalizationKey::connection_lost, LocalizationKey::connection_lost_info,
                                          LocalizationKey::ok, TurningTo(*_scrollSnapBanner, kSettingsPage));
  }
  StartRoutine(CoErase());
}

Routine UIDeleteRequestConfirmationMenu::CoErase() {
  // With both buttons off, a second tap can't start another erasure beside this one.
  _delete->SetInteractable(false);
  _cancel->SetInteractable(false);
  HoldBackKey();
  const Tween spinner = Tween::DelayedCall(this, kSpinnerDelay, [this] { ShowSpinner(true); });

  ErasureResult result{};
  co_await ErasePlayerData(result);
  // Without this, the delayed call could still bring up the spinner after a quick erasure has
  // ended.
  spinner.Kill();
  // The back key's action stays in place here, so that on the final page the key quits the game.
  if (result == ErasureResult::Erased) co_return _scrollSnapBanner->ScrollSnap().ChangePage(kDeletedPage);

  const bool isDeviceUntouched = result == ErasureResult::CloudFailed;
  ShowSpinner(false);
  _delete->SetInteractable(true);
  // After a device failure the player can only try again or quit. Only when the device is
  // untouched do cancel and the normal back key return.
  _cancel->SetInteractable(isDeviceUntouched);
  if (isDeviceUntouched) _backButtonManager->RemoveAllActions(this);
  _nativePopupManager->ShowPopup("error_message_title",
                                 isDeviceUntouched ? "delete_my_data_cloud_failed" : "delete_my_data_failed", true);
}

void UIDeleteRequestConfirmationMenu::ShowSpinner(bool shown) {
  _descText->SetActive(!shown);
  _loader->SetActive(shown);
}

void UIDeleteRequestConfirmationMenu::HoldBackKey() {
  _backButtonManager->AddAction(Guarded(this, &UIDeleteRequestConfirmationMenu::OnBackKey), this);
}

// Registers itself anew on each press, so that the next one lands here too. While the erasure runs
// a press does nothing else; after a device failure, or on the final page, it quits.
void UIDeleteRequestConfirmationMenu::OnBackKey() {
  HoldBackKey();
  const bool hasEnded = _delete->Interactable() || _scrollSnapBanner->ScrollSnap().CurrentPage() == kDeletedPage;
  if (hasEnded) Quit();
}

void UIDeleteSuccessMenu::Awake() { _okButton->OnClick.Subscribe(this, Quit); }

}  // namespace Kavento::Faceton
