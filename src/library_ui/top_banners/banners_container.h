#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace Kavento::Faceton {

class CoroutineManager;
class IBannerBase;

/// Holds three banner views side by side, follows a swipe, and snaps to one of them.
class BannersContainer : public Component, public IDragHandler, public IPointerDownHandler, public IPointerUpHandler {
 public:
  explicit BannersContainer(Handle<RectTransform> container) : _container(std::move(container)) {}

  /// Stops a move or a drag, raising nothing.
  void Reset();
  /// `prev` and `next` may be null. With no `prev`, `next` shows on whichever side the player drags to.
  void SetPrefabs(IBannerBase* prev, IBannerBase* current, IBannerBase* next);
  /// Moves on to the next banner.
  void OnTimeout() { Animate(-Width()); }
  /// A locked carousel takes no drags. A tap always reaches the banner under the pointer, moving or not.
  void Lock(bool locked) { _isLocked = locked; }
  bool IsBusy() const { return _moveLocalXCoroutine || _beingMoved; }

  bool TakesDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  /// In seconds.
  float ChangeAnimationDuration = 0;
  /// False when a move to that side starts, true when it has ended.
  Event<bool> EvPrevious;
  Event<bool> EvNext;
  /// True for a press that no banner takes, false for its release.
  Event<bool> EvMouseDown;

 private:
  void OnDisable() override;

  float Width() const { return Transform().Size().x; }
  float X() const { return _container->AnchoredPosition().x; }
  void SetX(float x);
  void Place(IBannerBase* view, float x);
  bool CanDrag() const { return _next && !_isLocked; }

  void Animate(float x);
  Routine MoveLocalX(float x);
  void OnAnimated(float x, bool full);

  Injected<CoroutineManager> _coroutineManager;
  Handle<RectTransform> _container;
  Handle<IBannerBase> _prev;
  Handle<IBannerBase> _next;
  RoutineHandle _moveLocalXCoroutine;
  bool _isLocked = false;
  bool _beingMoved = false;
  bool _canPointerUp = false;
  /// Where the pointer took hold, and how far its last move took the views.
  float _dragStart = 0;
  float _dragDelta = 0;
};

}  // namespace Kavento::Faceton
