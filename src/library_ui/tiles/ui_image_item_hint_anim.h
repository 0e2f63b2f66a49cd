#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace Kavento {
class Image;
}

namespace Kavento::Faceton {

/// An overlay that draws the eye to the tile or button under it: one flash, then rings that light up in turn a few
/// times. It then rests hidden, as it does when a tile that showed it comes back into view.
class UIImageItemHintAnim : public Component {
 public:
  /// Flashes after a pause, then runs the rings `cicleCount` times; Tween::kForever asks for a few.
  void ShowFullAnim(int cicleCount);
  /// Keeps the overlay in place and hidden.
  void ShowCicleAnim();
  void StopCircle() { _sequence.Kill(); }
  void HideElements();

 private:
  friend UIImageItemHintAnim& BuildHintOverlay(Node parent, float radius);

  void StartCircle(int cicleCount);

  Handle<Image> _background;
  std::vector<Handle<Image>> _edges;
  Tween _sequence;
};

/// Covers `parent`, whose corners have that radius. It starts hidden and takes no hits.
UIImageItemHintAnim& BuildHintOverlay(Node parent, float radius);

}  // namespace Kavento::Faceton
