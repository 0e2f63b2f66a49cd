/*
 * Turns touches, mouse and wheel into camera moves and queued taps. Each tick feeds either the
 * touches or the mouse into one gesture at a time: a press, which may become a drag or a long tap,
 * or a pinch of two fingers. A press exists only if it began over the picture and not over the
 * interface, and later events without one are ignored. EndGestures is the common way back to rest,
 * so whatever a gesture's end depends on must be read before it is called. While sharing or a
 * block is active, no input is handled.
 */
#include "coloring/camera/viewer_gestures.h"

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/event_system.h"
#include "shell/config/game_config.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/overlay/ui_blackout_image.h"

namespace Kavento::Faceton {
namespace {

/// In pixels: how far a pointer moves before it drags, before a miss goes unanswered, and before it is no tap at all.
constexpr float kFingerDragDistance = 12;
constexpr float kMouseDragDistance = 7;
constexpr float kSureTapDistance = 10;
constexpr float kLongestTapDistance = 50;

constexpr float kLongTapTime = 0.2f;
/// In world units.
constexpr float kDoubleTapDistance = 12;
/// Two fingers that changed the zoom coefficient by less than this, and moved little, were tapping.
constexpr float kUnchangedZoom = 0.01f;
constexpr float kLeastWheelAxis = 0.001f;

bool IsOnScreen(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < Display::Width() && point.y < Display::Height();
}

bool IsOverPicture(Vec2 point) { return IsOnScreen(point) && !EventSystem::Raycast(point); }

}  // namespace

void ViewerGestures::Initialize() {
  _signalBus->Subscribe<UseSymbolSignal>(this, [this] { _wasSymbolUsed = true; });
  _signalBus->Subscribe<OnSharingZoominSignal>(this, [this] { SetBlocked(true); });
  _signalBus->Subscribe<OnBlockInputSignal>(this, [this] { SetBlocked(true); });
  // This is the only signal that lifts the block, whichever of the two set it.
  _signalBus->Subscribe<OnSharingZoomoutFinishedSignal>(this, [this] { SetBlocked(false); });
  _signalBus->Subscribe<ShowSharingMenuSignal>(this, &ViewerGestures::EndGestures);
  _input->OnInterrupted.Subscribe(this, &ViewerGestures::EndGestures);
  Inject<Application>().OnFocus.Subscribe(this, [this](bool hasFocus) {
    if (!hasFocus) EndGestures();
  });
}

void ViewerGestures::Tick() {
  if (_sharingActivate) return;
  if (_input->Touches().empty()) {
    HandleMouse();
  } else {
    HandleTouch();
  }
}

bool ViewerGestures::CanLongTap() const {
  return _gameConfig->GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::longtap_coloring);
}

void ViewerGestures::LongTapFinished() {
  // Emptied before the signal is fired, so the many paths that end here report a long tap once.
  const std::optional<LongTap> longTap = std::exchange(_longTap, {});
  if (!longTap) return;
  _signalBus->Fire(
      LongTapTimeAndCountSignal{static_cast<float>(Time::Now() - longTap->StartTime), longTap->PolygonCount});
}

void ViewerGestures::HandleTouch() {
  const std::span<const Touch> touches = _input->Touches();
  // A third finger or a cancelled touch drops the whole gesture without a tap.
  if (touches.size() > 2 || std::ranges::count(touches, TouchPhase::Canceled, &Touch::Phase) > 0) return EndGestures();
  if (touches.size() == 2) return HandleTwoTouches(touches[0], touches[1]);

  const Touch& touch = touches.front();
  if (touch.Phase == TouchPhase::Began) return BeginPress(touch.Position);
  if (!_press) return;
  if (touch.Phase == TouchPhase::Ended) return EndPress(touch.Position);
  HoldPress(touch.Position, kFingerDragDistance, _gameConfig->GetCameraTranslateSpeed());
}

void ViewerGestures::HandleMouse() {
  const Vec2 point = _input->MousePosition();
  if (_input->MousePressed()) {
    BeginPress(point);
  } else if (_press && _input->MouseHeld()) {
    HoldPress(point, kMouseDragDistance, _gameConfig->GetCameraTranslateSpeedMouse());
  } else if (_press && _input->MouseReleased()) {
    EndPress(point);
  } else {
    // With no button in play, this clears what an earlier gesture left behind, such as a pinch
    // whose touches have vanished.
    EndGestures();
  }
  HandleWheel();
}

