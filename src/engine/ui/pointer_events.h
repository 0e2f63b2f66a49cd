#pragma once

#include <cstdint>

#include "engine/scene/game_object.h"

// A pointer event goes to the topmost graphic under the pointer, and climbs to the nearest object with a running
// component that has the matching interface. All such components of that object hear it.

namespace Kavento {

/// The mouse or one finger. Positions are screen pixels; divide by Canvas::ScaleFactor() for units.
struct PointerEventData {
  static constexpr int64_t kMouse = -1;

  int64_t PointerId = kMouse;
  Vec2 Position{0};
  Vec2 Delta{0};  ///< Of its last move.
  Vec2 PressPosition{0};
  float Wheel = 0;  ///< In notches.
  bool Dragging = false;
  Handle<GameObject> Hit;  ///< The object of the topmost graphic under the pointer.
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Heard by the object that was pressed, at the release or when another object takes the drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// A press and a release on the same object, with no drag taken between them.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
  virtual void OnPointerExit(const PointerEventData& /*event*/) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  /// A drag climbs past an object that declines its direction, unless nothing above it takes it.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }

  /// The pointer went down, and a drag may follow.
  virtual void OnInitializePotentialDrag(const PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  /// Returns false to let the event climb on.
  virtual bool OnWheel(const PointerEventData& event) = 0;
};

}  // namespace Kavento
