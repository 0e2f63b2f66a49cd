/*
 * Moves the content by its anchored position, measured against the range that Travel() works out.
 * A drag moves it at once, while the wheel only adds to a distance still to glide. LateUpdate then
 * measures the speed of held content, or lets free content fling, spring back or follow the wheel,
 * all through the shared Velocity. It ends by raising OnValueChanged if the position or the range
 * has changed.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/clock.h"

namespace Kavento {
namespace {

/// In units a second. Below it, the content counts as standing.
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
/// How much of the first pull beyond an end the content follows.
constexpr float kGive = 0.55f;
constexpr float kUnitsPerNotch = 180;
/// Rates, per second, at which the measured velocity follows the pointer and the content follows the wheel.
constexpr float kVelocityResponse = 30;
constexpr float kWheelResponse = 20;

// The share of a gap to close in this time. Two short frames close as much as one long one; rate
// 20 over 1/60 s gives about 0.28.
float Response(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// How far the content follows a pull beyond its end: less and less, and never by a whole view.
float Stretch(float pull, float viewLength) {
  // Keeps the sign of the pull. In a view of 400, a pull of 400 moves the content 220 * 400 / (220
  // + 400), about 142.
  return pull == 0 ? 0 : pull * kGive * viewLength / (std::abs(pull) * kGive + viewLength);
}

}  // namespace

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOn(kHorizontal, position.x);
  SetNormalizedOn(kVertical, position.y);
}

void ScrollRect::StopMovement() {
  Velocity = Vec2(0);
  _wheelDistance = 0;
}

bool ScrollRect::TakesDrag(Vec2 direction) const {
  return Draggable && Scrolls(std::abs(direction.x) > std::abs(direction.y) ? kHorizontal : kVertical);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& /*event*/) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!Draggable || !Content || !IsActiveAndEnabled()) return;
  const Vec2 position = Content->AnchoredPosition();
  // OnDrag measures from this start, not from the last event, so a stretch unwinds exactly as the
  // pointer comes back.
  _drag = Drag{Viewport().InverseTransformPoint(event.Position), position, position};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!_drag) return;
  const Vec2 travelled = Viewport().InverseTransformPoint(event.Position) - _drag->PointerStart;
  SetContentAnchoredPosition(Restrain(_drag->ContentStart + travelled));
}

// Velocity stays as measured, and Coast carries it on as a fling.
void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) { _drag.reset(); }

bool ScrollRect::OnWheel(const PointerEventData& event) {
  if (!Draggable || !Content || Travel().Size()[WheelAxis()] <= 0) return false;
  // It stops a fling. Along its own axis the glide sets the speed, which is not 0 between notches that come close.
  Velocity[WheelAxis() == kVertical ? kHorizontal : kVertical] = 0;
  // A positive wheel heads for the start on both axes, which is the smallest y but the largest x
  // of Travel().
  _wheelDistance += event.Wheel * (WheelAxis() == kVertical ? -kUnitsPerNotch : kUnitsPerNotch);
  return true;
}

void ScrollRect::OnDisable() {
  _drag.reset();
  StopMovement();
}

void ScrollRect::LateUpdate() {
  if (!Content) return;
  // Both branches can divide by the time, so a frame of no length skips them.
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    if (_drag) {
      TrackVelocity(seconds);
    } else {
      Coast(seconds);
    }
  }
  ReportChange();
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  const Vec2 current = Content->AnchoredPosition();
  Content->SetAnchoredPosition({Horizontal ? position.x : current.x, Vertical ? position.y : current.y});
}

void ScrollRect::Coast(float seconds) {
  Vec2 position = Content->AnchoredPosition();
  const bool isWheeled = _wheelDistance != 0;
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (Scrolls(axis) && !(isWheeled && axis == WheelAxis())) position[axis] = CoastOn(axis, seconds);
  }
  if (isWheeled) position[WheelAxis()] = FollowWheel(seconds);
  if (position != Content->AnchoredPosition()) SetContentAnchoredPosition(position);
}

/// The content glides after the wheel at a speed that the velocity tells, as it does a fling's, and stops with it.
float ScrollRect::FollowWheel(float seconds) {
  const Axis axis = WheelAxis();
  const bool isLastStep = std::abs(_wheelDistance) < kRestingDistance;
  const float step = isLastStep ? _wheelDistance : _wheelDistance * Response(kWheelResponse, seconds);
  // The last step leaves exactly 0, which tells Coast that the glide is over. With 180 to go, a
  // frame of 1/60 s takes about 51. At an end the distance still runs out while the content
  // stands.
  _wheelDistance -= step;
  const Rect travel = Travel();
  const float from = Content->AnchoredPosition()[axis];
  const float to = std::clamp(from + step, travel.min[axis], travel.max[axis]);
  Velocity[axis] = isLastStep ? 0 : (to - from) / seconds;
  return to;
}

