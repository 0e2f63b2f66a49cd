#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

struct OcclusionOptions {
  /// It initialises at the first ReInit(), not when it wakes.
  bool InitByUser = false;
  /// How many item sizes beyond the view an item stays on.
  float SizeKoef = 1;
  int Columns = 1;
  /// The content's layout components place the first items, and are then switched off.
  bool NeedDisabledGridComponents = true;
  /// Switches each item's first child, so that the item keeps its place in a layout group.
  bool DisableChild = false;
  /// An active item only runs its enable and disable hooks.
  bool OnlySendMessage = false;
};

/// Switches off the items of a scroll view that are far out of sight. It also places the later items of a row, column
/// or grid and sizes the content, so that a long list needs no layout pass.
class UI_ScrollRectOcclusion : public Component {
 public:
  explicit UI_ScrollRectOcclusion(OcclusionOptions options = {})
      : _options(options), _hasDisabledGridComponents(options.NeedDisabledGridComponents) {}

  /// Serves this view and content, in place of the scroll view on its own object and that one's content.
  void SetScrollRect(ScrollRect& scrollRect, RectTransform& content);
  /// Finds the content's layout components.
  void CheckGrids();

  /// Registers the content's new children, and measures the items if it has not yet.
  void Init();
  void ReInit();
  void UpdateItems();
  void UpdateItemsVisibility();
  Routine ReInitCoroutine();

  /// `active` is the state that the item has. With `disable`, the third item switches the layout components off.
  void AddItem(RectTransform& item, bool disable, bool active);
  void RemoveItem(const RectTransform& item);
  void ClearItems() { _items.clear(); }
  /// Whether an item is near enough to be on.
  bool GetStatusItem(const RectTransform& item) const;

  void SetStatusGridComponents(bool status);
  /// The anchored position of the next item, from the content's top left. The layout components are off from then on.
  Vec2 GetPosition();
  /// Makes the content span its items.
  void UpdateContentSize();
  Vec2 GetPadding() const;
  /// From the next item's reference to the item, against the direction of scrolling.
  Vec2 GetDistance() const;
  bool CheckNewColumn() const { return std::ssize(_items) % _options.Columns == 0; }

 private:
  struct Item {
    Handle<RectTransform> Transform;
    std::optional<bool> IsOn;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool FindScrollRect();
  void SetStatus(Item& item, bool status);

  OcclusionOptions _options;
  Handle<ScrollRect> _scrollRect;
  Handle<RectTransform> _content;
  Handle<ContentSizeFitter> _contentSizeFitter;
  Handle<VerticalLayoutGroup> _verticalLayoutGroup;
  Handle<HorizontalLayoutGroup> _horizontalLayoutGroup;
  Handle<GridLayoutGroup> _gridLayoutGroup;
  /// The layout components are on, and still to be switched off.
  bool _hasDisabledGridComponents;
  Vec2 _largestItem{0};
  std::vector<Item> _items;
};

}  // namespace Kavento::Faceton
