/*
 * Shows a banner that asks about syncing pictures when a signal arrives, and answers through the
 * callbacks that the signal carried.
 */
#include "shell/popups/ui_dont_lose_your_pics.h"

#include "shell/feedback/audio_manager.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {

void UIDontLoseYourPics::Awake() {
  UIScrollSnapBanner::Awake();
  // Reads `_signal` at the click, so the button answers the latest signal although it is
  // subscribed once.
  _yesButton->OnClick.Subscribe(this, [this] { Answer(_signal.YesCallback); });
  _notNowButton->OnClick.Subscribe(this, [this] { Answer(_signal.NotNowCallback); });
  _signalBus->Subscribe<DontLoseYourPicsSignal>(this, &UIDontLoseYourPics::OnSignal);
}

void UIDontLoseYourPics::OnSignal(const DontLoseYourPicsSignal& signal) {
  _signal = signal;
  _description->SetKey(signal.Again ? "sync_notice_again_desc" : "sync_notice_text");
  OpenBanner();
}

// Takes the callback by value, so it stays intact if running it brings a new signal that
// overwrites `_signal`.
void UIDontLoseYourPics::Answer(Action<> callback) {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (callback) callback();
  CloseBanner();
}

}  // namespace Kavento::Faceton
