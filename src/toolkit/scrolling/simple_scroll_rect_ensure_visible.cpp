#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"

#include "engine/ui/ui_tweens.h"

namespace Kavento::Faceton {
namespace {

constexpr float kShortestMove = 0.5f;

float Duration(float from, float to) { return kShortestMove + Clamp01(std::abs(to - from)); }

Vec2 MiddleOf(const RectTransform& element, const RectTransform& space) {
  return space.InverseTransformPoint(element.WorldRect().Center());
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
  const RectTransform& content = *View().Content;
  const Rect centers = content.LocalRect().Expanded(-View().Viewport().Size() / 2.0f);
  const Vec2 item = MiddleOf(target, content);
  return {InverseLerp(centers.min.x, centers.max.x, item.x), InverseLerp(centers.min.y, centers.max.y, item.y)};
}

}  // namespace Kavento::Faceton
