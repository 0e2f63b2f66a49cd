/*
 * Mirrors a rectangle's anchors, position, scale and pivot, as its flags select, always computing
 * from the recorded original values.
 */
#include "shell/localization/ui_localization.h"

#include "engine/scene/rect_transform.h"
#include "shell/localization/localization_manager.h"

namespace Kavento::Faceton {

void UILocalizationPivot::Localize() {
  using namespace LocalizationManager;
  RectTransform& rect = Transform();
  // Taken once, with the flags ignored, so a flag switched on later still has its original value
  // to start from.
  if (!_authored)
    _authored = {rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(), rect.LocalScale(), rect.Pivot()};
  if (RectAnchor) rect.SetAnchors(GetRectAnchor(_authored->AnchorMin), GetRectAnchor(_authored->AnchorMax));
  if (Position) rect.SetAnchoredPosition(GetRectAnchoredPosition(_authored->Position));
  if (Scale) rect.SetLocalScale(GetRectScale(_authored->Scale));
  if (Pivot) rect.SetPivot(GetRectAnchor(_authored->Pivot));
}

}  // namespace Kavento::Faceton
