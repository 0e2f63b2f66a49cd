/*
 * Turns scroll movement into a tween's time. Initialize records a start position and subscribes to
 * the scroll view, whose changes then reach OnTween as a time clamped to 0 to 1. The start is
 * recorded again one frame after Start.
 */
#include "toolkit/tweens/ui_tween_linker.h"

#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

void UITweenLinkerSimple::Initialize() {
  // Named in full to skip the override: this records the view's position even where a rectangle is
  // followed.
  UITweenLinkerSimple::RecordStart();
  _scrollRect->OnValueChanged.Subscribe(this, &UITweenLinkerSimple::OnScrollRectValueChange);
}

void UITweenLinkerSimple::OnScrollRectValueChange(Vec2) {
  _tweener->OnTween(Clamp01(1 - _scrollRect->VerticalNormalizedPosition()));
}

void UITweenLinkerSimple::Start() { StartRoutine(CoRecordStart()); }

void UITweenLinkerSimple::RecordStart() {
  if (_scrollRect) _startPosition = _scrollRect->NormalizedPosition();
}

Routine UITweenLinkerSimple::CoRecordStart() {
  co_await NextFrame();
  RecordStart();
}

void UITweenLinker::Initialize() {
  UITweenLinkerSimple::Initialize();
  _maxPosition = 1.0f - _startPosition;
}

void UITweenLinker::Initialize(RectTransform* rect) {
  _mainRect = rect;
  UITweenLinkerSimple::Initialize();
  // Replaces the view's start, just recorded by the base, with the rectangle's position if there
  // is one.
  RecordStart();
}

void UITweenLinker::OnScrollRectValueChange(Vec2) {
  const float time = _mainRect ? TimeOfRect() : TimeOfView();
  // A view that starts at 1 has a _maxPosition of 0, and without movement 0 / 0 gives NaN, which
  // must not reach the tween.
  if (!std::isnan(time)) _tweener->OnTween(Clamp01(time));
}

void UITweenLinker::RecordStart() {
  if (_mainRect) {
    _startPosition = _mainRect->Position();
    return;
  }
  UITweenLinkerSimple::RecordStart();
  _maxPosition = 1.0f - _startPosition;
}

float UITweenLinker::TimeOfRect() const {
  const Vec2 moved = _mainRect->Position() - _startPosition;
  // Movement against the chosen direction counts as none, since the length below has no sign.
  if (BottomToTop ? moved.y < 0 : moved.y > 0) return 0;
  return glm::length(moved) * Koef / _mainRect->Size().y;
}

float UITweenLinker::TimeOfView() const {
  // The share of the way from the start to 1: from 0.2 to 0.6 is 0.4 / 0.8 = 0.5.
  const Vec2 moved = (_scrollRect->NormalizedPosition() - _startPosition) / _maxPosition;
  if (_scrollRect->Vertical) return BottomToTop ? -moved.y : moved.y;
  return _scrollRect->Horizontal ? moved.x : 0;
}

}  // namespace Kavento::Faceton
