#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Kavento {
class Animator;
class GameObject;
}  // namespace Kavento

namespace Kavento::Faceton {

/// The step display of the tutorial's overlay: texts that slide through a card one after another, and a hand that
/// shows each step's gesture.
class UITutorialItem : public Component {
 public:
  static UITutorialItem& Build(GameObject& parent);

  /// Brings in the next text and gives the hand the step. True when that was the last text, a spare that never shows.
  bool NextAction(int step);

 private:
  static constexpr char kTriggerName[] = "step";

  void Awake() override;

  Handle<GameObject> _content;
  Handle<GameObject> _textParent;
  Handle<Animator> _fingersAnimator;
  std::vector<Handle<RectTransform>> _texts;
  /// How many texts have been brought in.
  size_t _index = 0;
};

}  // namespace Kavento::Faceton
