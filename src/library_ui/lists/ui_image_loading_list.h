#pragma once

#include <functional>
#include <string>

#include "engine/core/injected.h"
#include "engine/ui/widget.h"
#include "state/models/data_model.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class UI_ScrollRectOcclusion;

/// The part of a UIImageLoadingList that does not depend on its tiles.
class UIImageLoadingListBase : public Component {
 protected:
  explicit UIImageLoadingListBase(Node content) : _content(content) {}

  /// Lets the occlusion grid take in the tiles that were just created.
  virtual void UpdateOcclusionView();
  void ClearOcclusionView();
  /// Tells the tiles that the list rests, so that they load and take taps.
  void FireEndDrag() const;

  Injected<SignalBus> _signalBus;

  Handle<RectTransform> _content;
  /// Optional: switches off the tiles that are out of view.
  Handle<UI_ScrollRectOcclusion> _scrollViewOcclusion;
  std::string _listType;
  bool _firstInititalize = true;
};

/// A list with one tile of type T for each model of type U. While it is inactive it creates none.
template <class T, class U>
class UIImageLoadingList : public UIImageLoadingListBase {
 public:
  using TileLayout = std::function<T&(Node parent)>;

  /// The tiles are built by `baseItem`, as children of `content`.
  UIImageLoadingList(Node content, TileLayout baseItem)
      : UIImageLoadingListBase(content), _baseItem(std::move(baseItem)) {}

  /// Replaces the tiles. True when the list has or awaits any.
  virtual bool Initialize(const std::string& listType, const RecordMap<U>& items) {
    _listType = listType;
    ClearOcclusionView();
    for (const auto& [key, tile] : _items) tile->Owner().DestroyImmediate();
    _items.clear();
    if (!items.empty()) CreateItems(items);
    return HasItems();
  }

  /// The tiles created so far, in order.
  const OrderedMap<std::string, Handle<T>>& Items() const { return _items; }

 protected:
  bool HasItems() const { return !_items.empty() || !_newItems.empty(); }

  void CreateItems(const RecordMap<U>& items) {
    if (!Owner().ActiveInHierarchy()) return _newItems.insert(items.begin(), items.end());
    for (const auto& item : items) {
      if (item.second && !_items.contains(item.first)) _items.emplace(item.first, CreateItem(item));
    }
    if (_firstInititalize) FireEndDrag();
    UpdateOcclusionView();
  }

  /// The tile is not yet among Items().
  virtual T& CreateItem(const typename T::Item& item) {
    T& tile = _baseItem(_content);
    tile.SetItem(_listType, item);
    tile.Owner().Wake();
    return tile;
  }

  void OnEnable() override {
    if (!_newItems.empty()) CreateItems(std::exchange(_newItems, {}));
  }

 private:
  TileLayout _baseItem;
  OrderedMap<std::string, Handle<T>> _items;
  RecordMap<U> _newItems;
};

}  // namespace Kavento::Faceton
