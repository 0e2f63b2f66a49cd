#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"

namespace Kavento {

/// What happens at the ends: nothing, a stretch that springs back, or a stop.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// A scroll view: moves its content, a child, behind its own rectangle, by drag, fling and wheel.
class ScrollRect : public UIComponent, public IDragHandler, public IWheelHandler {
 public:
  Handle<RectTransform> Content;
  RectTransform& Viewport() const { return Transform(); }

  bool Horizontal = false;
  bool Vertical = true;
  /// False leaves drags and the wheel to the views around it; code can still move it.
  bool Draggable = true;
  MovementType Movement = MovementType::Elastic;
  /// About the seconds that springing back takes.
  float Elasticity = 0.1f;
  bool Inertia = true;
  /// The part of its speed that a fling has left after a second.
  float DecelerationRate = 0.135f;
  /// Of the content, in units a second, whether it is flung or follows the wheel.
  Vec2 Velocity{0};

  /// 0 at the left and the bottom, 1 at the right and the top, and beyond these when stretched.
  Vec2 NormalizedPosition() const { return {NormalizedOn(kHorizontal), NormalizedOn(kVertical)}; }
  float HorizontalNormalizedPosition() const { return NormalizedOn(kHorizontal); }
  float VerticalNormalizedPosition() const { return NormalizedOn(kVertical); }
  /// These stop a fling. An axis on which the content fits the view stays at its start.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedOn(kHorizontal, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedOn(kVertical, position); }

  void StopMovement();
  bool IsDragging() const { return _drag.has_value(); }

  /// With the normalised position, late in each frame in which the content moved or was resized, by whatever means.
  Event<Vec2> OnValueChanged;

  bool TakesDrag(Vec2 direction) const override;
  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  bool OnWheel(const PointerEventData& event) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

  /// Every move that the view itself makes goes through here.
  virtual void SetContentAnchoredPosition(Vec2 position);
  /// Moves the content for one frame in which it is not held.
  virtual void Coast(float seconds);

 private:
  struct Drag {
    Vec2 PointerStart;
    Vec2 ContentStart;
    Vec2 LastPosition;
  };

  /// The anchored positions of the content from one end to the other.
  Rect Travel() const;
  bool Scrolls(Axis axis) const { return axis == kHorizontal ? Horizontal : Vertical; }
  /// The wheel scrolls a view that scrolls both ways vertically.
  Axis WheelAxis() const { return Vertical ? kVertical : kHorizontal; }
  float NormalizedOn(Axis axis) const;
  void SetNormalizedOn(Axis axis, float normalized);
  Vec2 Restrain(Vec2 position) const;
  float CoastOn(Axis axis, float seconds);
  float FollowWheel(float seconds);
  void TrackVelocity(float seconds);
  void ReportChange();

  std::optional<Drag> _drag;
  float _wheelDistance = 0;
  std::optional<std::pair<Vec2, Rect>> _reported;
};

}  // namespace Kavento
