/*
 * Fades a shared overlay in and out as its users come and go. Activate and Deactivate count full
 * users and call SetStatus only at the turning points, while a second count tracks holds on the
 * image alone. SetStatus runs the fade as a routine, or jumps to its end when there is no
 * coroutine manager.
 */
#include "toolkit/overlay/ui_blackout_image.h"

#include "engine/core/clock.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/popup_signals.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

bool IsMainMenu() { return SceneLoader::Instance && SceneLoader::Instance->IsMainMenu(); }

}  // namespace

void UIBlackoutImage::Activate() {
  // The count rises even when the overlay is already up, so each user still needs a Deactivate.
  if (_countActivates++ > 0 && _enabled) return;
  SetStatus(true);
  if (IsMainMenu()) _signalBus->Fire<ShowBlackoutImageSignal>();
}

void UIBlackoutImage::Deactivate() {
  if (_countActivates == 0) return;
  --_countActivates;
  if (_countActivates > 0 || !_enabled) return;
  SetStatus(false);
  if (IsMainMenu()) _signalBus->Fire<HideBlackoutImageSignal>();
}

void UIBlackoutImage::ActivateOnlyRaw() {
  ++_countActivatesOnlyRaw;
  _rawImage->SetEnabled(true);
}

void UIBlackoutImage::DeactivateOnlyRaw(bool force) {
  if (!force && _countActivatesOnlyRaw > 0) {
    if (--_countActivatesOnlyRaw == 0 && !_enabled) _rawImage->SetEnabled(false);
  } else if (_enabled) {
    _countActivatesOnlyRaw = 0;
    _rawImage->SetEnabled(false);
  }
}

void UIBlackoutImage::SetStatus(bool activate) {
  // An unfinished fade would otherwise go on writing to the same tweener.
  _currentCoroutine.Stop();
  // Showing counts at once, but hiding leaves the flag set until Settle clears it after the fade.
  _enabled |= activate;
  if (_countActivatesOnlyRaw == 0) _rawImage->RaycastTarget = activate;
  if (activate) _rawImage->SetEnabled(true);

  if (_coroutineManager) {
    _currentCoroutine = _coroutineManager->StartRoutine(SetStatusCoroutine(activate));
  } else {
    Settle(activate);
    _rawImageTweener->OnTween(activate ? 1 : 0);
  }
}

Routine UIBlackoutImage::SetStatusCoroutine(bool activate) {
  SetCanvasEnabled(true);
  float elapsed = 0;
  while (elapsed <= _time) {
    elapsed += Time::Delta();
    // The last step can overshoot: 1.02 of 1 second is held at 1, so the fade ends exactly on its
    // final value.
    const float progress = Clamp01(elapsed / _time);
    _rawImageTweener->OnTween(activate ? progress : 1 - progress);
    co_await NextFrame();
  }
  co_await NextFrame();
  if (!activate) SetCanvasEnabled(false);
  Settle(activate);
}

void UIBlackoutImage::Settle(bool activate) {
  _enabled = activate;
  _rawImage->SetEnabled(activate);
  _rawImage->RaycastTarget = activate;
}

void UIBlackoutImage::SetCanvasEnabled(bool enabled) {
  _canvas->SetEnabled(enabled);
  _graphicRaycaster->SetEnabled(enabled);
}

}  // namespace Kavento::Faceton
