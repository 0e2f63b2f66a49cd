#pragma once

#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

/// A scroll view that moves only while its content's left edge is at or beyond a limit.
class LimitedScrollRect : public ScrollRect {
 public:
  float MinLimit = -1080;

 private:
  void SetContentAnchoredPosition(Vec2 position) override;
};

/// A scroll view that swallows drags. Code can still move it.
class PreventClickDrag : public ScrollRect {
 public:
  void OnBeginDrag(const PointerEventData& /*event*/) override {}
  void OnDrag(const PointerEventData& /*event*/) override {}
  void OnEndDrag(const PointerEventData& /*event*/) override {}
};

/// Keeps the scroll view on its object moving. A speed of 1 crosses content 2,000 wide in a second.
class UIAutoScroller : public Component {
 public:
  explicit UIAutoScroller(Vec2 speed) : _speed(speed) {}

 private:
  void Awake() override { _scrollRect = Owner().GetComponent<ScrollRect>(); }
  void Update() override;

  Vec2 _speed;
  Handle<ScrollRect> _scrollRect;
};

}  // namespace Kavento::Faceton
