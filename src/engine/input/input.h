#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Kavento {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, from the frame in which it lands to the frame in which it lifts.
struct Touch {
  int64_t Finger = 0;
  Vec2 Position{0};
  TouchPhase Phase = TouchPhase::Began;
};

/// Something that the user did, as the window system or a test's player reports it.
struct InputEvent {
  enum Kind {
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    FingerDown,
    FingerMove,
    FingerUp,
    Back,
    Typed,
    Backspace,
    Enter,
    Minimize,
    Restore,
    FocusGained,
    FocusLost,
    Close,
  };

  Kind Type;
  Vec2 Position{0};
  int64_t Finger = 0;
  float Notches = 0;
  std::string Text{};
};

/// The mouse, the fingers and the keys as they stand in this frame. Positions are pixels from the bottom left of the
/// screen. A press and its release never share a frame. Bound in the process container.
class Input : public Object {
 public:
  Input();

  /// Queues an event for the next frame.
  void Post(InputEvent event) { _queue.push_back(std::move(event)); }

  Vec2 MousePosition() const { return _mousePosition; }
  /// The middle of the fingers while there are any, else the mouse.
  Vec2 PointerPosition() const;

  /// The left button: went down in this frame, is down, went up in this frame.
  bool MousePressed() const { return _frame.MousePressed; }
  bool MouseHeld() const { return _mouseHeld; }
  bool MouseReleased() const { return _frame.MouseReleased; }
  /// Notches turned in this frame; positive is away from the user.
  float Wheel() const { return _frame.Wheel; }

  /// In the order of their landing.
  std::span<const Touch> Touches() const { return _touches; }
  /// True while a finger is down and for one frame more, so that the mouse is read at all other times.
  bool TouchSupported() const { return !_touches.empty() || _frame.FollowsTouch; }
  /// Switched off, a finger that lands beside another is ignored.
  bool MultiTouchEnabled = true;

  /// Escape went down in this frame.
  bool BackPressed() const { return _frame.BackPressed; }
  /// The same, and nobody who asks later in this frame hears of it.
  bool TakeBackPress() { return std::exchange(_frame.BackPressed, false); }

  /// Raised in every frame before the queue is read, for whoever fills it.
  Event<> OnPoll;
  Event<std::string> OnTyped;
  Event<> OnBackspace;
  Event<> OnEnter;
  /// The application left the screen: what was held down is gone, and ends no gesture.
  Event<> OnInterrupted;

 private:
  /// What holds for one frame only.
  struct FrameState {
    bool MousePressed = false;
    bool MouseReleased = false;
    bool BackPressed = false;
    bool FollowsTouch = false;
    float Wheel = 0;
  };

  void ReadFrame();
  void AgeTouches();
  bool MustWait(const InputEvent& event);
  void Apply(const InputEvent& event);
  void ApplyFinger(const InputEvent& event);
  void Interrupt();
  Touch* FindTouch(int64_t finger);

  std::deque<InputEvent> _queue;
  std::vector<Touch> _touches;
  Vec2 _mousePosition{-1};
  bool _mouseHeld = false;
  FrameState _frame;
};

}  // namespace Kavento
