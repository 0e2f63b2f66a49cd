#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace Kavento {
class Image;
}

namespace Kavento::Faceton {

/// An overlay that draws the eye to the tile or button under it: one flash, then rings that light up in turn.
class UIImageItemHintAnim : public Component {
 public:
  /// Flashes after a pause, then runs the rings `cicleCount` times, or Tween::kForever.
  void ShowFullAnim(int cicleCount);
  /// Runs the rings alone, without end.
  void ShowCicleAnim();
  void StopCircle() { _sequence.Kill(); }
  void HideElements();

 private:
  friend UIImageItemHintAnim& BuildHintOverlay(Node parent, float radius);

  void StartCircle(float pause, int cicleCount);

  Handle<Image> _background;
  std::vector<Handle<Image>> _edges;
  Tween _sequence;
};

/// Covers `parent`, whose corners have that radius. It starts hidden and takes no hits.
UIImageItemHintAnim& BuildHintOverlay(Node parent, float radius);

}  // namespace Kavento::Faceton
