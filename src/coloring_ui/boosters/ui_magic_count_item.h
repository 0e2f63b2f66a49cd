#pragma once

#include "coloring_ui/boosters/ui_magic_item.h"

namespace Kavento::Faceton {

class UIBoosterAnim;

/// A booster whose uses are kept in the player's state, outside the tutorial. It shows them on a badge, and has a plus
/// button while a rewarded video is ready.
class UIMagicCountItem : public UIMagicItem {
 public:
  void SetCurrentCount(std::uint32_t count) override;
  void SetSymbol(LayerSymbolItem& symbol, int index) override;

  void ShowBoosterAnim();

 protected:
  using UIMagicItem::UIMagicItem;

  void BuildCountedTile();
  void CanUseChecker(const Action<>& action) override;
  void ShowCount();

  /// Uses that the player has, but that the badge is not to count yet.
  std::uint32_t _arrivingCount = 0;

 private:
  void CheckCountAndAds();
  Routine CoWaitInternetConnection();
  void ShowAddButton(bool show);

  Handle<Text> _countText;
  Handle<Button> _addButton;
  Handle<UIBoosterAnim> _boosterAnim;
  RoutineHandle _waitForConnection;
};

}  // namespace Kavento::Faceton
