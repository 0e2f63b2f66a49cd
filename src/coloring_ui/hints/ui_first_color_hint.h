#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class Button;
class GameObject;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class CameraManager;
class IUITweener;
class LayerImageItem;
class RuntimeGameConfig;
class ViewerCameraManager;
struct SetSymbolSignal;

/// Leads a player who has never coloured to the first fill: a text, a hand, and a tap anywhere that flies the camera to
/// a polygon. Part of the colouring screen's menu, which tells it what the player does.
class UIFirstColorHint : public Component {
 public:
  static UIFirstColorHint& Build(GameObject& parent);
  /// A control that would distract from the hint.
  void HideMeanwhile(GameObject& control) { _distraction = control; }

  bool IsNewPlayer() const;
  /// Arms the hint at the first choice of a colour.
  void Begin() { StartRoutine(CoArm()); }
  /// Shows the hint, or ends it for the rest of the run.
  void ToggleTutor(bool enable);

  void OnColorChosen() { _colorChosen = true; }
  void OnFill();

 private:
  Routine CoArm();
  void Disarm();
  void ShowHand();
  void OnTutorSetSymbol(const SetSymbolSignal& signal);
  void OnClickTutor();
  void FlyTo(const LayerImageItem& polygon);

  Injected<CameraManager> _cameraManager;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<ViewerCameraManager> _pinchZoom;

  /// Forwards, the text leaves.
  Handle<IUITweener> _tutorTxt;
  Handle<Button> _blockZone;
  Handle<RectTransform> _hand;
  Handle<GameObject> _distraction;

  bool _colorChosen = false;
  Tween _tutorHandSequence;
};

}  // namespace Kavento::Faceton
