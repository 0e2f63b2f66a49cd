#pragma once

#include "coloring_ui/boosters/ui_magic_count_item.h"

namespace Kavento {
class GameObject;
}

namespace Kavento::Faceton {

/// The magic wand, with which a tap fills a polygon's whole colour. Its first few choices bring a toast that says so.
class UIMagicWandItem : public UIMagicCountItem {
 public:
  static UIMagicWandItem& Build(GameObject& row);

  UIMagicWandItem() : UIMagicCountItem(GameEnums::SymbolItems::MagicWand) { _setSymbolAfterUsing = true; }

  void SelectSymbol() override;

 private:
  void OnSetSymbol(LayerSymbolItem* symbol, float animDelay) override;
  void OnUseSymbol(LayerSymbolItem* symbol) override;

  bool _isHintShowed = false;
};

}  // namespace Kavento::Faceton
