#pragma once

#include "coloring_ui/boosters/ui_magic_item.h"

namespace Kavento {
class GameObject;
}

namespace Kavento::Faceton {

/// The booster that fills the whole picture. It takes no room in the strip until the tutorial grants it, and its uses
/// end with the screen.
class UIMagicAllInItem : public UIMagicItem {
 public:
  static UIMagicAllInItem& Build(GameObject& row);

  UIMagicAllInItem() : UIMagicItem(GameEnums::SymbolItems::AllIn) {}

  void SetSymbol(LayerSymbolItem& symbol, int index) override;
  void SelectSymbol() override;

  /// Fills the picture without waiting for a tap.
  void ConfirmAllIn();
  /// Brings the previous selection back.
  void DeclineAllIn() { FireSelection(_oldSymbolItem); }
  /// Leaves the item in the strip, unselected.
  void DeclineReward();

 private:
  void Awake() override { Collapse(); }
  void OnSetSymbol(LayerSymbolItem* symbol, float animDelay) override;
  void OnAddMagicItem(std::uint32_t amount) override;
  void Collapse();
  void Open();

  bool _deactivate = true;
  /// The last selection of another entry.
  Handle<LayerSymbolItem> _oldSymbolItem;
};

}  // namespace Kavento::Faceton
