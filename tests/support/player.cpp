/*
 * Plays the part of a person at the interface: finds objects by what shows of them, sends pointer
 * events there and steps the test's frames. Gestures on a target first go through Reach(), which
 * waits for a point that is open and at rest. Most are then built from Press(), MoveTo() and
 * Release(), which share `_pointer` and send one event a frame. A target that stays out of sight
 * or reach ends in GiveUp(), which takes a screenshot and throws PlayerError.
 */
#include "support/player.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/screens.h"

namespace Kavento {
namespace {

constexpr float kFaintest = 0.05f;
/// In pixels: less of an object than this cannot be made out, and a smaller step in a frame counts as rest.
constexpr float kThinnest = 1;
// In pixels a frame, as Reach() compares the points of two successive frames.
constexpr float kRestingStep = 0.25f;
// In seconds: how long the world must stay unchanged to count as settled, and how long a drag is
// held before its release.
constexpr double kRestTime = 0.3;
constexpr double kFlingTime = 0.1;
constexpr int kMostScrolls = 100;

/// The part of an object's rectangle that shows, if any does.
std::optional<Rect> VisiblePart(const GameObject& object) {
  const Appearance look = UISystem::AppearanceOf(object);
  if (!look.Shown || look.Opacity < kFaintest) return {};
  // A label must pass by its own alpha too: at full opacity but an alpha of 0.04, it counts as
  // unseen.
  const auto* const label = object.GetComponent<Text>();
  if (label && (!label->IsEnabled() || label->Alpha() < kFaintest)) return {};
  const Rect part = object.Transform().WorldRect().Intersection(look.Clip.Bounds);
  if (part.Width() < kThinnest || part.Height() < kThinnest) return {};
  return part;
}

bool HandlesPresses(const GameObject& object) {
  return object.GetComponent<IPointerClickHandler>() || object.GetComponent<IPointerDownHandler>();
}

/// A press reaches an object when it hits that, a part of it, or what it is drawn on, as a label is on its button.
bool Reaches(const GameObject* hit, const GameObject& object) {
  if (!hit || hit->IsChildOf(object)) return hit != nullptr;
  // The nearest object that handles presses decides, from the object itself upwards. For a label
  // on a button, a hit on the button's icon counts, because the climb ends at the button and the
  // icon is its child. When the object handles presses itself, a hit on what lies behind it does
  // not count.
  for (const GameObject* above = &object; above; above = above->Parent()) {
    if (above == hit) return true;
    if (HandlesPresses(*above)) return above != &object && hit->IsChildOf(*above);
  }
  return false;
}

/// Where a press reaches the object: the middle of what shows of it.
std::optional<Vec2> OpenPoint(const GameObject& object) {
  // Only the middle is tried, so an object covered there counts as closed even if its edges are
  // free.
  const std::optional<Rect> part = VisiblePart(object);
  if (!part || !Reaches(EventSystem::Raycast(part->Center()), object)) return {};
  return part->Center();
}

std::optional<Vec2> FirstOpenPoint(const std::vector<GameObject*>& objects) {
  for (const GameObject* object : objects) {
    if (const std::optional<Vec2> point = OpenPoint(*object)) return point;
  }
  return {};
}

/// How far an object must move on screen, along the axes of a scroll view, to lie in that view.
Vec2 WayIntoView(const GameObject& object, const ScrollRect& view) {
  const Rect window = view.Viewport().WorldRect();
  const Rect bounds = object.Transform().WorldRect();
  // The object may lie off the middle by half the spare room and a pixel. In a window 400 wide, an
  // object 100 wide has a slack of 151: 140 off needs no scrolling, 200 off is brought to the
  // middle. One larger than the window has a slack of one pixel.
  const Vec2 slack = glm::max((window.Size() - bounds.Size()) / 2.0f, Vec2(0)) + kThinnest;
  const Vec2 toMiddle = window.Center() - bounds.Center();
  return {view.Horizontal && std::abs(toMiddle.x) > slack.x ? toMiddle.x : 0,
          view.Vertical && std::abs(toMiddle.y) > slack.y ? toMiddle.y : 0};
}

/// The outermost scroll view around an object that does not show all of it.
const ScrollRect* ViewHiding(const GameObject& object) {
  const ScrollRect* outermost = nullptr;
  for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
    const auto* const view = above->GetComponent<ScrollRect>();
    // The climb goes on after a find, so the last one wins. The outer view is scrolled first,
    // since the inner one may itself be out of sight.
    if (view && view->Draggable && WayIntoView(object, *view) != Vec2(0)) outermost = view;
  }
  return outermost;
}

std::string CurrentTestName() {
  const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}", test->test_suite_name(), test->name());
  // Names of parameterized tests contain slashes, which would read as folders in a screenshot's
  // name.
  std::ranges::replace(name, '/', '-');
  return name;
}

}  // namespace

