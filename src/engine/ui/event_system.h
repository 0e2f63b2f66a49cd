#pragma once

#include <map>

#include "engine/ui/pointer_events.h"

namespace Kavento {

class Input;

/// Turns the mouse and the fingers into pointer events. Bound in the process container.
class EventSystem : public Object {
 public:
  /// How far a pressed pointer moves before it drags, in points.
  static constexpr float kDragThreshold = 10;

  explicit EventSystem(Input& input);

  /// The object of the topmost graphic that takes a hit at a point of the screen, or null.
  static GameObject* Raycast(Vec2 screenPoint);

  /// The object that was pressed last; null after a press on nothing.
  GameObject* LastPressed() const { return _lastPressed; }

 private:
  struct Pointer {
    PointerEventData Data;
    bool IsDown = false;
    Handle<GameObject> Origin;
    Handle<GameObject> Pressed;
    Handle<GameObject> Clickable;
    Handle<GameObject> Dragged;
    Handle<GameObject> Hovered;
  };

  void ReadMouse();
  void ReadTouches();
  void CancelAll();
  void Press(Pointer& pointer);
  bool IsBeingDragged(const GameObject* object) const;
  void Move(Pointer& pointer, Vec2 position);
  void BeginDrag(Pointer& pointer);
  static void Hover(Pointer& pointer, GameObject* hit);
  static void Release(Pointer& pointer);
  static void Cancel(Pointer& pointer);
  static void TurnWheel(PointerEventData event, float notches);

  Input& _input;
  Pointer _mouse;
  std::map<int64_t, Pointer> _fingers;
  Handle<GameObject> _lastPressed;
};

}  // namespace Kavento
