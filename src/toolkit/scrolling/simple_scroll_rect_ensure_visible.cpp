#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"

#include "engine/ui/ui_tweens.h"

namespace Kavento::Faceton {
namespace {

constexpr float kShortestMove = 0.5f;
constexpr float kLongestMove = 1.5f;

float Duration(float from, float to) {
  return std::clamp(std::abs(to - from) + kShortestMove, kShortestMove, kLongestMove);
}

Vec2 MiddleOf(const RectTransform& element, const RectTransform& space) {
  return space.InverseTransformPoint(element.WorldRect().Center());
}

/// The share of the row that lies left of the item's left edge, eased so that the first items keep the row at its
/// start and the last ones at its end.
float HorizontalPosition(float itemLeft, float content, float mask) {
  const float share = Clamp01(itemLeft / (content - mask / 2));
  return Clamp01(share - mask / 2 / content * (1 - share));
}

}  // namespace

void SimpleScrollRectEnsureVisible::CenterOnItem(const RectTransform& target) {
  const Vec2 end = CenteringPosition(target);
  TweenNormalizedPosition(View(), end, Duration(View().VerticalNormalizedPosition(), end.y)).SetEase(Ease::InOutQuad);
}

void SimpleScrollRectEnsureVisible::CenterOnItemHor(const RectTransform& target) {
  const float end = CenteringPosition(target).x;
  TweenHorizontalNormalizedPosition(View(), end, Duration(View().HorizontalNormalizedPosition(), end))
      .SetEase(Ease::InOutQuad);
}

Vec2 SimpleScrollRectEnsureVisible::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
  return to.AnchoredPosition() + MiddleOf(from, to) - to.LocalRect().Center();
}

Vec2 SimpleScrollRectEnsureVisible::CenteringPosition(const RectTransform& target) const {
  RebuildLayout(Owner());
  const Rect content = View().Content->LocalRect();
  const Vec2 mask = View().Viewport().Size();
  const Vec2 size = target.Size();
  const Vec2 middle = MiddleOf(target, *View().Content);
  // From the content's start: how far the item's left edge lies, and how deep its bottom edge.
  const float left = middle.x - size.x / 2 - content.min.x;
  const float bottom = content.max.y - (middle.y - size.y / 2);
  const float depth = 1 - Clamp01(bottom / (content.Size().y - mask.y / 2));
  return {HorizontalPosition(left, content.Size().x, mask.x), Clamp01(depth + mask.y / 2 / content.Size().y * depth)};
}

}  // namespace Kavento::Faceton
