#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Kavento {

class DrawList;

/// A component that cameras draw while it is active and enabled, if they see its object's layer.
class Drawable : public Component {
 public:
  /// Those that can be seen now, back to front.
  static std::vector<Drawable*> InDrawingOrder();

  /// A higher order is drawn in front; among equals, whichever was enabled later.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  /// Adds what it shows to a list whose transform is already that of its object.
  virtual void Paint(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
};

}  // namespace Kavento
