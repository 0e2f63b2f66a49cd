#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kavento {

/// Where an object is: every GameObject has one. y points up.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the anchors'
/// span plus the size delta, and its pivot, the local origin, lies the anchored position away from the matching point
/// between the anchors. Objects of the world have no size, which leaves a plain position, rotation and scale.
class RectTransform final : public Component {
 public:
  RectTransform* Parent() const;

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);

  /// The lower left and upper right corners, measured from their anchors.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

  /// Negative where the anchors are crossed.
  Vec2 Size() const { return _size; }
  /// Sets the size delta that gives this size with the present anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  /// The rectangle around the pivot.
  Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }

  /// The pivot, measured from the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  /// Degrees; z turns counter-clockwise, x and y foreshorten.
  Vec3 LocalEulerAngles() const { return _eulerAngles; }
  void SetLocalEulerAngles(Vec3 degrees);

  /// Right to left, the inside of the rectangle is mirrored on screen. An object that was never told follows its
  /// parent.
  bool IsRightToLeft() const;
  void SetRightToLeft(bool rightToLeft);

  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }

  Affine LocalToParent() const;
  const Affine& LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

 private:
  friend class GameObject;

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  Affine Placement() const;
  /// A change that keeps every size is one that layout need not see.
  static constexpr bool kKeepsSize = true;
  void Moved(bool keepsSize = false);
  void InvalidateWorld();
  void RefreshSize();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{0};
  Vec2 _scale{1};
  Vec3 _eulerAngles{0};
  std::optional<bool> _rightToLeft;

  Vec2 _size{0};
  /// A stale transform has only stale descendants.
  mutable bool _worldIsStale = true;
  mutable Affine _localToWorld;
};

}  // namespace Kavento
