#pragma once

#include "coloring_ui/tutorial/tutorial_steps.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class CanvasGroup;
class GameObject;
class Graphic;
}  // namespace Kavento

namespace Kavento::Faceton {

/// Acts out a step of the tutorial, and follows the step's place as the strip and the camera move. Part of the overlay.
class UITutorialHand : public Component {
 public:
  static UITutorialHand& Build(GameObject& parent);

  /// Repeats the gesture until the tween is killed, which also hides the hand.
  Tween Play(const TutorialStep& step);

 private:
  void LateUpdate() override;
  Sequence Tap();
  Sequence MoveFingers(float fromGap, float toGap);

  Handle<CanvasGroup> _group;
  Handle<RectTransform> _hand;
  /// Where the pointing finger touches, and where the second one does in a zoom.
  Handle<Graphic> _touch;
  Handle<Graphic> _secondTouch;

  TutorialStep::Finder _place;
  Tween _gesture;
};

}  // namespace Kavento::Faceton
