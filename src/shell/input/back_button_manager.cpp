/*
 * Keeps back actions on a stack and counts presses for the top one. The first press moves that
 * action into _currentAction; it then either runs at its last press or goes back on the stack when
 * the window closes. Whatever changes the stack from outside must allow for this waiting action.
 */
#include "shell/input/back_button_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "shell/lifecycle/coroutine_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr double kPressWindow = 1;

}  // namespace

void BackButtonManager::AddAction(Action<> callback, const Object* obj, int count) {
  if (HasAction(obj)) return;
  // An action waiting for presses is off the stack, so it returns before the new one goes on top.
  // It may belong to `obj` itself, hence the second check, which prevents a duplicate.
  PutWaitingActionBack();
  if (!HasAction(obj)) _actions.push_back({std::move(callback), count, obj->GetLife()});
}

bool BackButtonManager::HasAction(const Object* obj) const {
  return !_actions.empty() && _actions.back().Obj == obj->GetLife();
}

bool BackButtonManager::ContainsAction(const Object* obj) const {
  return std::ranges::find(_actions, obj->GetLife(), &ActionModel::Obj) != _actions.end();
}

void BackButtonManager::RemoveAction(const Object* obj) {
  if (HasAction(obj) && _actions.size() > 1) _actions.pop_back();
}

void BackButtonManager::RemoveAllActions(const Object* obj) {
  // Put back first, so that the erase below finds the waiting action too and its press count is
  // dropped.
  if (_currentAction && _currentAction->Obj == obj->GetLife()) PutWaitingActionBack();
  std::erase_if(_actions, [obj](const ActionModel& action) { return action.Obj == obj->GetLife(); });
}

void BackButtonManager::OnClick(const Object* obj) {
  // Bounded, as an action may add itself again.
  for (auto left = _actions.size(); left > 0 && ContainsAction(obj) && !HasAction(obj); --left) {
    const ActionModel above = PopAction();
    if (above.Callback && above.Obj.IsAlive()) above.Callback();
  }
  if (HasAction(obj)) CkeckClick();
}

void BackButtonManager::CkeckClick() {
  std::erase_if(_actions, [](const ActionModel& action) { return !action.Obj.IsAlive(); });
  if (!_currentAction) {
    if (_actions.empty()) return;
    _currentAction = PopAction();
  }
  // With a Count of 2, the first press gives 1 and opens the window, and a second within it gives
  // 2 and runs the action. Later presses do not extend the window.
  if (++_currentCountClicks >= _currentAction->Count) {
    OnAction();
  } else if (!_currentCoroutine) {
    _currentCoroutine = _coroutineManager->StartRoutine(CheckClickCoroutine());
  }
}

void BackButtonManager::Tick() {
  if (_input->BackPressed()) CkeckClick();
}

// The stack must not be empty; both callers make sure of that.
BackButtonManager::ActionModel BackButtonManager::PopAction() {
  ActionModel top = std::move(_actions.back());
  _actions.pop_back();
  return top;
}

void BackButtonManager::StopCheckClickCoroutine() {
  _currentCoroutine.Stop();
  _currentCountClicks = 0;
}

void BackButtonManager::PutWaitingActionBack() {
  StopCheckClickCoroutine();
  if (_currentAction) _actions.push_back(*std::exchange(_currentAction, std::nullopt));
}

void BackButtonManager::OnAction() {
  StopCheckClickCoroutine();
  // Cleared before the callback runs, so that the callback can add actions without this one being
  // put back.
  const ActionModel action = *std::exchange(_currentAction, std::nullopt);
  if (action.Callback && action.Obj.IsAlive()) action.Callback();
}

Routine BackButtonManager::CheckClickCoroutine() {
  co_await Seconds(kPressWindow);
  PutWaitingActionBack();
}

}  // namespace Kavento::Faceton
