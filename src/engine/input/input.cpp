/*
 * Plays queued events into the state that the rest of a frame reads. ReadFrame resets what lasts
 * one frame, ages the touches, lets OnPoll fill the queue and then applies events until one must
 * wait. That one holds back all behind it, so their order is kept and quick changes spread over
 * several frames.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

bool IsOver(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

}  // namespace

Input::Input() { Runtime::Current().On(FramePhase::Input).Subscribe(this, &Input::ReadFrame); }

Vec2 Input::PointerPosition() const {
  // Fingers that lifted in this frame still count, as they stay in the list until the next one.
  if (_touches.empty()) return _mousePosition;
  Vec2 sum(0);
  for (const Touch& touch : _touches) sum += touch.Position;
  return sum / static_cast<float>(_touches.size());
}

void Input::ReadFrame() {
  // Noted before aging, which may erase the last finger.
  _frame = {.FollowsTouch = !_touches.empty()};
  AgeTouches();
  OnPoll.Raise();
  // A press and a release queued together take two frames: the press sets MousePressed, and the
  // release waits until the next frame has cleared it.
  while (!_queue.empty() && !MustWait(_queue.front())) {
    const InputEvent event = std::move(_queue.front());
    _queue.pop_front();
    Apply(event);
  }
}

void Input::AgeTouches() {
  // Lifted fingers have been shown for a frame by now. They must go before the phases are
  // overwritten, or they would stay as Stationary.
  std::erase_if(_touches, IsOver);
  for (Touch& touch : _touches) touch.Phase = TouchPhase::Stationary;
}

/// Whether the event would overwrite something that this frame has yet to show.
bool Input::MustWait(const InputEvent& event) {
  switch (event.Type) {
    case InputEvent::MouseMove:
    case InputEvent::MouseDown:
    case InputEvent::MouseUp:
      // Movement waits as well, or it would shift the position at which the click is read.
      return _frame.MousePressed || _frame.MouseReleased;
    case InputEvent::FingerDown:
    case InputEvent::FingerMove:
    case InputEvent::FingerUp: {
      const Touch* const touch = FindTouch(event.Finger);
      return touch && (touch->Phase == TouchPhase::Began || IsOver(*touch));
    }
    case InputEvent::Back:
      return _frame.BackPressed;
    default:
      return false;
  }
}

void Input::Apply(const InputEvent& event) {
  Application& application = Inject<Application>();
  switch (event.Type) {
    case InputEvent::MouseMove:
      _mousePosition = event.Position;
      break;
    case InputEvent::MouseDown:
      _mousePosition = event.Position;
      // A second press without a release between them is no new press.
      _frame.MousePressed = !std::exchange(_mouseHeld, true);
      break;
    case InputEvent::MouseUp:
      _mousePosition = event.Position;
      // A release after Interrupt has let go of the button finds nothing held and is not reported.
      _frame.MouseReleased = std::exchange(_mouseHeld, false);
      break;
    case InputEvent::Wheel:
      _frame.Wheel += event.Notches;
      break;
    case InputEvent::FingerDown:
    case InputEvent::FingerMove:
    case InputEvent::FingerUp:
      return ApplyFinger(event);
    case InputEvent::Back:
      _frame.BackPressed = true;
      break;
    case InputEvent::Typed:
      return OnTyped.Raise(event.Text);
    case InputEvent::Backspace:
      return OnBackspace.Raise();
    case InputEvent::Enter:
      return OnEnter.Raise();
    case InputEvent::Minimize:
      Interrupt();
      return application.SetInBackground(true);
    case InputEvent::Restore:
      Runtime::RequestRedraw();
      return application.SetInBackground(false);
    case InputEvent::FocusGained:
    case InputEvent::FocusLost:
      return application.SetFocus(event.Type == InputEvent::FocusGained);
    case InputEvent::Close:
      return application.Quit();
  }
}

void Input::ApplyFinger(const InputEvent& event) {
  Touch* const touch = FindTouch(event.Finger);
  if (!touch) {
    // With multi-touch off, fingers that have already ended do not stop a new one from landing.
    const bool hasRoom = MultiTouchEnabled || std::ranges::all_of(_touches, IsOver);
    if (event.Type == InputEvent::FingerDown && hasRoom) _touches.push_back({event.Finger, event.Position});
    return;
  }
  if (std::exchange(touch->Position, event.Position) != event.Position) touch->Phase = TouchPhase::Moved;
  // Set last, so that a finger that moves as it lifts ends up Ended and not Moved.
  if (event.Type == InputEvent::FingerUp) touch->Phase = TouchPhase::Ended;
}

void Input::Interrupt() {
  _frame = {};
  _mouseHeld = false;
  // The canceled touches stay visible until the next ReadFrame erases them; after that, their
  // fingers are ignored until they land anew.
  for (Touch& touch : _touches) touch.Phase = TouchPhase::Canceled;
  OnInterrupted.Raise();
}

Touch* Input::FindTouch(int64_t finger) {
  // The pointer is good only until a touch is added or erased.
  const auto touch = std::ranges::find(_touches, finger, &Touch::Finger);
  return touch == _touches.end() ? nullptr : &*touch;
}

}  // namespace Kavento
