#pragma once

#include <memory>

#include "coloring_ui/palette/ui_action_item.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class UIBusterAddMenu;
class ViewerManager;

/// A booster in the strip. It owns its entry, which has no polygons. Choosing it with uses left selects it like a
/// colour; choosing it without offers more.
class UIMagicItem : public UIActionItem {
 public:
  GameEnums::SymbolItems MagicItem() const { return _magicItem; }

  /// The uses left.
  std::uint32_t CurrentCount() const { return _currentCount; }
  virtual void SetCurrentCount(std::uint32_t count) { _currentCount = count; }
  bool CanUse() const { return _currentCount != 0; }

  void SetSymbol(LayerSymbolItem& symbol, int index) override;
  void SelectSymbol() override;

 protected:
  explicit UIMagicItem(GameEnums::SymbolItems kind);
  ~UIMagicItem() override;

  /// Builds the frame and a tile with the booster's icon, which it returns.
  Widget<RectTransform> BuildTile();

  void Start() override;
  void OnSetSymbol(LayerSymbolItem* symbol, float animDelay) override;
  virtual void OnUseSymbol(LayerSymbolItem* symbol);
  /// Only for the booster's own kind.
  virtual void OnAddMagicItem(std::uint32_t amount);
  void OnAddClick();
  /// Takes one use away, and tells the analytics.
  void SpendUse();

  Injected<ViewerManager> _viewerManager;
  Handle<RectTransform> _icon;
  bool _setSymbolAfterUsing = false;

 private:
  GameEnums::TutorialAction TutorialAction() const;
  void SetSymbolAfterUsing();
  void LogUsed() const;

  Injected<UIBusterAddMenu> _busterAddMenu;
  GameEnums::SymbolItems _magicItem;
  std::unique_ptr<LayerSymbolItem> _entry;
  /// The uses that one reward adds.
  std::uint32_t _rewardedCount = 1;
  std::uint32_t _currentCount = 0;
};

}  // namespace Kavento::Faceton
