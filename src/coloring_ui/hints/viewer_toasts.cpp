/*
 * Runs the toasts of the colouring screen as one routine per toast: wait, vibrate, fade in, stay,
 * fade out. Signals and a close button only start that routine or set a flag that it reads between
 * the two fades. The palette toast also remembers which of its two messages it carries, so that a
 * request to hide the other one leaves it alone.
 */
#include "coloring_ui/hints/viewer_toasts.h"

#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "shell/feedback/vibro_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/viewer_signals.h"

namespace Kavento::Faceton {
namespace {

/// Alpha in a second.
constexpr float kFadeSpeed = 3;
constexpr float kLongTapShowTime = 4;
constexpr float kWandWait = 1;
constexpr float kColorWait = 3;
constexpr float kUntilHidden = std::numeric_limits<float>::infinity();

}  // namespace

void UIViewerToast::Show(float wait, float showTime) {
  // Stopping the old routine leaves the alpha as it is, and the new fade in carries on from there.
  _coShowToast.Stop();
  // A request to go that is still pending was for the toast shown before, even as it faded out: this one has none.
  _needHide = false;
  _coShowToast = StartRoutine(CoShowToast(wait, showTime));
}

Routine UIViewerToast::CoShowToast(float wait, float showTime) {
  if (wait > 0) co_await Seconds(wait);
  _vibroManager->PlayVibroHeavy();
  _canvasGroup->Owner().SetActive(true);
  co_await CoFade(1);
  // A request made during the wait or the fade in is kept and ends this step at once. With
  // kUntilHidden the time limit never passes.
  co_await WaitUntil([this] { return _needHide; }, showTime);
  co_await CoFade(0);
  _canvasGroup->Owner().SetActive(false);
}

Routine UIViewerToast::CoFade(float alpha) {
  // The exact comparison ends because MoveTowards stops on the target: with frames of 0.1 seconds
  // the alpha goes 0.3, 0.6, 0.9, 1.
  while (_canvasGroup->Alpha() != alpha) {
    _canvasGroup->SetAlpha(MoveTowards(_canvasGroup->Alpha(), alpha, kFadeSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

void UILongTapViewerHint::Awake() {
  _signalBus->Subscribe<ShowLongTapHintSignal>(this, &UILongTapViewerHint::ShowToast);
  _closeButton->OnClick.Subscribe(this, &UILongTapViewerHint::HideToast);
}

void UILongTapViewerHint::ShowToast() { Show(0, kLongTapShowTime); }

void UIPaletteHint::Awake() {
  _signalBus->Subscribe<ShowPaletteToastSignal>(this, &UIPaletteHint::ShowToast);
  _signalBus->Subscribe<HidePaletteToastSignal>(this, [this](const HidePaletteToastSignal& signal) {
    if (signal.MagicWandHint == _isMagicWandHint) HideToast();
  });
}

void UIPaletteHint::ShowToast(const ShowPaletteToastSignal& signal) {
  // The kind has to be stored before the toast starts, since the hide handler compares against it.
  _isMagicWandHint = signal.MagicWandHint;
  _description->SetText(
      LocalizationManager::GetValue(_isMagicWandHint ? "select_magic_wand_hint" : "select_first_color_hint"));
  Show(_isMagicWandHint ? kWandWait : kColorWait, kUntilHidden);
}

}  // namespace Kavento::Faceton
