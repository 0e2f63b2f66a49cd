#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Kavento::Faceton {

/// Tells, for a few seconds after ShowLongTapHint, that a work can be held. It takes no taps. The main scene owns it.
class UILongTapHint : public Component {
  friend UILongTapHint& BuildLongTapHint();

  void Awake() override;
  void Show();

  Handle<CanvasGroup> _canvasGroup;
  Tween _sequence;
};

UILongTapHint& BuildLongTapHint();

}  // namespace Kavento::Faceton