Player::Player(RuntimeTest& test) : _test(test) { Install(test.Services()); }

void Player::Install(Container& services) {
  // What the test has already bound stays in use; only a missing renderer or input is added.
  if (!Injected<Renderer>()) {
    services.BindInstance<Renderer>(std::make_shared<Renderer>(WindowOptions{.Headless = true}));
  }
  if (!Injected<Input>()) InstallUI(services);
}

std::vector<GameObject*> Player::FindAll(const Target& target) const {
  std::vector<GameObject*> matches = target.Matches();
  // Hidden objects go before the index is applied, so it counts visible matches: with the first of
  // three hidden, index 1 means the third.
  std::erase_if(matches, [](const GameObject* object) { return !VisiblePart(*object); });
  if (!target.Index()) return matches;
  if (*target.Index() >= std::ssize(matches)) return {};
  return {matches[*target.Index()]};
}

std::vector<std::string> Player::LayoutFaults() const {
  const Rect screen = Rect{Vec2(0), Vec2(Display::Size())}.Expanded(Vec2(kThinnest));
  std::vector<std::string> faults;
  for (const GameObject* object : FindAll(Target::Of<Text>())) {
    const Text& label = *object->GetComponent<Text>();
    if (label.GetText().empty()) continue;
    // Room and need are both measured in the label's own units, before any scaling, with one unit
    // to spare.
    const Vec2 room = object->Transform().LocalRect().Size() + kThinnest;
    const Vec2 needed = label.Layout().Size();
    if (needed.x > room.x || needed.y > room.y) {
      faults.push_back(fmt::format("{} is cut off: its text needs {}x{} in {}x{}", object->Path(), needed.x, needed.y,
                                   room.x, room.y));
    }
    // There is a visible part, because FindAll() has left out objects without one.
    const Rect shown = *VisiblePart(*object);
    if (shown.Intersection(screen) != shown) faults.push_back(object->Path() + " reaches past the screen");
  }
  return faults;
}

bool Player::CanTap(const Target& target) const { return FirstOpenPoint(FindAll(target)).has_value(); }

std::string Player::TextOf(const Target& target) {
  std::string texts;
  for (const Text* label : WaitFor(target).GetComponentsInChildren<Text>()) {
    // Hidden and empty labels add nothing, not even a space: "Play", "" and "Now" read as "Play
    // Now".
    if (!VisiblePart(label->Owner()) || label->GetText().empty()) continue;
    texts += (texts.empty() ? "" : " ") + label->GetText();
  }
  return texts;
}

Vec2 Player::CenterOf(const Target& target) { return VisiblePart(WaitFor(target))->Center(); }

GameObject& Player::WaitFor(const Target& target, double seconds) {
  if (!_test.RunUntil([&] { return Sees(target); }, seconds)) GiveUp(WhyUnseen(target));
  return *FindAll(target).front();
}

void Player::WaitUntilGone(const Target& target, double seconds) {
  WaitUntil(target.Description() + " has gone", [&] { return !Sees(target); }, seconds);
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!_test.RunUntil(condition, seconds)) GiveUp(fmt::format("Waited {} s in vain until {}", seconds, what));
}

