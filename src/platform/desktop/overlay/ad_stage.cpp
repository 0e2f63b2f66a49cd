/*
 * Runs one card at a time: Play starts the countdown, whose end reports the card as watched, and
 * Close frees the stage.
 */
#include "platform/desktop/overlay/ad_stage.h"

#include "engine/core/clock.h"

namespace Kavento {

bool AdStage::Play(AdPlay play) {
  if (_play) return false;
  _play = std::move(play);
  _elapsed = 0;
  _countdown = StartRoutine(CoCountDown());
  OnChanged.Raise();
  return true;
}

Routine AdStage::CoCountDown() {
  while (SecondsLeft() > 0) {
    co_await NextFrame();
    _elapsed += Time::Delta();
  }
  _play->OnWatched();
  if (ClosesByItself) Close();
}

void AdStage::Close() {
  if (!CanClose()) return;
  // A rewarded card closed after 3 of its 5 seconds stops here, so OnWatched never runs for it.
  _countdown.Stop();
  // The stage is emptied before anyone is told, so a handler may start the next card.
  const Action<> onClosed = std::exchange(_play, std::nullopt)->OnClosed;
  OnChanged.Raise();
  onClosed();
}

void AdStage::SetBannerVisible(bool isVisible) {
  if (std::exchange(_isBannerVisible, isVisible) != isVisible) OnChanged.Raise();
}

}  // namespace Kavento
