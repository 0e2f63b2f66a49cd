/*
 * Reads the mouse and the touches in the input phase of a frame and keeps a Pointer for each,
 * which Press, Move, Release and Cancel carry from frame to frame. A raycast finds the topmost
 * graphic under the pointer, and an event climbs from there to the nearest object with an active
 * handler of its kind. What a press finds is stored in the pointer, so later events reach those
 * objects wherever the pointer has gone. A drag that finds a taker cancels the click.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace Kavento {
namespace {

// Null gives an empty list, so callers need no check. A disabled handler counts as absent, and
// events climb past it.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject* object) {
  std::vector<Handler*> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* const handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
GameObject* Nearest(GameObject* object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// Reaches the handlers on this one object and doesn't climb, so callers look up the object with
// Nearest first. Null sends nothing.
template <class Handler>
void Send(const GameObject* object, void (Handler::*hear)(const PointerEventData&), const PointerEventData& event) {
  for (Handler* handler : HandlersOn<Handler>(object)) Log::Catching([&] { (handler->*hear)(event); });
}

/// The objects from `origin` up that handle drags, nearest first.
std::vector<GameObject*> DraggablesFrom(GameObject* origin) {
  std::vector<GameObject*> draggables;
  for (GameObject* object = Nearest<IDragHandler>(origin); object; object = Nearest<IDragHandler>(object->Parent())) {
    draggables.push_back(object);
  }
  return draggables;
}

// Prefers the nearest object whose drag handlers all accept the direction, so a sideways list can
// leave a vertical drag to the list around it. If none accepts, the nearest gets the drag anyway.
GameObject* ChooseDraggable(GameObject* origin, Vec2 direction) {
  const std::vector<GameObject*> draggables = DraggablesFrom(origin);
  const auto takesIt = [direction](const IDragHandler* handler) { return handler->TakesDrag(direction); };
  for (GameObject* object : draggables) {
    if (std::ranges::all_of(HandlersOn<IDragHandler>(object), takesIt)) return object;
  }
  return draggables.empty() ? nullptr : draggables.front();
}

}  // namespace

EventSystem::EventSystem(Input& input) : _input(input) {
  Runtime::Current().On(FramePhase::Input).Subscribe(this, &EventSystem::ReadMouse);
  Runtime::Current().On(FramePhase::Input).Subscribe(this, &EventSystem::ReadTouches);
  input.OnInterrupted.Subscribe(this, &EventSystem::CancelAll);
}

// Searches from the end, where the graphics drawn last lie. One that fails a test lets the search
// go on beneath it; the first that passes ends it, even if nothing there handles events.
GameObject* EventSystem::Raycast(Vec2 screenPoint) {
  const std::vector<UISystem::ShownGraphic> graphics = UISystem::ShownGraphics();
  const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [screenPoint](const UISystem::ShownGraphic& shown) {
    return shown.Source->RaycastTarget && shown.Look.TakesHits && shown.Look.Clip.Bounds.Contains(screenPoint) &&
           shown.Source->IsHit(screenPoint);
  });
  return hit == graphics.rend() ? nullptr : &hit->Source->Owner();
}

// The move comes first, so a press lands at this frame's position. A press and release within one
// frame both count, in that order.
void EventSystem::ReadMouse() {
  Move(_mouse, _input.MousePosition());
  if (_input.MousePressed()) Press(_mouse);
  if (_input.MouseReleased()) Release(_mouse);
  if (_input.Wheel() != 0) TurnWheel(_mouse.Data, _input.Wheel());
}

void EventSystem::ReadTouches() {
  for (const Touch& touch : _input.Touches()) {
    if (touch.Phase == TouchPhase::Canceled) continue;
    // A finger that is new here without having begun, as after CancelAll, gets a pointer that
    // isn't down: it can hover, but neither drag nor click.
    Pointer& finger = _fingers[touch.Finger];
    if (touch.Phase == TouchPhase::Began) {
      finger.Data = {.PointerId = touch.Finger, .Position = touch.Position};
      Press(finger);
    }
    // For a touch that has just begun the position is unchanged, and Move returns at once.
    Move(finger, touch.Position);
    if (touch.Phase == TouchPhase::Ended) {
      Release(finger);
      // The hovered object must hear its exit before the entry that remembers it is erased.
      Hover(finger, nullptr);
      _fingers.erase(touch.Finger);
    }
  }
}

void EventSystem::CancelAll() {
  Cancel(_mouse);
  // Taking the map out of the member first keeps the loop intact whatever the handlers cause to
  // happen to _fingers.
  for (auto& [id, finger] : std::exchange(_fingers, {})) Cancel(finger);
}

// The targets of the press, the click and the drag are looked up separately and may differ: a
// button takes the first two while the list around it takes the third.
void EventSystem::Press(Pointer& pointer) {
  GameObject* const hit = Raycast(pointer.Data.Position);
  Hover(pointer, hit);
  _lastPressed = pointer.Origin = hit;
  pointer.IsDown = true;
  pointer.Data.PressPosition = pointer.Data.Position;
  pointer.Clickable = Nearest<IPointerClickHandler>(hit);
  pointer.Pressed = Nearest<IPointerDownHandler>(hit);
  if (!pointer.Pressed) pointer.Pressed = Nearest<IPointerUpHandler>(hit);

  Send(pointer.Pressed, &IPointerDownHandler::OnPointerDown, pointer.Data);
  // All candidates hear of the press, as the choice between them has to wait for a direction.
  for (const GameObject* object : DraggablesFrom(hit))
    Send(object, &IDragHandler::OnInitializePotentialDrag, pointer.Data);
}

bool EventSystem::IsBeingDragged(const GameObject* object) const {
  const auto drags = [object](const auto& entry) { return entry.second.Dragged == object; };
  return _mouse.Dragged == object || std::ranges::any_of(_fingers, drags);
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
  PointerEventData& event = pointer.Data;
  if (position == event.Position) return;
  // Stores the new position and subtracts the old: from (100, 200) to (103, 198) the delta is (3,
  // -2).
  event.Delta = position - std::exchange(event.Position, position);
  Hover(pointer, Raycast(position));

  // Measured from the press rather than the last position, so slow movement adds up. At 2 pixels
  // to a point the threshold is 20 pixels.
  const bool isFar = glm::distance(position, event.PressPosition) > kDragThreshold * Display::PixelsPerPoint();
  if (pointer.IsDown && !event.Dragging && isFar) BeginDrag(pointer);
  Send(pointer.Dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::BeginDrag(Pointer& pointer) {
  GameObject* const dragged = ChooseDraggable(pointer.Origin, pointer.Data.Position - pointer.Data.PressPosition);
  // Dragging stays false and the click survives, so a button outside any draggable still clicks
  // after the pointer slides on it.
  if (!dragged) return;
  pointer.Data.Dragging = true;
  pointer.Clickable = nullptr;
  // The pressed object is let go early when the drag goes to another. If it is dragged itself, it
  // keeps the press until Release.
  if (pointer.Pressed != dragged)
    Send(std::exchange(pointer.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer.Data);

  // A second finger would make the object jump between the two.
  if (IsBeingDragged(dragged)) return;
  pointer.Dragged = dragged;
  Send(dragged, &IDragHandler::OnBeginDrag, pointer.Data);
}

void EventSystem::Hover(Pointer& pointer, GameObject* hit) {
  pointer.Data.Hit = hit;
  GameObject* const hovered = Nearest<IPointerHoverHandler>(hit);
  // Compares the objects that handle hovering, not the hits, so a move between two graphics below
  // one handler sends nothing.
  if (hovered == pointer.Hovered) return;
  Send(std::exchange(pointer.Hovered, hovered), &IPointerHoverHandler::OnPointerExit, pointer.Data);
  Send(hovered, &IPointerHoverHandler::OnPointerEnter, pointer.Data);
}

void EventSystem::Release(Pointer& pointer) {
  // A pointer that isn't down has nothing to end, which lets Cancel call this at any time.
  if (!std::exchange(pointer.IsDown, false)) return;
  pointer.Data.Hit = Raycast(pointer.Data.Position);
  const Handle<GameObject> clickable = std::exchange(pointer.Clickable, nullptr);
  // Press and release need the same nearest click handler, not the same graphic: down on a
  // button's label and up on its background is a click.
  const bool isClick = clickable == Nearest<IPointerClickHandler>(pointer.Data.Hit);

  Send(std::exchange(pointer.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer.Data);
  if (isClick) Send(clickable, &IPointerClickHandler::OnPointerClick, pointer.Data);
  Send(std::exchange(pointer.Dragged, nullptr), &IDragHandler::OnEndDrag, pointer.Data);
  // Cleared last, so the handlers above can still tell that a drag is ending.
  pointer.Data.Dragging = false;
}

void EventSystem::Cancel(Pointer& pointer) {
  // Emptied before Release, which then ends the press and the drag but sends no click.
  pointer.Clickable = nullptr;
  Release(pointer);
  Hover(pointer, nullptr);
}

// Takes a copy of the event, so the wheel's amount doesn't linger in the mouse's data.
void EventSystem::TurnWheel(PointerEventData event, float notches) {
  event.Wheel = notches;
  event.Hit = Raycast(event.Position);
  for (const GameObject* object = event.Hit; object; object = object->Parent()) {
    bool isTaken = false;
    // Every wheel handler on the object is asked, even after one has taken the turn; only the
    // climb to the parent stops.
    for (IWheelHandler* handler : HandlersOn<IWheelHandler>(object)) isTaken |= handler->OnWheel(event);
    if (isTaken) return;
  }
}

}  // namespace Kavento