void ViewerGestures::HandleWheel() {
  const Vec2 point = _input->MousePosition();
  const float axis = _input->Wheel() * kWheelAxisPerNotch;
  // Over the interface the wheel scrolls what lies there, and must not zoom the picture as well.
  if (std::abs(axis) <= kLeastWheelAxis || !(_press || IsOverPicture(point))) return;
  // About the middle of the view: the wheel zooms and never pans.
  _camera->ZoomCamera(axis, _gameConfig->GetCameraOrthoZoomSpeedMouse());
}

void ViewerGestures::BeginPress(Vec2 point) {
  EndGestures();
  if (IsOverPicture(point)) _press = Press{.First = point, .Last = point, .StartTime = Time::Now()};
}

void ViewerGestures::HoldPress(Vec2 point, float dragThreshold, float panSpeed) {
  // Whichever comes first decides for the rest of the press: a finger that strays over 12 pixels
  // drags and can't become a long tap, and one that rests for over 0.2 seconds no longer starts a
  // drag.
  if (!_longTap && !_isMoving) {
    if (glm::distance(point, _press->First) > dragThreshold) {
      SetMoving(true);
    } else if (Time::Now() - _press->StartTime > kLongTapTime && CanLongTap()) {
      _longTap = LongTap{Time::Now()};
    }
  }
  // Runs on each tick of a long tap, so sliding the pointer taps everything along its way.
  if (_longTap && IsOverPicture(point)) AddTap({.Position = point, .IsLongTap = true, .IgnoreVibro = true});
  // Previous minus present: a pointer going from 100 to 110 moves the camera by -10, so the
  // picture follows it. `Last` still equals `First` when a drag starts, so the distance spent
  // reaching the threshold is made up at once.
  if (_isMoving && point != _press->Last) _camera->PanCamera(std::exchange(_press->Last, point) - point, panSpeed);
}

void ViewerGestures::EndPress(Vec2 point) {
  // These three lines need the press, the long tap and the moving flag, all of which EndGestures
  // clears. Only the release point counts: a drag that ends 30 pixels from its start is still a
  // tap, though it ignores vibro, and one that ends 60 away is not.
  const float distance = _isMoving || _longTap ? glm::distance(point, _press->First) : 0;
  const bool hasColored = _longTap && _longTap->PolygonCount > 0;
  const bool isTap = distance < kLongestTapDistance && !hasColored && !_press->FollowsPinch;
  EndGestures();
  if (isTap && !CheckDoubleTap(point)) AddTap({.Position = point, .IgnoreVibro = distance > kSureTapDistance});
}

bool ViewerGestures::CheckDoubleTap(Vec2 point) {
  if (TutorialManager::Activate() || !Inject<RuntimeGameConfig>().Settings()->DoubleClickEnable()) return false;
  const Tap tap{_camera->GetCamera().ScreenToWorldPoint(point), Time::Now()};
  // Taking the previous tap out means a third quick tap can't pair with the second.
  const std::optional<Tap> previous = std::exchange(_lastTap, {});
  // A symbol used since the last check breaks the pair, and this tap doesn't open a new one
  // either. Fast colouring therefore doesn't zoom.
  if (std::exchange(_wasSymbolUsed, false)) return false;
  if (previous && tap.Time - previous->Time < _gameConfig->DoubleTapDelay &&
      glm::distance(tap.WorldPoint, previous->WorldPoint) < kDoubleTapDistance) {
    // When ZoomTowards refuses, the caller queues this as an ordinary tap.
    return _camera->ZoomTowards(tap.WorldPoint);
  }
  _lastTap = tap;
  return false;
}

void ViewerGestures::HandleTwoTouches(const Touch& first, const Touch& second) {
  if (_pinch) {
    StepPinch((first.Position + second.Position) / 2.0f, glm::distance(first.Position, second.Position));
  } else if (_press || (first.Phase == TouchPhase::Began && IsOverPicture(first.Position))) {
    BeginPinch(first, second);
  }
  if (_pinch && (first.Phase == TouchPhase::Ended || second.Phase == TouchPhase::Ended)) EndPinch(first, second);
}

