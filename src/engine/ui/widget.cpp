/*
 * Turns the short layout calls of a widget into anchors, pivot, offsets and size of its transform.
 * An axis is either stretched, with its anchors apart and its offsets measuring the edges, or
 * pinned to one side with a length. The calls switch an axis between these states and remember the
 * side it was last placed from, so that edge and length can be given in either order.
 */
#include "engine/ui/widget.h"

namespace Kavento {
namespace {

Vec2 With(Vec2 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

bool IsStretched(const RectTransform& transform, Axis axis) {
  return transform.AnchorMin()[axis] != transform.AnchorMax()[axis];
}

/// Hangs one axis from a side of the parent (0 low, 0.5 the middle, 1 high), with its pivot on the same side.
void Pin(RectTransform& transform, Axis axis, float side, float position) {
  transform.SetAnchors(With(transform.AnchorMin(), axis, side), With(transform.AnchorMax(), axis, side));
  transform.SetPivot(With(transform.Pivot(), axis, side));
  transform.SetAnchoredPosition(With(transform.AnchoredPosition(), axis, position));
}

void StopFitting(const GameObject& object, Axis axis) {
  if (auto* const fitter = object.GetComponent<ContentSizeFitter>()) fitter->SetFits(axis, false);
}

}  // namespace

void WidgetBase::SetLength(Axis axis, float length) {
  RectTransform& transform = Transform();
  if (IsStretched(transform, axis)) {
    // Keeps the distance from the remembered side. With offsets 10 and -30, side 0 gives 10, side
    // 1 gives -30 and the middle gives -10.
    Pin(transform, axis, _side[axis], Lerp(transform.OffsetMin()[axis], transform.OffsetMax()[axis], _side[axis]));
  }
  transform.SetSizeDelta(With(transform.SizeDelta(), axis, length));
  StopFitting(Owner(), axis);
}

void WidgetBase::SetEdge(Axis axis, float side, float distance) {
  RectTransform& transform = Transform();
  // Offsets grow to the right and upwards, so 20 inwards from the high side is -20.
  const float offset = side == 0 ? distance : -distance;
  _side[axis] = side;
  if (!IsStretched(transform, axis)) return Pin(transform, axis, side, offset);
  if (side == 0) return transform.SetOffsetMin(With(transform.OffsetMin(), axis, offset));
  transform.SetOffsetMax(With(transform.OffsetMax(), axis, offset));
}

void WidgetBase::FitContent(Axis axis) {
  // Comes first, since SetLength() unpins a stretched axis and also turns fitting off.
  SetLength(axis, 0);
  Ensure<ContentSizeFitter>().SetFits(axis, true);
}

void WidgetBase::Stretch(Axis axis) {
  RectTransform& transform = Transform();
  // An axis that is stretched already keeps its distances from the edges.
  if (IsStretched(transform, axis)) return;
  transform.SetAnchors(With(transform.AnchorMin(), axis, 0), With(transform.AnchorMax(), axis, 1));
  transform.SetPivot(With(transform.Pivot(), axis, 0.5f));
  transform.SetOffsets(With(transform.OffsetMin(), axis, 0), With(transform.OffsetMax(), axis, 0));
  StopFitting(Owner(), axis);
}

void WidgetBase::MovePivot(Vec2 pivot) {
  RectTransform& transform = Transform();
  const Vec2 offsetMin = transform.OffsetMin();
  const Vec2 offsetMax = transform.OffsetMax();
  transform.SetPivot(pivot);
  // The offsets were read before the pivot moved, and putting them back keeps the rectangle in
  // place.
  transform.SetOffsets(offsetMin, offsetMax);
}

}  // namespace Kavento
