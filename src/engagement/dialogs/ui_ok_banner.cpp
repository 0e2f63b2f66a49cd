/*
 * Holds the callback given to Open() until the banner closes, then runs it after OnClose().
 */
#include "engagement/dialogs/ui_ok_banner.h"

#include "engine/ui/selectable.h"
#include "shell/feedback/audio_manager.h"

namespace Kavento::Faceton {

void UIOkBanner::Open(Action<> closedCallback) {
  _closedCallback = std::move(closedCallback);
  OpenBanner();
}

void UIOkBanner::Awake() {
  UIScrollSnapBanner::Awake();
  _okButton->OnClick.Subscribe(this, [this] {
    AudioManager::PlayOneShot(GameEnums::Sounds::Button);
    OnOkButtonClick();
  });
  OnCloseBanner.Subscribe(this, [this] {
    OnClose();
    // Emptied before the call, so a callback that opens this dialog again can store a new one
    // without losing it.
    if (const Action<> callback = std::exchange(_closedCallback, {})) callback();
  });
}

}  // namespace Kavento::Faceton
