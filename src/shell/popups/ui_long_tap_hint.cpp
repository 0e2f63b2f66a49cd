/*
 * Plays the hint as one sequence: 0.5 s of waiting, 0.3 s fading in, 3 s on show and 0.3 s fading
 * out, 4.1 s in all.
 */
#include "shell/popups/ui_long_tap_hint.h"

#include "engine/core/signal_bus.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "shell/signals/main_menu_signals.h"

namespace Kavento::Faceton {
namespace {

constexpr float kWaitBeforeShowTime = 0.5f;
constexpr float kFadeTime = 0.3f;
constexpr float kShowHintTime = 3;

}  // namespace

void UILongTapHint::Awake() {
  _canvasGroup->SetAlpha(0);
  Inject<SignalBus>().Subscribe<ShowLongTapHint>(this, &UILongTapHint::Show);
  Owner().SetActive(false);
}

void UILongTapHint::Show() {
  // A new signal starts the hint over. Without the kill, the old sequence's last callback would
  // switch the object off during the new run.
  _sequence.Kill();
  Owner().SetActive(true);
  _sequence = Sequence(this)
                  .AppendInterval(kWaitBeforeShowTime)
                  .Append(TweenFade(*_canvasGroup, 1, kFadeTime))
                  .AppendInterval(kShowHintTime)
                  .Append(TweenFade(*_canvasGroup, 0, kFadeTime))
                  .AppendCallback([this] { Owner().SetActive(false); });
}

}  // namespace Kavento::Faceton
