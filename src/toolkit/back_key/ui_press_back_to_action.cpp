/*
 * Counts presses of the back key or a button, and acts if enough of them came within the time
 * window that the first one opened.
 */
#include "toolkit/back_key/ui_press_back_to_action.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "shell/lifecycle/coroutine_manager.h"

namespace Kavento::Faceton {

void UIPressBackToAction::CheckClick() {
  ++_currentCountClicks;
  // Later presses in the window only raise the count; they neither restart nor extend the wait.
  if (!_currentCoroutine) _currentCoroutine = _coroutineManager->StartRoutine(CheckClickCoroutine());
}

void UIPressBackToAction::Awake() {
  if (_options.ClickAction && _options.Button)
    _options.Button->OnClick.Subscribe(this, &UIPressBackToAction::CheckClick);
}

void UIPressBackToAction::Update() {
  if (_input->BackPressed()) CheckClick();
}

Routine UIPressBackToAction::CheckClickCoroutine() {
  // With a count of 1 there is no wait. With 2 and one second, presses at 0 and 0.4 act at 1.0,
  // while a single press is forgotten then.
  if (_currentCountClicks < _options.CountClickToAction) co_await Seconds(_options.Timeout);
  if (std::exchange(_currentCountClicks, 0) >= _options.CountClickToAction) OnClick();
}

void UIPressBackToQuit::OnClick() { Inject<Application>().Quit(); }

}  // namespace Kavento::Faceton
