#pragma once

#include "engine/ui/selectable.h"

namespace Kavento {
class Input;
}

namespace Kavento::Faceton {

class CoroutineManager;

struct PressBackOptions {
  /// Acts like the back key, when there is one and `ClickAction` holds.
  Handle<Kavento::Button> Button;
  bool ClickAction = true;
  /// The presses needed within `Timeout` seconds of the first. More than one act when that time is over.
  int CountClickToAction = 1;
  float Timeout = 1;
};

/// Acts on the back key. It reads the key itself, beside the scene's back-key stack, so both can answer one press.
class UIPressBackToAction : public Component {
 public:
  explicit UIPressBackToAction(PressBackOptions options = {}) : _options(std::move(options)) {}

  /// Counts a press.
  virtual void CheckClick();

 protected:
  void Awake() override;
  void Update() override;
  virtual Routine CheckClickCoroutine();
  virtual void OnClick() = 0;

 private:
  PressBackOptions _options;
  int _currentCountClicks = 0;
  RoutineHandle _currentCoroutine;
  Injected<Input> _input;
  Injected<CoroutineManager> _coroutineManager;
};

class UIPressBackToQuit : public UIPressBackToAction {
 public:
  using UIPressBackToAction::UIPressBackToAction;

 private:
  void OnClick() override;
};

}  // namespace Kavento::Faceton
