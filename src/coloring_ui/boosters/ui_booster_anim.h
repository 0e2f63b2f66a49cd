#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento::Faceton {

/// Pauses, swells twice while rising by `lift`, and pauses again, for ever. `target` owns the tween.
Tween TweenAttentionPulse(RectTransform& target, float lift = 0);

/// Makes its object hop for a few seconds, to draw the eye.
class UIBoosterAnim : public Component {
 public:
  void ShowAnim();
  void StopAnim();

 private:
  Tween _sequence;
};

}  // namespace Kavento::Faceton
