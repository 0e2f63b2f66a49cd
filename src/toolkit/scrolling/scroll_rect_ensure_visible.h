#pragma once

#include "engine/core/signal_bus.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

class CoroutineManager;

struct EnsureVisibleOptions {
  /// The one on the same object, unless it is set.
  Handle<ScrollRect> View;
  /// Moves a second.
  float Speed = 2;
  /// A forced move may go along an axis that the view does not scroll on.
  bool ForceHorizontal = false;
  bool ForceVertical = false;
  /// With the row that holds the items, the view moves only as far as it takes to show an item's outer neighbour.
  Handle<HorizontalLayoutGroup> Row;
  float WaitBeforeScroll = 0;
};

/// Moves a scroll view's content, at an even pace, until an item lies at the preview pivot. A new move replaces the
/// running one; OnSharingZoominFinishedSignal follows each that ends.
class ScrollRectEnsureVisible : public Component {
 public:
  explicit ScrollRectEnsureVisible(EnsureVisibleOptions options = {}) : _options(std::move(options)) {}

  /// The middle of the view when there is none.
  Handle<RectTransform> PreviewPivot;
  /// The scroll view's own rectangle.
  RectTransform& ScrollTransform() const { return View().Viewport(); }

  /// A forced move frees the view from its ends and its inertia until ResetPosition().
  void ScrollToItem(const RectTransform& target, bool force);
  /// The same for a point in the space of ScrollTransform().
  void ScrollToItem(Vec2 itemCenterPositionInScroll, bool force);
  void CenterOnItem(const RectTransform& target) { ScrollToItem(target, true); }
  /// Returns to where the first forced move started, then fires OnSharingZoomoutFinishedSignal.
  void ResetPosition();

  /// The point by which an element is placed: its middle, or lower on a tall screen.
  static Vec2 GetWidgetWorldPoint(const RectTransform& target);

 private:
  ScrollRect& View() const;
  void Awake() override;
  Vec2 PointInScroll(const RectTransform& element) const;
  std::optional<Vec2> PointThatShowsNeighbour(const RectTransform& target) const;
  void FreeView();
  void MoveTo(Vec2 finishPosition, Action<> callback);
  Routine SetNormalizedPosition(Vec2 finishPosition, Action<> callback);

  EnsureVisibleOptions _options;
  Injected<CoroutineManager> _coroutineManager;
  Injected<SignalBus> _signalBus;
  Vec2 _currentPosition{0};
  MovementType _currentMovementType = MovementType::Elastic;
  RoutineHandle _move;
};

}  // namespace Kavento::Faceton
