/*
 * Ties a dialog's buttons, its back-key entry and its announcements to its open and close events.
 * Opening registers OnCloseClick under _backObject and closing removes that entry, so the entry
 * lasts as long as the dialog is open.
 */
#include "library_ui/dialogs/ui_banner_manager.h"

#include "ads/ads_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/input/back_button_manager.h"
#include "shell/signals/popup_signals.h"

namespace Kavento::Faceton {

void UIBannerManager::Awake() {
  OnOpenBanner.Subscribe(this, &UIBannerManager::OnOpened);
  OnCloseBanner.Subscribe(this, &UIBannerManager::OnClosed);
  if (_openButton) _openButton->OnClick.Subscribe(this, &UIBannerManager::OnOpenButton);
  if (_closeButton) _closeButton->OnClick.Subscribe(this, &UIBannerManager::OnCloseButton);
  Initialize();
}

void UIBannerManager::OnOpenButton() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  OnOpenClick();
}

void UIBannerManager::OnCloseButton() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  // With an entry on the stack, the click goes through the back-key manager as a back press would;
  // with no manager or no entry, the dialog closes directly.
  if (_backButtonManager && _backButtonManager->ContainsAction(&_backObject)) {
    _backButtonManager->OnClick(&_backObject);
  } else {
    OnCloseClick();
  }
}

void UIBannerManager::OnOpened() {
  if (_backButtonManager) _backButtonManager->AddAction(Guarded(this, &UIBannerManager::OnCloseClick), &_backObject);
  Announce(true);
}

void UIBannerManager::OnClosed() {
  if (_backButtonManager) _backButtonManager->RemoveAllActions(&_backObject);
  Announce(false);
}

void UIBannerManager::Announce(bool isOpen) {
  if (_sendOpenCloseSignal) _signalBus->Fire(ScrollBannerViewSignal{.Show = isOpen});
  // The ads banner is switched to the opposite of the dialog: off as it opens, on again as it
  // closes.
  if (_hideAdsBanner) AdsManager::SetBannerActive(!isOpen);
}

}  // namespace Kavento::Faceton
