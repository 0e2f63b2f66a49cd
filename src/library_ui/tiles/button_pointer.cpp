/*
 * Sorts presses into taps and long taps. A press stores its position and starts a timer. If the
 * timer runs out first, it clears the position, and the release that follows is no tap.
 */
#include "library_ui/tiles/button_pointer.h"

#include "engine/core/clock.h"
#include "engine/render/display.h"

namespace Kavento::Faceton {
namespace {

constexpr double kLongTapTime = 0.5;
constexpr double kDeafTimeAfterDrag = 0.2;
/// In points.
constexpr float kTapTolerance = 4.5f;

}  // namespace

void ButtonPointer::SetDraging(bool draging) {
  // Just the change from moving to resting sets the time, so repeated calls with false do not
  // prolong the deaf time.
  if (std::exchange(_isDraging, draging) && !draging) _lastDragTime = Time::Now();
}

void ButtonPointer::OnPointerDown(const PointerEventData& event) {
  CancelPress();
  if (_isDraging || Time::Now() - _lastDragTime <= kDeafTimeAfterDrag) return;
  _mousePos = event.Position;
  _longPress = StartRoutine(CoLongPress());
}

void ButtonPointer::OnPointerUp(const PointerEventData& event) {
  const bool isTap =
      _mousePos && glm::distance(*_mousePos, event.Position) <= kTapTolerance * Display::PixelsPerPoint();
  // This clears _mousePos, so isTap has to be worked out before it.
  CancelPress();
  if (isTap && _actionTap) _actionTap();
}

void ButtonPointer::CancelPress() {
  _mousePos.reset();
  _longPress.Stop();
}

Routine ButtonPointer::CoLongPress() {
  co_await Seconds(kLongTapTime);
  _mousePos.reset();
  if (_actionLongTap) _actionLongTap();
}

}  // namespace Kavento::Faceton
