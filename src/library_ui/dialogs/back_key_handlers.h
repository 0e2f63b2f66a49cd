#pragma once

#include "toolkit/back_key/ui_press_back_to_action.h"

namespace Kavento::Faceton {

class SceneLoader;

/// Goes back to the main menu.
class UIBackSceneButton : public UIPressBackToAction {
 public:
  using UIPressBackToAction::UIPressBackToAction;

 private:
  void OnClick() override;

  Injected<SceneLoader> _sceneLoader;
};

/// Closes a panel, for as long as there is one:  Add<UIPressBackToClose>(Guarded(&panel, &Panel::Close))
class UIPressBackToClose : public UIPressBackToAction {
 public:
  explicit UIPressBackToClose(Action<> closeMethod, PressBackOptions options = {})
      : UIPressBackToAction(std::move(options)), _closeMethod(std::move(closeMethod)) {}

 private:
  void OnClick() override;

  Action<> _closeMethod;
};

}  // namespace Kavento::Faceton