void Player::Settle(double seconds) {
  int quietFrames = 0;
  uint64_t revision = 0;
  const auto isQuiet = [&] {
    // The world's revision is compared with that of the frame before; any change starts the count
    // again. If a frame took 1/60 s, the rest time would be 18 frames and the 19th quiet one would
    // end the wait.
    quietFrames =
        std::exchange(revision, World::Current().Revision()) == World::Current().Revision() ? quietFrames + 1 : 0;
    return quietFrames > FramesIn(kRestTime);
  };
  // Running out of time is no failure, as some screens never stop moving.
  std::ignore = _test.RunUntil(isQuiet, seconds);
}

void Player::Tap(const Target& target) { TapAt(Reach(target)); }

void Player::LongTap(const Target& target, double seconds) { TapAt(Reach(target), seconds); }

void Player::TapAt(Vec2 point, double heldSeconds) {
  Press(point);
  Wait(heldSeconds);
  Release();
  _test.Step();
}

void Player::Drag(const Target& target, Vec2 distance) {
  const Vec2 from = Reach(target);
  // The distance is in canvas units: at a scale factor of 2, a drag of 50 covers 100 pixels.
  DragBetween(from, from + distance * Canvas::ScaleFactor());
}

void Player::DragBetween(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  // The pointer rests before it lets go, so that the drag does not end as a fling.
  Wait(kRestTime);
  Release();
}

void Player::Fling(const Target& target, Vec2 distance) {
  Press(Reach(target));
  MoveTo(_pointer + distance * Canvas::ScaleFactor(), kFlingTime);
  Release();
}

