/*
 * Tests hits in the object's own units, and undoes the mirroring of a right-to-left layout for
 * drawings that must not turn with it.
 */
#include "engine/ui/graphic.h"

namespace Kavento {

bool Graphic::IsHit(Vec2 screenPoint) const {
  const RectTransform& transform = Transform();
  const Vec2 size = glm::max(glm::abs(transform.Size()), MinHitSize);
  const Rect area = Rect::FromCenter(transform.LocalRect().Center(), size);
  // A flattened object has no inverse to ask.
  if (transform.LocalToWorld().Apply(area).IsEmpty()) return false;
  return area.Contains(transform.InverseTransformPoint(screenPoint));
}

Affine Graphic::DrawingToScreen() const {
  const RectTransform& transform = Transform();
  if (!transform.IsRightToLeft() || TurnsWithLayout()) return transform.LocalToWorld();
  // The mirror applies first, in local units: around a centre at 50, x = 20 becomes 80.
  return transform.LocalToWorld() * Affine::MirrorAround(transform.LocalRect().Center().x);
}

}  // namespace Kavento
