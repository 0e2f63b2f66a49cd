#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "library_ui/lists/list_shape.h"

namespace Kavento {
class ScrollRect;
}

namespace Kavento::Faceton {

/// A vertical list of any length, somewhere in the content of a scroll view, that has views only for the items in or
/// near the viewport. Scrolling hands the views of those that leave to those that enter, and costs the same however
/// long the list is. It sets its own height. When the screen changes size it takes the shape that a list made then
/// would have, and keeps the item at the top of the view there.
class UI_ScrollRectPool : public Component {
 public:
  explicit UI_ScrollRectPool(const ListShape& shape) : _shape(shape) {}

  const ListShape& Shape() const { return _shape; }
  int ItemCount() const { return _itemCount; }
  /// All that it has made, in use or free.
  int ViewCount() const { return static_cast<int>(_enabledItems.size() + _disabledRects.size()); }

  /// Leaves this much room below the last row.
  void UpdateContentSize(float advSize);
  float AdvSize() const { return _advSize; }
  void UpdateItemsVisibility();

 protected:
  /// Starts over with that many items, keeping the views for them.
  void SetItemCount(int count);
  /// Null unless the item is in or near the viewport.
  GameObject* ViewOf(int id) const;
  /// The places that the list's height must hold.
  virtual int CellCount() const { return _itemCount; }
  /// The shape for the screen as it is now.
  virtual ListShape ShapeForScreen() const { return _shape; }
  /// What the list shows besides its items follows a new shape here.
  virtual void OnShapeChanged() {}
  void PlaceInCell(RectTransform& rect, int cell) const;

  /// A new view, as a child of this object.
  virtual GameObject& CreateRect() = 0;
  /// Shows an item in an inactive view.
  virtual void Activate(GameObject& view, int id) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The ids from `First` up to, but without, `End`.
  struct Range {
    int First = 0;
    int End = 0;
  };

  /// Where the view's top edge is: this many row steps below the top of an item's row, or above it when negative.
  struct Place {
    int Id = 0;
    float IntoRow = 0;
  };

  void LateUpdate() override { UpdateItemsVisibility(); }
  void FitToScreen();
  /// From the list's top down to the view's top edge.
  float ViewTopBelowStart() const;
  std::optional<Place> PlaceInView() const;
  void ScrollToPlace(Place place);

  Range VisibleItems() const;
  void ReleaseViewsOutside(Range kept);
  void GiveView(int id);

  ListShape _shape;
  Handle<ScrollRect> _scrollRect;
  int _itemCount = 0;
  float _advSize = 0;
  std::map<int, Handle<GameObject>> _enabledItems;
  std::vector<Handle<GameObject>> _disabledRects;
};

}  // namespace Kavento::Faceton
