#include "toolkit/scrolling/scroll_rect_ensure_visible.h"

#include "engine/core/clock.h"
#include "shell/config/screen_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/sharing_signals.h"

namespace Kavento::Faceton {
namespace {

constexpr float kShortestWait = 0.01f;

/// The sibling after (1) or before (-1) an item. One before it counts only while it is active.
const RectTransform* NeighbourOf(const RectTransform& item, int side) {
  const GameObject& row = *item.Owner().Parent();
  const int index = item.Owner().SiblingIndex() + side;
  if (index < 0 || index >= row.ChildCount()) return nullptr;
  return side > 0 || row.Child(index).ActiveSelf() ? &row.Child(index).Transform() : nullptr;
}

}  // namespace

void ScrollRectEnsureVisible::ScrollToItem(const RectTransform& target, bool force) {
  const std::optional<Vec2> point = _options.Row ? PointThatShowsNeighbour(target) : PointInScroll(target);
  if (point) ScrollToItem(*point, force);
}

void ScrollRectEnsureVisible::ScrollToItem(Vec2 itemCenterPositionInScroll, bool force) {
  ScrollRect& view = View();
  if (!force) view.StopMovement();
  if (force && view.Movement != MovementType::Unrestricted) FreeView();

  const Vec2 pivot = PreviewPivot ? PointInScroll(*PreviewPivot) : ScrollTransform().LocalRect().Center();
  const Vec2 distance = (pivot - itemCenterPositionInScroll) * Vec2(view.Horizontal, view.Vertical);
  MoveTo(view.Content->LocalPosition() + distance, [this] { _signalBus->Fire<OnSharingZoominFinishedSignal>(); });
}

void ScrollRectEnsureVisible::ResetPosition() {
  if (_options.ForceHorizontal) View().Horizontal = false;
  if (_options.ForceVertical) View().Vertical = false;
  MoveTo(_currentPosition, [this] {
    View().Inertia = true;
    View().Movement = _currentMovementType;
    _signalBus->Fire<OnSharingZoomoutFinishedSignal>();
  });
}

Vec2 ScrollRectEnsureVisible::GetWidgetWorldPoint(const RectTransform& target) {
  const Vec2 share(0.5f, 0.5f / ScreenManager::GetScaleCoef());
  return target.Parent()->TransformPoint(target.LocalPosition() + (share - target.Pivot()) * target.Size());
}

ScrollRect& ScrollRectEnsureVisible::View() const {
  return _options.View ? *_options.View : *Handle<ScrollRect>(Owner().GetComponent<ScrollRect>());
}

void ScrollRectEnsureVisible::Awake() {
  _options.ForceHorizontal &= !View().Horizontal;
  _options.ForceVertical &= !View().Vertical;
}

Vec2 ScrollRectEnsureVisible::PointInScroll(const RectTransform& element) const {
  return ScrollTransform().InverseTransformPoint(GetWidgetWorldPoint(element));
}

/// Nothing when the neighbour shows in full already.
std::optional<Vec2> ScrollRectEnsureVisible::PointThatShowsNeighbour(const RectTransform& target) const {
  const Rect view = ScrollTransform().LocalRect();
  const float half = view.Width() / 2;
  Vec2 point = PointInScroll(target);
  bool examined = false;
  bool corrected = false;
  for (const int side : {1, -1}) {
    const auto outwards = static_cast<float>(side);
    const RectTransform* const neighbour = NeighbourOf(target, side);
    if (!neighbour || (point.x - view.Center().x) * outwards <= 0) continue;
    examined = true;
    const float width = neighbour->Size().x;
    if ((PointInScroll(*neighbour).x - view.Center().x) * outwards + width / 2 <= half) continue;
    corrected = true;
    point.x -= outwards * (half - (1.5f * _options.Row->Spacing() + width + target.Size().x / 2));
  }
  if (examined && !corrected) return {};
  return point;
}

void ScrollRectEnsureVisible::FreeView() {
  ScrollRect& view = View();
  _currentMovementType = std::exchange(view.Movement, MovementType::Unrestricted);
  _currentPosition = view.Content->LocalPosition();
  view.Inertia = false;
  view.Horizontal |= _options.ForceHorizontal;
  view.Vertical |= _options.ForceVertical;
}

void ScrollRectEnsureVisible::MoveTo(Vec2 finishPosition, Action<> callback) {
  _move.Stop();
  _move = _coroutineManager->StartRoutine(SetNormalizedPosition(finishPosition, std::move(callback)));
}

Routine ScrollRectEnsureVisible::SetNormalizedPosition(Vec2 finishPosition, Action<> callback) {
  if (_options.WaitBeforeScroll > kShortestWait) co_await Seconds(_options.WaitBeforeScroll);
  const Handle<RectTransform> content = View().Content;
  const Vec2 start = content->LocalPosition();
  for (float progress = 0; progress < 1;) {
    progress += Time::Delta() * _options.Speed;
    content->SetLocalPosition(Lerp(start, finishPosition, progress));
    co_await NextFrame();
  }
  callback();
}

}  // namespace Kavento::Faceton
