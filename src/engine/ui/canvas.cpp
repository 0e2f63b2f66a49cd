/*
 * Fits root canvases to the screen and works out how canvases, groups and masks change the
 * appearance of what they hold. Awake records every canvas in a shared list, from which Roots
 * picks those without a canvas above them.
 */
#include "engine/ui/canvas.h"

#include "engine/render/display.h"
#include "engine/ui/layout.h"

namespace Kavento {
namespace {

std::vector<Handle<Canvas>> awakeCanvases;

/// The part of the screen that a root canvas covers.
Rect CanvasArea() {
  const Vec2 screen(Display::Size());
  // With a reference of 1000 by 2000 and a screen of 1500 by 2000, the scale is min(1.5, 1) = 1,
  // so the area is 1000 wide, centred, and as high as the screen.
  return Rect::FromCenter(screen / 2.0f, {Canvas::kReferenceSize.x * Canvas::ScaleFactor(), screen.y});
}

}  // namespace

float Canvas::ScaleFactor() {
  const Vec2 scales = Vec2(Display::Size()) / kReferenceSize;
  return std::min(scales.x, scales.y);
}

std::vector<Canvas*> Canvas::Roots() {
  // Handles of destroyed canvases are dropped here, before the loop uses the pointers.
  std::erase_if(awakeCanvases, [](const Handle<Canvas>& canvas) { return !canvas; });
  std::vector<Canvas*> roots;
  for (Canvas* canvas : awakeCanvases) {
    if (canvas->IsRoot()) roots.push_back(canvas);
  }
  return roots;
}

// The search starts at the parent, as from the owner it would find this canvas itself.
bool Canvas::IsRoot() const { return !Owner().Parent() || !Owner().Parent()->GetComponentInParent<Canvas>(); }

void Canvas::FitToScreen() {
  const Rect area = CanvasArea();
  Transform().SetLocalScale(ScaleFactor());
  // Divided by the scale, which multiplies it again on the screen, so the canvas covers the full
  // height.
  Transform().SetSize({kReferenceSize.x, area.Height() / ScaleFactor()});
  Transform().SetPosition(area.Center());
}

void Canvas::Affect(Appearance& appearance) const {
  appearance.Shown &= IsEnabled();
  // A nested canvas without an order of its own keeps the order and clip it was given.
  if (!_sortingOrder && !IsRoot()) return;
  appearance.Order = SortingOrder();
  appearance.Clip = {.Bounds = CanvasArea()};
}

void Canvas::Awake() {
  awakeCanvases.emplace_back(this);
  // Parents wake first, so everything below finds its real size and place when it wakes.
  if (IsRoot()) RebuildLayout(Owner());
}

void CanvasGroup::Affect(Appearance& appearance) const {
  if (!IsEnabled()) return;
  // Nested groups multiply: 0.5 within 0.5 shows at 0.25.
  appearance.Opacity *= _alpha;
  appearance.TakesHits &= BlocksRaycasts;
}

void Mask::AffectChildren(Appearance& appearance) const {
  if (!IsEnabled()) return;
  const Affine toScreen = appearance.Effect * Transform().LocalToWorld();
  const Rect area = toScreen.Apply(Transform().LocalRect());
  // Intersected, so a mask can narrow the bounds it was given but not widen them.
  appearance.Clip.Bounds = appearance.Clip.Bounds.Intersection(area);
  if (_radius <= 0) return;
  appearance.Clip.RoundedBox = area;
  // Scaled like the area, so the corners keep their proportion when the object is scaled.
  appearance.Clip.Radius = _radius * glm::length(toScreen.x);
}

}  // namespace Kavento
