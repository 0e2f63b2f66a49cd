#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Kavento {
class Button;
class GameObject;
class ParticleGraphic;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class IUITweener;
class RuntimeGameConfig;

/// The confetti over a finished picture's replay, and the button that cuts it short. It tells the picture when the
/// celebration is over. Part of the colouring screen's menu.
class UIWinSalute : public Component {
 public:
  static UIWinSalute& Build(GameObject& parent);

  /// Starts to listen to the picture.
  void Begin();

 private:
  void OnShowSalut();
  Routine ShowSkipAnimButton();
  void ShowSkipButton(bool show);
  void OnSkipClick();

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;

  std::vector<Handle<ParticleGraphic>> _salut;
  Handle<Button> _skipWinAnimationButton;
  Handle<IUITweener> _skipWinAnimationButtonPosTweener;
  Handle<IUITweener> _skipWinAnimationButtonAlphaTweener;

  bool _salutStarted = false;
  bool _skipWinAnim = false;
};

}  // namespace Kavento::Faceton
