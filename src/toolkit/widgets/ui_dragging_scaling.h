#pragma once

#include "engine/ui/pointer_events.h"

namespace Kavento::Faceton {

class CoroutineManager;
class IUITweener;

/// Plays a tween while its object is held, through a drag too, and plays it back on release.
class UIDraggingScaling : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  explicit UIDraggingScaling(Handle<IUITweener> tweener) : _tweener(std::move(tweener)) {}

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& /*event*/) override { _draging = true; }
  void OnEndDrag(const PointerEventData& event) override;

 private:
  Handle<IUITweener> _tweener;
  Injected<CoroutineManager> _coroutineManger;
  bool _draging = false;
};

}  // namespace Kavento::Faceton
