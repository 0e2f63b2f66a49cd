#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"

namespace Kavento::Faceton {

/// A view that can show any item of a list.
class IDinamicItem {
 public:
  virtual ~IDinamicItem() = default;
  virtual void OnSetView(int index) = 0;

  Event<int> OnChangeView;
};

/// A few views that slide over a longer list: each step moves one view to the other end. They outlive the list.
template <std::derived_from<IDinamicItem> T>
class DynamicList {
 public:
  DynamicList(std::vector<T*> list, int sizeOfFullList) : _list(std::move(list)), _sizeOfFullList(sizeOfFullList) {}

  /// In the order on the screen.
  const std::vector<T*>& Items() const { return _list; }

  /// The window never runs past the end, so over a list shorter than itself it starts below 0.
  void Initialize(int startIndex, int newSizeOfFullList = -1) {
    if (newSizeOfFullList > 0) _sizeOfFullList = newSizeOfFullList;
    _startIndex = startIndex < 0 ? 0 : std::min(startIndex, _sizeOfFullList - ViewCount());
    UpdateViews();
  }

  void UpdateViews() const {
    for (int i = 0; i < ViewCount(); ++i) _list[i]->OnSetView(_startIndex + i);
  }

  /// Slides one item towards the start; false when it is there.
  bool FromEndToStart() {
    if (_list.empty() || _startIndex <= 0) return false;
    std::ranges::rotate(_list, _list.end() - 1);
    _list.front()->OnSetView(--_startIndex);
    return true;
  }

  bool FromStartToEnd() {
    if (_list.empty() || _startIndex + ViewCount() >= _sizeOfFullList) return false;
    std::ranges::rotate(_list, _list.begin() + 1);
    _list.back()->OnSetView(_startIndex++ + ViewCount());
    return true;
  }

 private:
  int ViewCount() const { return static_cast<int>(_list.size()); }

  std::vector<T*> _list;
  int _sizeOfFullList;
  int _startIndex = 0;
};

}  // namespace Kavento::Faceton
