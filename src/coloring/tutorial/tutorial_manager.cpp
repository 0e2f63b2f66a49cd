/*
 * Steps through the configured list of tutorial actions as the player performs them. Callers ask
 * CheckAction, which compares the action with the front of the queue; a match goes to Advance,
 * which removes it, moves the overlay and hands out the booster that the next step needs. Zoom
 * steps are the exception, since they stay in front until the camera reaches its target.
 */
#include "coloring/tutorial/tutorial_manager.h"

#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring_ui/tutorial/ui_tutorial_menu.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/ui_system.h"
#include "services/screen/display_info.h"
#include "shell/config/game_config.h"
#include "shell/config/screen_manager.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

using GameEnums::SymbolItems;
using GameEnums::TutorialAction;

// Outside the tutorial the queue stays empty, and CheckAction then allows everything. The targets
// depend on the window's aspect, so they are worked out again on each resize.
void TutorialManager::Initialize() {
  if (!Activate()) return;
  // In a very narrow window the targets would lie beyond the camera's reach, and their steps never end.
  const auto aim = [this] { _tutorialZooming = glm::clamp(ZoomTargets(), _pinchZoom->MinZoomCoef(), 1.0f); };
  aim();
  UISystem::WhenScreenResized(this, aim);
  _actions.assign(_gameConfig->TutorialActions.begin(), _gameConfig->TutorialActions.end());
  _steps = static_cast<int>(_actions.size());
}

bool TutorialManager::CheckAction(TutorialAction action) {
  if (_actions.empty()) return true;
  if (action != _actions.front()) return false;
  switch (action) {
    case TutorialAction::ZoomIn:
      return CheckZoom(_pinchZoom->ZoomCoef() > _tutorialZooming.x, _tutorialZooming.x);
    case TutorialAction::ZoomOut:
      return CheckZoom(_pinchZoom->ZoomCoef() < _tutorialZooming.y, _tutorialZooming.y);
    default:
      Advance();
      return true;
  }
}

// On a 3:4 screen the third and fourth values are coefficients already. Otherwise the first two
// are divided by the aspect: a value of 0.5 at an aspect of 2 gives 1 - 0.25 = 0.75. With fewer
// than two values both targets are the starting zoom.
Vec2 TutorialManager::ZoomTargets() const {
  const std::vector<float>& values = _gameConfig->TutorialZooming;
  if (DisplayInfo::Check34Screen() && values.size() >= 4) return {values[2], values[3]};
  if (values.size() < 2) return Vec2(_pinchZoom->StartZoomCoef());
  return 1.0f - Vec2(values[0], values[1]) / ScreenManager::GetScreenAspect();
}

// True lets the zoom go on. At or past the target, the camera is set exactly on it, the step ends,
// and false stops the gesture's own zoom.
bool TutorialManager::CheckZoom(bool isShortOfTarget, float target) {
  if (isShortOfTarget) return true;
  _pinchZoom->SetZoomCoef(target);
  Advance();
  return false;
}

void TutorialManager::Advance() {
  const TutorialAction done = _actions.front();
  _actions.pop_front();
  if (!_actions.empty() && _actions.front() == TutorialAction::AutoZoomout) {
    // Back to the picture as it opened: fitted above the palette, with the numbers that the next steps ask for. The
    // zoom-out step's target varies with the window's shape, and the picture's origin would sink under the palette.
    _cameraManager->OnZooming(_pinchZoom->StartZoomCoef(), CameraManager::kDefaultSpeed, 1);
    _cameraManager->OnTranslate(ViewerCameraManager::kHomePosition, CameraManager::kDefaultSpeed, 1);
    // The automatic zoom-out is carried out here, so no caller has to ask for it.
    _actions.pop_front();
  }
  if (_actions.empty()) ++_runtimeGameConfig->UserData()->TutorialComplete;
  // A repeat of the same action keeps its overlay step. Otherwise the index is the number of
  // actions gone: 10 steps with 7 left give 3.
  if (_actions.empty() || _actions.front() != done) _tutorialMenu->NextAction(_steps - std::ssize(_actions));
  if (!_actions.empty()) GrantBoosterFor(_actions.front());
}

void TutorialManager::GrantBoosterFor(TutorialAction action) {
  if (action == TutorialAction::UseHint) _signalBus->Fire(AddMagicItemSignal{SymbolItems::Hint, 1});
  if (action == TutorialAction::AllInSelect) _signalBus->Fire(AddMagicItemSignal{SymbolItems::AllIn, 1});
  if (action == TutorialAction::MagicWardSelect) _signalBus->Fire(AddMagicItemSignal{SymbolItems::MagicWand, 1});
}

}  // namespace Kavento::Faceton
