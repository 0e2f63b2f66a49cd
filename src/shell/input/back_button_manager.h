#pragma once

#include <optional>
#include <vector>

#include "engine/core/service.h"

namespace Kavento {
class Input;
}

namespace Kavento::Faceton {

class CoroutineManager;

/// The stack of what the back key does, topmost screen last. An action leaves the stack when it runs; its owner adds
/// it again if it should stay. Each scene has one.
class BackButtonManager : public Service, public ITickable {
 public:
  /// The action runs at the `count`th press within a second, and never after `obj` has ended. Nothing is added while
  /// the top action is that of `obj`.
  void AddAction(Action<> callback, const Object* obj, int count = 1);
  /// Whether the top action is that of `obj`.
  bool HasAction(const Object* obj) const;
  bool ContainsAction(const Object* obj) const;
  /// Removes the top action if it is that of `obj`, unless it is the only one.
  void RemoveAction(const Object* obj);
  /// Removes the actions of `obj` wherever they stand, for a dialog that closed by other means.
  void RemoveAllActions(const Object* obj);

  /// An on-screen back button of `obj`: runs the actions above its own, then counts a press for it.
  void OnClick(const Object* obj);
  /// Counts a press of the back key.
  void CkeckClick();

  void Tick() override;

 private:
  struct ActionModel {
    Action<> Callback;
    int Count;
    Life Obj;
  };

  ActionModel PopAction();
  void StopCheckClickCoroutine();
  void PutWaitingActionBack();
  void OnAction();
  Routine CheckClickCoroutine();

  Injected<Input> _input;
  Injected<CoroutineManager> _coroutineManager;
  std::vector<ActionModel> _actions;
  /// Off the stack while it waits for its presses.
  std::optional<ActionModel> _currentAction;
  int _currentCountClicks = 0;
  RoutineHandle _currentCoroutine;
};

}  // namespace Kavento::Faceton
