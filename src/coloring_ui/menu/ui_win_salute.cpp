/*
 * Times the celebration after a finished picture. One signal brings in the skip button and starts
 * the routine that keeps the time, another starts the confetti; the two meet in a pair of flags
 * that the routine polls. Whether the time runs out or the player skips, the routine ends by
 * hiding the button and firing SalutAnimFinishedSignal.
 */
#include "coloring_ui/menu/ui_win_salute.h"

#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/particle_graphic.h"
#include "engine/ui/selectable.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

constexpr float kEntryWait = 0.4f;
constexpr float kSlideInTime = 0.5f;
constexpr float kSaluteTime = 4.8f;
constexpr float kGreenSaluteTime = 4;

}  // namespace

void UIWinSalute::Begin() {
  _signalBus->Subscribe<ShowSalutSignal>(this, &UIWinSalute::OnShowSalut);
  _signalBus->Subscribe<ShowVieverSkipAnimButtonSignal>(this, [this] { StartRoutine(ShowSkipAnimButton()); });
}

void UIWinSalute::OnShowSalut() {
  // Set before the early return, because the routine waits for it even when no confetti is played.
  _salutStarted = true;
  if (_skipWinAnim || _runtimeGameConfig->Settings()->GreenMode()) return;
  for (ParticleGraphic* confetti : _salut) confetti->Effect.Play();
}

Routine UIWinSalute::ShowSkipAnimButton() {
  _skipWinAnimationButton->Owner().SetActive(true);
  co_await Seconds(kEntryWait);
  _skipWinAnim = false;
  ShowSkipButton(true);
  co_await Seconds(kSlideInTime);
  // Subscribed only after the slide, so a tap on the button while it is still moving in skips
  // nothing.
  _skipWinAnimationButton->OnClick.Subscribe(this, &UIWinSalute::OnSkipClick);

  const bool isGreen = _runtimeGameConfig->Settings()->GreenMode();
  if (!isGreen) co_await WaitUntil([this] { return _salutStarted || _skipWinAnim; });
  // The time counts from the start of the salute, or in green mode from here, as no salute is
  // awaited there. A salute at 10 seconds thus ends at 14.8. Unscaled time keeps this independent
  // of the game's time scale.
  const double end = Time::UnscaledNow() + (isGreen ? kGreenSaluteTime : kSaluteTime);
  co_await WaitUntil([this, end] { return _skipWinAnim || Time::UnscaledNow() >= end; });

  ShowSkipButton(false);
  _signalBus->Fire<SalutAnimFinishedSignal>();
}

void UIWinSalute::ShowSkipButton(bool show) {
  _skipWinAnimationButton->SetInteractable(show);
  _skipWinAnimationButtonPosTweener->Play(show);
  _skipWinAnimationButtonAlphaTweener->Play(show);
}

void UIWinSalute::OnSkipClick() {
  _skipWinAnim = true;
  for (ParticleGraphic* confetti : _salut) confetti->Effect.Stop();
}

}  // namespace Kavento::Faceton
