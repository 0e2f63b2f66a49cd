/*
 * Moves the banner views as one strip: the drag handlers and the timed move both place it through
 * SetX. Animate raises the event of the chosen side when a move starts, and MoveLocalX raises it
 * again at the end, with the strip one width off centre. The listener then has to call SetPrefabs,
 * which brings the strip back to 0 around the new current view.
 */
#include "library_ui/top_banners/banners_container.h"

#include "engine/core/clock.h"
#include "library_ui/top_banners/ui_top_banner.h"
#include "shell/lifecycle/coroutine_manager.h"

namespace Kavento::Faceton {
namespace {

/// A drag turns the carousel when its last move was longer than the first, or the whole of it than the second.
constexpr float kSwipeDistance = 5;
constexpr float kTurnDistance = 5 * kSwipeDistance;
/// A move ends this much before its duration is over, so a shorter one snaps.
constexpr float kSettleSeconds = 0.1f;
/// A turn would spend its last frames creeping over less than this, and each would be drawn.
constexpr float kUnseenDistance = 1;

}  // namespace

// The lock stays as it was, and a move stopped here does not reach its own Lock(false).
void BannersContainer::Reset() {
  _moveLocalXCoroutine.Stop();
  _beingMoved = false;
  _canPointerUp = false;
}

void BannersContainer::SetPrefabs(IBannerBase* prev, IBannerBase* current, IBannerBase* next) {
  _prev = prev;
  _next = next;
  SetX(0);
  Place(prev, -Width());
  Place(current, 0);
  Place(next, Width());
}

bool BannersContainer::TakesDrag(Vec2 direction) const {
  return CanDrag() && std::abs(direction.x) > std::abs(direction.y);
}

void BannersContainer::OnBeginDrag(const PointerEventData& event) {
  _beingMoved = CanDrag();
  _dragStart = Transform().InverseTransformPoint(event.Position).x;
  _dragDelta = 0;
}

void BannersContainer::OnDrag(const PointerEventData& event) {
  if (!_beingMoved) return;
  const float x = std::clamp(Transform().InverseTransformPoint(event.Position).x - _dragStart, -Width(), Width());
  _dragDelta = x - X();
  SetX(x);
}

// The target also depends on the side the strip is on: a last move of 8 to the right settles at 0
// from X = -40, but turns to the previous banner from X = 10.
void BannersContainer::OnEndDrag(const PointerEventData& /*event*/) {
  if (!std::exchange(_beingMoved, false)) return;
  if (_dragDelta > kSwipeDistance || X() > kTurnDistance) return Animate(X() > 0 ? Width() : 0);
  const bool isLeftwards = _dragDelta < -kSwipeDistance || X() < -kTurnDistance;
  Animate(isLeftwards && X() < 0 ? -Width() : 0);
}

void BannersContainer::OnPointerDown(const PointerEventData& /*event*/) {
  _canPointerUp = true;
  EvMouseDown.Raise(true);
}

void BannersContainer::OnPointerUp(const PointerEventData& /*event*/) {
  if (std::exchange(_canPointerUp, false)) EvMouseDown.Raise(false);
}

void BannersContainer::OnDisable() {
  if (std::exchange(_beingMoved, false)) SetX(0);
}

void BannersContainer::SetX(float x) {
  _container->SetAnchoredPosition({x, 0});
  // A lone neighbour goes to the side being opened: at x = 10 it sits at -Width(), at x = -10 at
  // Width().
  if (_next && !_prev) _next->Transform().SetAnchoredPosition({x > 0 ? -Width() : Width(), 0});
}

void BannersContainer::Place(IBannerBase* view, float x) {
  if (!view) return;
  if (view->Owner().Parent() != &_container->Owner()) view->Owner().SetParent(&_container->Owner());
  view->Transform().SetAnchoredPosition({x, 0});
  view->Owner().SetActive(true);
}

void BannersContainer::Animate(float x) {
  Lock(true);
  OnAnimated(x, false);
  _moveLocalXCoroutine.Stop();
  _moveLocalXCoroutine = _coroutineManager->StartRoutine(MoveLocalX(x));
}

// Each step starts from the present X, so the move slows towards its end: over 0.4 s in steps of
// 0.1 s from 0 to 1000, X is 250, 625, 906 and 1000.
Routine BannersContainer::MoveLocalX(float x) {
  const float seconds = ChangeAnimationDuration - kSettleSeconds;
  for (float time = 0; time < seconds && IsActiveAndEnabled();) {
    time += Time::Delta();
    SetX(std::abs(x - X()) < kUnseenDistance ? x : Lerp(X(), x, time / seconds));
    co_await NextFrame();
  }
  SetX(x);
  _moveLocalXCoroutine = {};
  // Unlocking comes before the event, because BannersPanel may answer it by loading, and the lock
  // it takes then must hold.
  Lock(false);
  OnAnimated(x, true);
}

void BannersContainer::OnAnimated(float x, bool full) {
  if (x != 0) (x > 0 ? EvPrevious : EvNext).Raise(full);
}

}  // namespace Kavento::Faceton
