#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class LayerImageItem;

/// One entry of the palette: a numbered colour with its polygons, owned by the picture, or a booster, which has no
/// polygons and is owned by its item in the strip.
class LayerSymbolItem : public Object {
 public:
  explicit LayerSymbolItem(GameEnums::SymbolItems itemType = GameEnums::SymbolItems::Symbol) : ItemType(itemType) {}

  const std::vector<LayerImageItem*>& GetImageItems() const { return _imageItems; }
  bool HasItems() const { return !_imageItems.empty(); }
  int ItemsCount() const { return static_cast<int>(_imageItems.size()); }
  void AddItem(LayerImageItem& item) { _imageItems.push_back(&item); }

  /// Whether the colour has polygons in the area being coloured.
  bool IsPart() const { return !_partImageItems.empty(); }
  int PartCount() const { return static_cast<int>(_partImageItems.size()); }
  void AddPartItem(LayerImageItem& item) { _partImageItems.push_back(&item); }
  void ClearPartItem() { _partImageItems.clear(); }

  /// The filled share of its polygons, or of those in the area being coloured. With none to fill it is 1.
  float Progress() const;

  std::string Key;
  Kavento::Color Color;
  /// The number that the player sees; 0 for a booster.
  int TextureId = 0;
  /// Selecting the entry makes it the one that taps apply.
  bool AutoSelect = true;
  GameEnums::SymbolItems ItemType;
  /// Kept by the picture, which no longer offers a complete colour as the next one.
  bool IsComplete = false;

 private:
  std::vector<LayerImageItem*> _imageItems;
  std::vector<LayerImageItem*> _partImageItems;
};

using SymbolList = std::vector<LayerSymbolItem*>;

}  // namespace Kavento::Faceton
