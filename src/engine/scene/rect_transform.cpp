/*
 * Turns anchors, pivot, scale and rotation into a size and a world matrix. Sizes are pushed:
 * RefreshSize computes one at once and goes on into the children when it changed. Matrices are
 * pulled: Moved only marks them stale, and LocalToWorld rebuilds them when asked.
 */
#include "engine/scene/rect_transform.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Kavento {

RectTransform* RectTransform::Parent() const {
  GameObject* const parent = Owner().Parent();
  return parent ? &parent->Transform() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (_anchorMin == min && _anchorMax == max) return;
  _anchorMin = min;
  _anchorMax = max;
  // New anchors can shift the pivot while the size stays the same, and then RefreshSize alone
  // would leave the old matrix in use.
  Moved();
  RefreshSize();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) Moved();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_anchoredPosition, position) != position) Moved(kKeepsSize);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) RefreshSize();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Undoes OffsetMin and OffsetMax: from 10 to 110 with a pivot of 0.5 gives position 60 and size
  // delta 100, and 60 - 100 * 0.5 is 10 again.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

void RectTransform::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) Moved(kKeepsSize);
}

void RectTransform::SetLocalEulerAngles(Vec3 degrees) {
  if (std::exchange(_eulerAngles, degrees) != degrees) Moved(kKeepsSize);
}

bool RectTransform::IsRightToLeft() const {
  return _rightToLeft ? *_rightToLeft : Parent() && Parent()->IsRightToLeft();
}

void RectTransform::SetRightToLeft(bool rightToLeft) {
  if (std::exchange(_rightToLeft, rightToLeft) != rightToLeft) Moved();
}

void RectTransform::SetPosition(Vec2 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Vec3 RectTransform::EulerAngles() const { return Parent() ? Parent()->EulerAngles() + _eulerAngles : _eulerAngles; }

void RectTransform::SetEulerAngles(Vec3 degrees) {
  SetLocalEulerAngles(Parent() ? degrees - Parent()->EulerAngles() : degrees);
}

Affine RectTransform::LocalToParent() const {
  // The parent's matrix already carries its own mirroring, so only a direction that differs from
  // the parent's turns the inside over, and a left-to-right object in a right-to-left parent is
  // mirrored back.
  const bool turnsOver = _rightToLeft && *_rightToLeft != (Parent() && Parent()->IsRightToLeft());
  return turnsOver ? Placement() * Affine::MirrorAround(LocalRect().Center().x) : Placement();
}

Affine RectTransform::Placement() const {
  if (_eulerAngles == Vec3(0)) return {{_scale.x, 0}, {0, _scale.y}, LocalPosition()};
  const Vec3 radians = _eulerAngles * kDegreesToRadians;
  // A turn of 60 degrees about y leaves half the width, as its cosine is 0.5. The squeeze acts
  // along the parent's axes, after the turn about z.
  const Vec2 foreshortening(std::cos(radians.y), std::cos(radians.x));
  const Vec2 right(std::cos(radians.z), std::sin(radians.z));
  const Vec2 up(-right.y, right.x);
  return {right * foreshortening * _scale.x, up * foreshortening * _scale.y, LocalPosition()};
}

const Affine& RectTransform::LocalToWorld() const {
  if (std::exchange(_worldIsStale, false)) {
    _localToWorld = Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
  }
  return _localToWorld;
}

Vec2 RectTransform::AnchorSpan() const { return Parent() ? Parent()->_size * (_anchorMax - _anchorMin) : Vec2(0); }

Vec2 RectTransform::AnchorPoint() const {
  const RectTransform* const parent = Parent();
  if (!parent) return Vec2(0);
  // In a parent 200 wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0.25 give 200 * (0.25
  // - 0.5) = -50.
  return parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - parent->_pivot);
}

void RectTransform::Moved(bool keepsSize) {
  // Done for inactive objects too, since their matrices can still be read.
  InvalidateWorld();
  if (!Owner().ActiveInHierarchy()) return;
  if (keepsSize) {
    World::Current().RequestRepaint();
  } else {
    World::Current().RequestRedraw();
  }
}

void RectTransform::InvalidateWorld() {
  // The walk may stop here because LocalToWorld freshens the ancestors along with a transform, so
  // nothing below a stale one is fresh.
  if (std::exchange(_worldIsStale, true)) return;
  for (GameObject* child : Owner().Children()) child->Transform().InvalidateWorld();
}

void RectTransform::RefreshSize() {
  const Vec2 size = AnchorSpan() + _sizeDelta;
  if (std::exchange(_size, size) == size) return;
  Moved();
  // Children whose size stays the same stop here, though their anchor points may have shifted; the
  // Moved call above has covered those. The count is read each round, as hooks run inside the
  // loop.
  for (int index = 0; index < Owner().ChildCount(); ++index) Owner().Child(index).Transform().RefreshSize();
  Owner().Notify(&Component::OnRectChanged);
}

}  // namespace Kavento