void ViewerGestures::BeginPinch(const Touch& first, const Touch& second) {
  const Vec2 center = (first.Position + second.Position) / 2.0f;
  _pinch = Pinch{.FirstCenter = center,
                 .Center = center,
                 .Gap = glm::distance(first.Position, second.Position),
                 .StartZoomCoef = _camera->ZoomCoef()};
  // Landing times are kept only if the picture was not being dragged, since they let the fingers
  // count as taps at the end. They need the press and the moving flag, which are changed just
  // below.
  if (!_isMoving) _pinch->LandingTimes = {_press ? _press->StartTime : Time::Now(), Time::Now()};
  _press.reset();
  _lastTap.reset();
  LongTapFinished();
  SetMoving(true);
}

void ViewerGestures::StepPinch(Vec2 center, float gap) {
  if (center == _pinch->Center && gap == _pinch->Gap) return;
  // Outside the tutorial the fingers carry the picture along as they move; in it they only zoom about their middle.
  const Vec2 anchor = std::exchange(_pinch->Center, center);
  // Taken before the zoom, which changes what lies under each pixel; KeepUnder then brings this
  // point back under the fingers.
  const Vec2 worldPoint = _camera->GetCamera().ScreenToWorldPoint(TutorialManager::Activate() ? center : anchor);
  // Spreading from 200 to 220 pixels gives +20, which zooms in. The speed shrinks with the
  // coefficient, so at 0.2 the same spread changes the size a fifth as much as when fully zoomed
  // out.
  _camera->ZoomCamera(gap - std::exchange(_pinch->Gap, gap),
                      _gameConfig->GetCameraOrthoZoomSpeed() * _camera->ZoomCoef());
  _camera->KeepUnder(center, worldPoint);
  if (glm::distance(center, _pinch->FirstCenter) > kSureTapDistance) _pinch->LandingTimes.reset();
}

void ViewerGestures::EndPinch(const Touch& first, const Touch& second) {
  const Pinch pinch = *std::exchange(_pinch, {});
  if (pinch.LandingTimes && std::abs(_camera->ZoomCoef() - pinch.StartZoomCoef) < kUnchangedZoom) {
    // Each finger is judged by its own landing: with a delay of 0.3 seconds, fingers that landed
    // 0.5 and 0.1 seconds ago yield one tap, the second's.
    const auto isQuick = [&](double landing) { return Time::Now() - landing < _gameConfig->DoubleTapDelay; };
    if (isQuick(pinch.LandingTimes->front())) AddTap({first.Position});
    if (isQuick(pinch.LandingTimes->back())) AddTap({second.Position});
  }
  const Touch& staying = first.Phase == TouchPhase::Ended ? second : first;
  if (staying.Phase == TouchPhase::Ended) return EndGestures();
  // The remaining finger goes on dragging at once, as the moving flag is still set. Starting from
  // its own position avoids a jump from the pinch's centre, and FollowsPinch keeps its release
  // from being a tap.
  _press = Press{.First = staying.Position, .Last = staying.Position, .StartTime = Time::Now(), .FollowsPinch = true};
}

void ViewerGestures::AddTap(const PendingTap& tap) {
  if (IsOnScreen(tap.Position)) _taps.push_back(tap);
}

/// While the picture moves, the overlay keeps the pointer from the interface.
void ViewerGestures::SetMoving(bool moving) {
  // The overlay is touched only when the state changes, however often EndGestures runs.
  if (std::exchange(_isMoving, moving) == moving) return;
  if (moving) {
    _blur->ActivateOnlyRaw();
  } else {
    _blur->DeactivateOnlyRaw(false);
  }
}

void ViewerGestures::EndGestures() {
  // `_lastTap` is left alone here, because this runs between the two taps of a double tap.
  _press.reset();
  _pinch.reset();
  LongTapFinished();
  SetMoving(false);
}

void ViewerGestures::SetBlocked(bool blocked) {
  _sharingActivate = blocked;
  EndGestures();
}

}  // namespace Kavento::Faceton
