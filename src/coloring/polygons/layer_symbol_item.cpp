/*
 * Computes the filled share of a palette entry, counting only the current area's polygons when the
 * entry has any there.
 */
#include "coloring/polygons/layer_symbol_item.h"

#include "coloring/polygons/layer_image_item.h"

namespace Kavento::Faceton {

float LayerSymbolItem::Progress() const {
  const std::vector<LayerImageItem*>& items = IsPart() ? _partImageItems : _imageItems;
  if (items.empty()) return 1;
  return static_cast<float>(std::ranges::count_if(items, &LayerImageItem::IsComplete)) / items.size();
}

}  // namespace Kavento::Faceton
