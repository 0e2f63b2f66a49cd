#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/target.h"

namespace Kavento {

/// The player could not do what a test asked. It ends the test, with the reason and a picture of the screen in
/// build/screens/failed-TEST.png.
class PlayerError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays whatever runs in a test's runtime as a person would: it sees only what is on the screen, and acts through the
/// input queue while frames run on the virtual clock. Before it touches a target it waits for it to show, to come to
/// rest and to be uncovered. Points are screen pixels from the bottom left; distances are canvas units.
class Player {
 public:
  enum class Device { Mouse, Finger };

  /// How long it waits, in seconds of game time.
  static constexpr double kPatience = 15;

  /// Gives the runtime a headless renderer and the interface's systems, unless it has them.
  explicit Player(RuntimeTest& test);
  static void Install(Container& services);

  /// What it taps and drags with.
  Device Uses = Device::Finger;

  /// The matches that can be seen now, in the order of the tree, whether or not something lies over them.
  std::vector<GameObject*> FindAll(const Target& target) const;
  bool Sees(const Target& target) const { return !FindAll(target).empty(); }
  /// Whether a tap on it would reach it now.
  bool CanTap(const Target& target) const;
  /// The texts of the visible labels on and below a target, joined by blanks.
  std::string TextOf(const Target& target);
  Vec2 CenterOf(const Target& target);

  GameObject& WaitFor(const Target& target, double seconds = kPatience);
  template <class T>
  T& WaitFor(double seconds = kPatience) {
    return *WaitFor(Target::Of<T>(), seconds).template GetComponent<T>();
  }
  void WaitUntilGone(const Target& target, double seconds = kPatience);
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = kPatience);
  void Wait(double seconds) { _test.RunFor(seconds); }
  /// Waits until nothing changes on the screen, or for `seconds` when something never rests.
  void Settle(double seconds = 3);

  void Tap(const Target& target);
  void LongTap(const Target& target, double seconds = 1);
  /// At a point, whatever is there.
  void TapAt(Vec2 point, double heldSeconds = 0);

  /// Moves from a target by `distance`, rests and lets go, so that nothing glides on.
  void Drag(const Target& target, Vec2 distance);
  void DragBetween(Vec2 from, Vec2 to, double seconds = 0.3);
  /// Moves quickly and lets go at speed.
  void Fling(const Target& target, Vec2 distance);
  /// Two fingers, side by side around a point, from one gap in pixels to another.
  void Pinch(Vec2 center, float fromGap, float toGap, double seconds = 0.3);
  /// Positive notches turn away from the user.
  void Wheel(Vec2 point, float notches);
  /// Drags the scroll views around an active object until it is in view.
  GameObject& ScrollTo(const Target& target);
  /// Drags a scroll view by `step` again and again until a target shows, for lists that make items as they go.
  GameObject& ScrollUntil(const Target& view, const Target& target, Vec2 step = {0, 600});

  /// The parts of a gesture, for those that the above do not cover.
  void Press(Vec2 point);
  void MoveTo(Vec2 point, double seconds = 0.2);
  void Release();

  void Back() { Send({InputEvent::Back}); }
  void Type(std::string text) { Send({.Type = InputEvent::Typed, .Text = std::move(text)}); }
  void Minimize() { Send({InputEvent::Minimize}); }
  void Restore() { Send({InputEvent::Restore}); }
  /// Posts an event and runs the frame that reads it.
  void Send(InputEvent event);

  /// The labels in view whose text does not fit their box, or which reach past the edges of the screen, by path.
  std::vector<std::string> LayoutFaults() const;

  /// Draws the screen as it stands and writes it to build/screens/NAME.png.
  Bitmap Screenshot(std::string_view name);

 private:
  Vec2 Reach(const Target& target);
  std::string WhyUnseen(const Target& target) const;
  [[noreturn]] void GiveUp(const std::string& reason);
  void SendPointer(InputEvent::Kind mouse, InputEvent::Kind finger);
  int FramesIn(double seconds) const;

  RuntimeTest& _test;
  Vec2 _pointer{0};
};

}  // namespace Kavento
