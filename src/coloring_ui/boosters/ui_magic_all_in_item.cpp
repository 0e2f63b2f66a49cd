/*
 * Keeps the all-in booster collapsed until uses are added during the tutorial, and collapsed again
 * when the player leaves or restarts the flow without continuing. _deactivate gates both selection
 * and the reaction to it.
 */
#include "coloring_ui/boosters/ui_magic_all_in_item.h"

#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring/viewer/viewer_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/graphic.h"
#include "shell/config/game_config.h"
#include "shell/signals/image_list_signals.h"

namespace Kavento::Faceton {

void UIMagicAllInItem::SetSymbol(LayerSymbolItem& symbol, int index) {
  UIMagicItem::SetSymbol(symbol, index);
  // During the tutorial nothing is subscribed, so the signal cannot collapse an entry that was
  // just granted.
  if (TutorialManager::Activate()) return;
  _signalBus->Subscribe<ContinueColoringImageSignal>(this, [this](const ContinueColoringImageSignal& signal) {
    if (!signal.Continue) Collapse();
  });
}

void UIMagicAllInItem::SelectSymbol() {
  if (!_deactivate && TutorialManager::Activate()) UIMagicItem::SelectSymbol();
}

void UIMagicAllInItem::OnSetSymbol(LayerSymbolItem* symbol, float /*animDelay*/) {
  // Remembered even while the entry is collapsed, so that DeclineAllIn has a selection to return
  // to.
  if (symbol != _symbol) _oldSymbolItem = symbol;
  if (!_deactivate) UIMagicItem::OnSetSymbol(symbol, 0);
}

void UIMagicAllInItem::OnAddMagicItem(std::uint32_t amount) {
  SetCurrentCount(CurrentCount() + amount);
  // Outside the tutorial the count grows but the entry stays collapsed.
  if (!TutorialManager::Activate()) return;
  Open();
  // Has to follow Open, since a collapsed entry ignores the call.
  OnSetSymbol(_symbol, 0);
}

// The all-in fill needs neither a polygon nor a position, hence the null and the zero point.
void UIMagicAllInItem::ConfirmAllIn() { _viewerManager->ClickAction(_symbol, nullptr, {0, 0}); }

void UIMagicAllInItem::DeclineReward() {
  Open();
  OnScaleSymbolItem(_gameConfig->UISymbolDisabledSize, false, kScaleSpeed);
}

// Without size it would still take its neighbours' taps, as every button has a least tap area.
void UIMagicAllInItem::Collapse() {
  _deactivate = true;
  SetSize({0, 0});
  _container->Owner().SetActive(false);
  Owner().GetComponent<Graphic>()->RaycastTarget = false;
}

void UIMagicAllInItem::Open() {
  _deactivate = false;
  _container->Owner().SetActive(true);
  Owner().GetComponent<Graphic>()->RaycastTarget = true;
}

}  // namespace Kavento::Faceton
