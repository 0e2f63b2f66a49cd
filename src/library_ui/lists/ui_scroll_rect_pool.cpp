#include "library_ui/lists/ui_scroll_rect_pool.h"

#include <cmath>
#include <utility>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {
namespace {

/// An item has a view while its middle is no more than this many tiles beyond the viewport.
constexpr float kSizeFactor = 1;

}  // namespace

void UI_ScrollRectPool::UpdateContentSize(float advSize) {
  _advSize = advSize;
  Node(*this).Height(_shape.HeightOf(CellCount()) + advSize);
}

void UI_ScrollRectPool::UpdateItemsVisibility() {
  if (!IsActiveAndEnabled()) return;
  const Range visible = VisibleItems();
  // Those that leave go first, so that the same pass reuses their views.
  ReleaseViewsOutside(visible);
  for (int id = visible.First; id < visible.End; ++id) {
    if (!_enabledItems.contains(id)) GiveView(id);
  }
}

void UI_ScrollRectPool::SetItemCount(int count) {
  const auto viewsInUse = std::ssize(_enabledItems);
  ReleaseViewsOutside({});
  // Taken from the back, they return to the same items, so that a tile whose work dialog is open keeps its picture.
  std::ranges::reverse(_disabledRects.end() - viewsInUse, _disabledRects.end());
  _itemCount = count;
  UpdateContentSize(_advSize);
  if (!IsActiveAndEnabled()) return;
  RebuildLayout(_scrollRect->Owner());
  UpdateItemsVisibility();
}

GameObject* UI_ScrollRectPool::ViewOf(int id) const {
  const auto found = _enabledItems.find(id);
  return found == _enabledItems.end() ? nullptr : found->second.Get();
}

void UI_ScrollRectPool::PlaceInCell(RectTransform& rect, int cell) const {
  constexpr Vec2 kTopCenter{0.5f, 1};
  rect.SetAnchors(kTopCenter, kTopCenter);
  rect.SetAnchoredPosition(_shape.CenterOf(cell));
}

/// A list made while the screen had another size wakes in the shape for this one.
void UI_ScrollRectPool::Awake() {
  FitToScreen();
  UISystem::WhenScreenResized(this, &UI_ScrollRectPool::FitToScreen);
}

void UI_ScrollRectPool::OnEnable() { _scrollRect = Owner().GetComponentInParent<ScrollRect>(); }

void UI_ScrollRectPool::OnDisable() { ReleaseViewsOutside({}); }

void UI_ScrollRectPool::FitToScreen() {
  const ListShape shape = ShapeForScreen();
  if (shape == _shape) return;
  const std::optional<Place> place = PlaceInView();
  _shape = shape;
  // Views of the old size would not fit the new cells.
  ReleaseViewsOutside({});
  for (const Handle<GameObject>& view : std::exchange(_disabledRects, {})) {
    if (view) view->Destroy();
  }
  UpdateContentSize(_advSize);
  OnShapeChanged();
  if (!IsActiveAndEnabled()) return;
  // The view's own size waits for the layout of the whole screen.
  GameObject* screen = &Owner();
  while (screen->Parent()) screen = screen->Parent();
  RebuildLayout(*screen);
  if (place) ScrollToPlace(*place);
  UpdateItemsVisibility();
}

float UI_ScrollRectPool::ViewTopBelowStart() const {
  const Rect viewport = Transform().LocalToWorld().Inverse().Apply(_scrollRect->Viewport().WorldRect());
  return Transform().LocalRect().max.y - viewport.max.y;
}

std::optional<UI_ScrollRectPool::Place> UI_ScrollRectPool::PlaceInView() const {
  if (!IsActiveAndEnabled() || !_scrollRect || _itemCount == 0) return {};
  const float below = ViewTopBelowStart();
  if (below <= 0) return {};
  // The row whose top is nearest, which may lie just below the view's edge.
  const int lastRow = (_itemCount - 1) / _shape.Columns;
  const int row = std::min(static_cast<int>(std::lround(below / _shape.RowStep())), lastRow);
  return Place{row * _shape.Columns, below / _shape.RowStep() - static_cast<float>(row)};
}

void UI_ScrollRectPool::ScrollToPlace(Place place) {
  const int row = place.Id / _shape.Columns;
  const float shift = (static_cast<float>(row) + place.IntoRow) * _shape.RowStep() - ViewTopBelowStart();
  RectTransform& content = *_scrollRect->Content;
  content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, shift));
}

UI_ScrollRectPool::Range UI_ScrollRectPool::VisibleItems() const {
  const Rect viewport = Transform().LocalToWorld().Inverse().Apply(_scrollRect->Viewport().WorldRect());
  const float firstMiddle = Transform().LocalRect().max.y - _shape.TileSize / 2;
  const float margin = _shape.TileSize * kSizeFactor;
  const float firstRow = std::ceil((firstMiddle - viewport.max.y - margin) / _shape.RowStep());
  const float lastRow = std::floor((firstMiddle - viewport.min.y + margin) / _shape.RowStep());
  const auto firstIdOf = [this](float row) {
    return static_cast<int>(std::clamp<float>(row * _shape.Columns, 0, _itemCount));
  };
  return {firstIdOf(firstRow), firstIdOf(lastRow + 1)};
}

void UI_ScrollRectPool::ReleaseViewsOutside(Range kept) {
  std::erase_if(_enabledItems, [&](const auto& entry) {
    const auto& [id, view] = entry;
    if (id >= kept.First && id < kept.End) return false;
    view->SetActive(false);
    _disabledRects.push_back(view);
    return true;
  });
}

void UI_ScrollRectPool::GiveView(int id) {
  if (_disabledRects.empty()) _disabledRects.push_back(Node(CreateRect()).Hidden());
  GameObject& view = *_disabledRects.back();
  _disabledRects.pop_back();
  _enabledItems.emplace(id, view);
  Activate(view, id);
  PlaceInCell(view.Transform(), id);
  view.SetActive(true);
}

}  // namespace Kavento::Faceton
