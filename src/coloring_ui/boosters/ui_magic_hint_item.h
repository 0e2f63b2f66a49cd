#pragma once

#include "coloring_ui/boosters/ui_magic_count_item.h"

namespace Kavento {
class CanvasGroup;
class GameObject;
}  // namespace Kavento

namespace Kavento::Faceton {

/// The hint. It acts the moment it is chosen, on the selected or the next colour, and never stays selected itself.
class UIMagicHintItem : public UIMagicCountItem {
 public:
  /// What a promotional video gives.
  static constexpr std::uint32_t kPromoHints = 2;

  /// Promotional hints appear above the middle of `promoParent`.
  static UIMagicHintItem& Build(GameObject& row, GameObject& promoParent);

  UIMagicHintItem() : UIMagicCountItem(GameEnums::SymbolItems::Hint) { _autoSelect = false; }

  void SetSymbol(LayerSymbolItem& symbol, int index) override;

 private:
  static CanvasGroup& BuildPromo(GameObject& parent);

  void OnSetSymbol(LayerSymbolItem* symbol, float animDelay) override;
  void UseHint();
  void OnPromoAddHintsSignal();

  Handle<GameObject> _hintPromoParent;
  /// The last selection other than the hint.
  Handle<LayerSymbolItem> _oldSymbolItem;
};

}  // namespace Kavento::Faceton
