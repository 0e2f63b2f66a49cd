/*
 * Swaps in a picture's colours, moves the strip on and off the screen, scrolls to a selected item
 * and picks the booster to animate. Signals drive most of it: a completed image plays the position
 * tween forwards, and SetSymbols plays it back. A selection goes through FindItem and LandingPivot
 * to the scroller, which is left alone when the item is already in view.
 */
#include "coloring_ui/palette/ui_symbols_panel.h"

#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/boosters/ui_magic_count_item.h"
#include "coloring_ui/palette/ui_symbol_item.h"
#include "coloring_ui/palette/ui_symbol_page.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/viewer_signals.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/scrolling/scroll_rect_ensure_visible.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

using GameEnums::SymbolItems;

void UISymbolsPanel::Awake() {
  // Subscribed before the tutorial check, as the strip has to leave the screen in the tutorial
  // too.
  _signalBus->Subscribe<CompleteImageSignal>(this, [this] { _positionTweener->Play(true, _coroutineManager); });
  if (TutorialManager::Activate()) {
    // Returning here also leaves selections without scrolling and _magicItems empty, which is why
    // GetMagicCountItem finds nothing and ShowAnim does nothing in the tutorial.
    _scrollRect->Draggable = false;
    return;
  }
  _signalBus->Subscribe<SetSymbolSignal>(this, &UISymbolsPanel::OnSetSymbol);
  for (UIMagicItem* item : Owner().GetComponentsInChildren<UIMagicItem>()) _magicItems.emplace_back(item);
}

void UISymbolsPanel::SetSymbols(const std::vector<LayerSymbolItem*>& symbols) {
  _page->SetSymbols(symbols);
  _positionTweener->Play(false, _coroutineManager);
}

int UISymbolsPanel::IsEmpty() const {
  // Counts items below full progress: 1, 0.4 and 0 give 2.
  return static_cast<int>(
      std::ranges::count_if(_page->SymbolItems(), [](const UISymbolItem* item) { return item->Progress < 1; }));
}

void UISymbolsPanel::ShowAnim() {
  constexpr auto kKey = GameEnums::UserPrefsKeys::is_last_booster_anim_hint;
  const bool wasHint = UserPrefsManager::GetBoolean(kKey);
  UIMagicCountItem* const preferred = GetMagicCountItem(wasHint ? SymbolItems::MagicWand : SymbolItems::Hint);
  UIMagicCountItem* const other = GetMagicCountItem(wasHint ? SymbolItems::Hint : SymbolItems::MagicWand);
  if (!preferred || !other) return;

  if (preferred->CurrentCount() > 1) {
    preferred->ShowBoosterAnim();
    // The turn passes only when the preferred booster plays. If the flag is true, the wand has 1
    // use and the hint 3, the hint plays, the flag stays true and the wand is asked first again
    // next time.
    UserPrefsManager::SetBoolean(kKey, !wasHint, true);
  } else if (other->CurrentCount() > 1) {
    other->ShowBoosterAnim();
  }
}

UIMagicCountItem* UISymbolsPanel::GetMagicCountItem(SymbolItems kind) const {
  const auto found = std::ranges::find(_magicItems, kind, [](const UIMagicItem* item) { return item->MagicItem(); });
  // The cast gives null for a booster that is not a UIMagicCountItem, so callers have to check
  // even when the kind exists.
  return found == _magicItems.end() ? nullptr : dynamic_cast<UIMagicCountItem*>(found->Get());
}

void UISymbolsPanel::OnSetSymbol(const SetSymbolSignal& signal) {
  if (!signal.SymbolItem || signal.SymbolItem->IsComplete) return;
  const UIActionItem* const item = FindItem(signal.SymbolItem);
  if (!item) return;

  // Items may have come or gone in this very frame.
  RebuildLayout(_scrollRect->Owner());
  RectTransform* const pivot = LandingPivot(*item, signal.AutoSelect);
  if (!pivot) return;
  _scrollRectEnsureVisible->PreviewPivot = pivot;
  _scrollRectEnsureVisible->ScrollToItem(item->Transform(), false);
}

UIActionItem* UISymbolsPanel::FindItem(const LayerSymbolItem* symbol) const {
  // Searches from the page's object, which also holds the boosters, so a selected booster is found
  // as well as a colour.
  for (UIActionItem* item : _page->Owner().GetComponentsInChildren<UIActionItem>()) {
    if (item->SymbolItem() == symbol) return item;
  }
  return nullptr;
}

/// Null when the item is in view as it is.
RectTransform* UISymbolsPanel::LandingPivot(const UIActionItem& item, bool isAutomatic) const {
  // Items and pivots have different parents, so both are compared by their centre's x in the
  // viewport's space.
  const auto placeOf = [this](const RectTransform& element) {
    return _scrollRect->Viewport().InverseTransformPoint(element.WorldRect().Center()).x;
  };
  const SymbolItems kind = item.SymbolItem()->ItemType;
  const bool isEdge = kind == SymbolItems::MagicWand || kind == SymbolItems::AllIn;
  const bool isLast = kind == SymbolItems::Symbol && _page->SymbolItems().back().Get() == &item;
  const float place = placeOf(item.Transform());
  // Other items must fit in the band with their full width, while the wand, the all-in and the
  // last colour are judged by their centre alone.
  const float half = isEdge || isLast ? 0 : item.Transform().SizeDelta().x / 2;

  // An item 120 wide at 300 starts at 300 - 60 = 240, so with the band starting at 250 it counts
  // as before it.
  const bool isBefore = place - half <= placeOf(*_previewPivots.front());
  if (!isBefore && place + half < placeOf(*_previewPivots.back())) return nullptr;
  if (isEdge) return _firstPivot;
  if (isLast) return _lastPivot;
  if (!isBefore) return _previewPivots.back();
  // With three pivots, 3 / 2 = 1 picks the middle one for an automatic selection; otherwise the
  // item lands at the start of the band.
  return isAutomatic ? _previewPivots[_previewPivots.size() / 2] : _previewPivots.front();
}

}  // namespace Kavento::Faceton
