#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "state/run_state.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class CameraManager;
class GameConfig;
class RuntimeGameConfig;
class UITutorialMenu;
class ViewerCameraManager;

/// The gate of the tutorial: it lets through only the action that comes next, and moves the overlay on. Outside the
/// tutorial it lets everything through. The colouring scene has one.
class TutorialManager : public Service, public IInitializable {
 public:
  /// Whether the open picture is the tutorial.
  static bool Activate() { return RunState::ViewMode == GameEnums::ImageListMode::Tutorial; }

  void Initialize() override;

  /// Whether the action may happen now. The expected one is consumed by asking.
  bool CheckAction(GameEnums::TutorialAction action);
  void SkipTutorial() { _actions.clear(); }

 private:
  Vec2 ZoomTargets() const;
  bool CheckZoom(bool isShortOfTarget, float target);
  void Advance();
  void GrantBoosterFor(GameEnums::TutorialAction action);

  Injected<GameConfig> _gameConfig;
  Injected<ViewerCameraManager> _pinchZoom;
  Injected<CameraManager> _cameraManager;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<UITutorialMenu> _tutorialMenu;
  Injected<SignalBus> _signalBus;

  /// The actions still expected, the next one first.
  std::deque<GameEnums::TutorialAction> _actions;
  int _steps = 0;
  /// The zoom coefficients that end the zoom-in step (x) and the zoom-out step (y).
  Vec2 _tutorialZooming{0};
};

}  // namespace Kavento::Faceton
