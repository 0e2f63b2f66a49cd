#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kavento {
class ScrollRect;
}

namespace Kavento::Faceton {

class IUITweener;

/// Drives a tween's time from a scroll view: 0 at the top, 1 at the bottom. Initialize() makes the link.
class UITweenLinkerSimple : public Component {
 public:
  UITweenLinkerSimple(Handle<ScrollRect> scrollRect, Handle<IUITweener> tweener)
      : _scrollRect(std::move(scrollRect)), _tweener(std::move(tweener)) {}

  virtual void Initialize();
  virtual void OnScrollRectValueChange(Vec2 position);

 protected:
  void Start() override;
  virtual void RecordStart();

  Handle<ScrollRect> _scrollRect;
  Handle<IUITweener> _tweener;
  Vec2 _startPosition{0};

 private:
  Routine CoRecordStart();
};

/// Drives a tween's time by how far the view, or one rectangle in it, has come from where it started.
class UITweenLinker : public UITweenLinkerSimple {
 public:
  using UITweenLinkerSimple::UITweenLinkerSimple;

  void Initialize() override;
  /// Follows `rect`, whose way on the screen, in pixels and times Koef, is measured against its height. Null follows
  /// the view.
  void Initialize(RectTransform* rect);
  void OnScrollRectValueChange(Vec2 position) override;

  float Koef = 1;
  bool BottomToTop = true;

 private:
  void RecordStart() override;
  float TimeOfRect() const;
  float TimeOfView() const;

  Handle<RectTransform> _mainRect;
  Vec2 _maxPosition{0};
};

}  // namespace Kavento::Faceton
