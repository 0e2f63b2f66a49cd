/*
 * Requests a redraw only for components that are active and enabled.
 */
#include "engine/ui/ui_component.h"

#include "engine/scene/runtime.h"

namespace Kavento {

void UIComponent::Redraw() const {
  if (IsActiveAndEnabled()) Runtime::RequestRedraw();
}

}  // namespace Kavento