void Player::Pinch(Vec2 center, float fromGap, float toGap, double seconds) {
  const auto sendBoth = [&](InputEvent::Kind kind, float gap) {
    // The first finger is posted without a frame, and Send() then steps for both, so they move
    // together. With the middle at x 100 and a gap of 40, they lie at 80 and 120.
    Inject<Input>().Post({kind, center - Vec2(gap / 2, 0), 0});
    Send({kind, center + Vec2(gap / 2, 0), 1});
  };
  sendBoth(InputEvent::FingerDown, fromGap);
  const int frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    sendBoth(InputEvent::FingerMove, Lerp(fromGap, toGap, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  sendBoth(InputEvent::FingerUp, toGap);
  _test.Step();
}

void Player::Wheel(Vec2 point, float notches) {
  // The pointer is moved there first, because the wheel event carries no point of its own.
  Send({InputEvent::MouseMove, point});
  Send({.Type = InputEvent::Wheel, .Notches = notches});
}

GameObject& Player::ScrollTo(const Target& target) {
  const size_t index = target.Index().value_or(0);
  // The index counts all active matches here, unlike in FindAll(), because an object that is
  // scrolled away has no visible part.
  if (!_test.RunUntil([&] { return target.Matches().size() > index; }, kPatience)) GiveUp(WhyUnseen(target));
  const Handle<GameObject> object = target.Matches()[index];
  Settle();

  // A drag must be long enough to count as one.
  const float shortest = 4 * EventSystem::kDragThreshold;
  // The hiding view is looked up anew for each drag, as an inner view may take over once the outer
  // one is right. The loop also ends when the view itself does not show or after the most drags;
  // WaitFor() then throws if the object is still unseen.
  for (int drags = 0; const ScrollRect* const view = ViewHiding(*object); ++drags) {
    const std::optional<Rect> window = VisiblePart(view->Owner());
    if (!window || drags == kMostScrolls) break;
    const Vec2 way = WayIntoView(*object, *view);
    // An axis with no way to go stays at 0. With a shortest drag of 40 and a window 500 high, a
    // way of -900 becomes -300, and one of 10 becomes 40. At 0.6 of the window, a drag about its
    // middle starts and ends inside it.
    const Vec2 step = glm::sign(way) * glm::min(glm::max(glm::abs(way), shortest), window->Size() * 0.6f);
    DragBetween(window->Center() - step / 2.0f, window->Center() + step / 2.0f);
    Settle(1);
  }
  return WaitFor(*object, 1);
}

GameObject& Player::ScrollUntil(const Target& view, const Target& target, Vec2 step) {
  // The target need not exist yet, so this suits lists that make their items while they scroll.
  for (int drags = 0; drags < kMostScrolls && !CanTap(target); ++drags) Drag(view, step);
  return WaitFor(target, 1);
}

void Player::Press(Vec2 point) {
  _pointer = point;
  SendPointer(InputEvent::MouseDown, InputEvent::FingerDown);
}

void Player::MoveTo(Vec2 point, double seconds) {
  const Vec2 from = _pointer;
  const int frames = FramesIn(seconds);
  // Counting from 1 puts the last event exactly on the point: four frames from 0 to 100 pass 25,
  // 50, 75 and 100.
  for (int frame = 1; frame <= frames; ++frame) {
    _pointer = Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
    SendPointer(InputEvent::MouseMove, InputEvent::FingerMove);
  }
}

void Player::Release() { SendPointer(InputEvent::MouseUp, InputEvent::FingerUp); }

void Player::Send(InputEvent event) {
  Inject<Input>().Post(std::move(event));
  _test.Step();
}

Bitmap Player::Screenshot(std::string_view name) {
  Bitmap screen = Inject<Renderer>().Screenshot();
  SaveScreen(name, screen);
  return screen;
}

Vec2 Player::Reach(const Target& target) {
  std::optional<Vec2> point;
  const auto isOpenAndAtRest = [&] {
    // The point of the last frame is kept for comparison, so at least two frames in a row must
    // find an open point. If the target closes in between, the comparison starts over.
    const std::optional<Vec2> before = std::exchange(point, FirstOpenPoint(FindAll(target)));
    return before && point && glm::distance(*before, *point) < kRestingStep;
  };
  // What never rests, such as a bobbing button, is touched on the move.
  if (_test.RunUntil(isOpenAndAtRest, kPatience) || point) return *point;

  const std::vector<GameObject*> visible = FindAll(target);
  if (visible.empty()) GiveUp(WhyUnseen(target));
  const GameObject* const cover = EventSystem::Raycast(VisiblePart(*visible.front())->Center());
  // The first visible match explains the failure. A hit on something that is not above it in the
  // hierarchy is a cover; no hit, or one on an ancestor, means that the press passes through it.
  const bool isCovered = cover && !visible.front()->IsChildOf(*cover);
  GiveUp(fmt::format("Cannot touch {}: it {}", visible.front()->Path(),
                     isCovered ? "is covered by " + cover->Path() : "takes no hits"));
}

std::string Player::WhyUnseen(const Target& target) const {
  const std::vector<GameObject*> active = target.Matches();
  // Inactive objects are looked at only when no active one matches, so that the reason concerns
  // the likeliest candidate.
  const std::vector<GameObject*> matches = active.empty() ? target.Matches(true) : active;
  if (matches.empty()) return fmt::format("Cannot see {}: there is no such object", target.Description());

  const GameObject& object = *matches.front();
  const Appearance look = UISystem::AppearanceOf(object);
  // The order matters, as the first true reason is told. A visible object can only get here when
  // the target's index exceeds the visible matches.
  const char* const reason = VisiblePart(object)           ? "is one of too few"
                             : !object.ActiveInHierarchy() ? "is inactive"
                             : !look.Shown                 ? "is on a disabled canvas"
                             : look.Opacity < kFaintest    ? "is faded out"
                                                           : "is out of view, transparent or without a size";
  return fmt::format("Cannot see {}: {} {}", target.Description(), object.Path(), reason);
}

void Player::GiveUp(const std::string& reason) {
  // The screenshot comes before the throw, while the screen still shows what went wrong.
  Screenshot("failed-" + CurrentTestName());
  throw PlayerError(reason);
}

void Player::SendPointer(InputEvent::Kind mouse, InputEvent::Kind finger) {
  Send({Uses == Device::Mouse ? mouse : finger, _pointer});
}

int Player::FramesIn(double seconds) const {
  // Rounded to the nearest frame but never 0, since MoveTo() and Pinch() divide by the count and
  // must reach their end point even in no time.
  return std::max(1, static_cast<int>(std::lround(seconds / RuntimeTest::kFrameTime)));
}

}  // namespace Kavento