Rect ScrollRect::Travel() const {
  const Rect view = Viewport().LocalRect();
  // The point that the anchored position counts from; the rectangle below is the content as it
  // lies at position 0.
  const Vec2 anchor = view.min + view.Size() * glm::mix(Content->AnchorMin(), Content->AnchorMax(), Content->Pivot());
  const Rect content =
      Affine{{Content->LocalScale().x, 0}, {0, Content->LocalScale().y}, anchor}.Apply(Content->LocalRect());
  const Vec2 hidden = glm::max(content.Size() - view.Size(), Vec2(0));
  // The position that lines up the left and top edges. Towards the far end x falls but y rises:
  // content of 1000 in a view of 400 has x from start - 600 to start, and y from start to start +
  // 600.
  const Vec2 start(view.min.x - content.min.x, view.max.y - content.max.y);
  return {{start.x - hidden.x, start.y}, {start.x, start.y + hidden.y}};
}

float ScrollRect::NormalizedOn(Axis axis) const {
  if (!Content) return axis == kHorizontal ? 0 : 1;
  const Rect travel = Travel();
  const Vec2 position = Content->AnchoredPosition();
  // Content that fits has no length to measure a stretch by.
  const float length = travel.Size()[axis] > 0 ? travel.Size()[axis] : std::max(Viewport().Size()[axis], 1.0f);
  return axis == kHorizontal ? (travel.max.x - position.x) / length : 1 - (position.y - travel.min.y) / length;
}

void ScrollRect::SetNormalizedOn(Axis axis, float normalized) {
  if (!Content || !Scrolls(axis) || !std::isfinite(normalized)) return;
  RebuildLayout(Owner());
  const Rect travel = Travel();
  Vec2 position = Content->AnchoredPosition();
  // Normalised 0 is the left but 1 is the top, so running from max to min suits both axes.
  position[axis] = LerpUnclamped(travel.max[axis], travel.min[axis], normalized);
  Content->SetAnchoredPosition(position);
  StopMovement();
}

Vec2 ScrollRect::Restrain(Vec2 position) const {
  if (Movement == MovementType::Unrestricted) return position;
  const Rect travel = Travel();
  const Vec2 within = glm::clamp(position, travel.min, travel.max);
  if (Movement == MovementType::Clamped) return within;
  const Vec2 pull = position - within;
  return within + Vec2(Stretch(pull.x, Viewport().Size().x), Stretch(pull.y, Viewport().Size().y));
}

float ScrollRect::CoastOn(Axis axis, float seconds) {
  const Rect travel = Travel();
  float position = Content->AnchoredPosition()[axis];
  float& velocity = Velocity[axis];

  const float end = std::clamp(position, travel.min[axis], travel.max[axis]);
  if (Movement == MovementType::Elastic && position != end) {
    position = SmoothDamp(position, end, velocity, Elasticity, seconds);
    // A spring that is near but still fast goes on. Landing exactly on the end leaves the next
    // frame nothing to spring.
    if (std::abs(position - end) > kRestingDistance || std::abs(velocity) > kRestingSpeed) return position;
    velocity = 0;
    return end;
  }

  // The power makes the loss independent of the frame rate. At 0.135, a speed of 1000 falls to 135
  // in a second.
  velocity = Inertia && std::abs(velocity) > kRestingSpeed ? velocity * std::pow(DecelerationRate, seconds) : 0;
  position += velocity * seconds;
  if (Movement != MovementType::Clamped) return position;
  const float within = std::clamp(position, travel.min[axis], travel.max[axis]);
  if (within != position) velocity = 0;
  return within;
}

void ScrollRect::TrackVelocity(float seconds) {
  const Vec2 position = Content->AnchoredPosition();
  const Vec2 step = position - std::exchange(_drag->LastPosition, position);
  // Blending evens out jerky frames. A pointer held still feeds in steps of 0, so the fling fades
  // before the release.
  Velocity = Lerp(Velocity, step / seconds, Response(kVelocityResponse, seconds));
}

void ScrollRect::ReportChange() {
  const std::pair state(Content->AnchoredPosition(), Travel());
  // Stored before the event is raised, so a move made by a listener is reported in a later frame.
  // The first call raises too.
  if (std::exchange(_reported, state) != state) OnValueChanged.Raise(NormalizedPosition());
}

}  // namespace Kavento
