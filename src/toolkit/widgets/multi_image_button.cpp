/*
 * Runs a separate tint fade for every added graphic whenever the button changes state.
 */
#include "toolkit/widgets/multi_image_button.h"

#include "engine/ui/ui_tweens.h"

namespace Kavento::Faceton {

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  if (!Owner().ActiveInHierarchy() || !TargetGraphic) return;
  for (GraphicModel& model : _graphics) {
    if (!model.Graphic) continue;
    // The earlier fade must end first, or two would write the same tint.
    model.Fade.Kill();
    model.Fade = TweenTint(*model.Graphic, model.Colors.For(state), FadeDuration).SetUnscaled();
    if (instant) model.Fade.Complete();
  }
}

}  // namespace Kavento::Faceton
