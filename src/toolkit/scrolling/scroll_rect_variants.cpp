/*
 * Holds a scroll view still once its content's left edge is right of a limit, and pushes another a
 * little further every frame.
 */
#include "toolkit/scrolling/scroll_rect_variants.h"

#include "engine/core/clock.h"

namespace Kavento::Faceton {
namespace {

constexpr float kReferenceContentWidth = 2000;

}  // namespace

void LimitedScrollRect::SetContentAnchoredPosition(Vec2 position) {
  // Tests where the content is now, not where `position` would put it.
  if (Content->OffsetMin().x <= MinLimit) {
    ScrollRect::SetContentAnchoredPosition(position);
  } else {
    StopMovement();
  }
}

void UIAutoScroller::Update() {
  const Vec2 step = _speed * (_scrollRect->Content->Size().x / kReferenceContentWidth) * Time::Delta();
  _scrollRect->SetNormalizedPosition(_scrollRect->NormalizedPosition() + step);
}

}  // namespace Kavento::Faceton
