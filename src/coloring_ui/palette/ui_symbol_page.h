#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Kavento::Faceton {

class LayerSymbolItem;
class UISymbolItem;

/// Holds an item for each colour of a palette, as the last children of its object. It owns them.
class UISymbolPage : public Component {
 public:
  /// Replaces the items.
  void SetSymbols(const std::vector<LayerSymbolItem*>& symbols);
  const std::vector<Handle<UISymbolItem>>& SymbolItems() const { return _symbolItems; }

 private:
  std::vector<Handle<UISymbolItem>> _symbolItems;
};

}  // namespace Kavento::Faceton
