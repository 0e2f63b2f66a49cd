/*
 * Spends a hint as soon as its entry is selected, on the colour selected before it, and plays the
 * arrival of gifted hints. The previous colour is tracked through the selection changes, so the
 * hint knows what to look for.
 */
#include "coloring_ui/boosters/ui_magic_hint_item.h"

#include "coloring/polygons/layer_symbol_item.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void UIMagicHintItem::SetSymbol(LayerSymbolItem& symbol, int index) {
  UIMagicCountItem::SetSymbol(symbol, index);
  _signalBus->Subscribe<PromoAddHintsSignal>(this, &UIMagicHintItem::OnPromoAddHintsSignal);
}

void UIMagicHintItem::OnSetSymbol(LayerSymbolItem* symbol, float /*animDelay*/) {
  if (symbol != _symbol) {
    _oldSymbolItem = symbol;
  } else if (CanUse()) {
    UseHint();
  }
}

void UIMagicHintItem::UseHint() {
  const bool hasColor = _oldSymbolItem && _oldSymbolItem->ItemType == GameEnums::SymbolItems::Symbol;
  // With automatic selection off, a hint needs an unfinished colour; otherwise it returns here and
  // no use is spent.
  if (!_runtimeGameConfig->AutoSelectPalette() && (!hasColor || _oldSymbolItem->Progress() >= 1)) return;
  if (!hasColor || _oldSymbolItem->IsComplete) {
    // The answer must arrive before Fire returns, as the search below uses it.
    _signalBus->Fire(GetNextSymbolSignal{[this](LayerSymbolItem* next) { _oldSymbolItem = next; }});
  }
  _signalBus->Fire(FindLayerImageBySymbolSignal{_oldSymbolItem});
  // Counted before the use is spent, so that the save of the count carries it.
  RuntimeGameConfig::AchievementManager->ProgressUpAllTiers(GameEnums::AchievementType::Beginer_UseHints);
  SpendUse();
}

// The hints are the player's at once, should the screen be left; the badge counts them when they have flown in.
void UIMagicHintItem::OnPromoAddHintsSignal() {
  // Raised before the count, because SetCurrentCount redraws the badge: 3 uses plus the gift, less
  // the same gift, still shows 3.
  _arrivingCount += kPromoHints;
  SetCurrentCount(CurrentCount() + kPromoHints);

  CanvasGroup& promo = Instantiate(BuildPromo, *_hintPromoParent);
  RectTransform& body = promo.Transform();
  Sequence(this)
      .AppendInterval(1)
      .Append(TweenFade(promo, 1, 0.5f))
      .Join(TweenScale(body, 1, 0.5f).SetEase(Ease::OutBounce))
      .Append(TweenPosition(body, _icon->Position(), 0.5f).SetEase(Ease::Linear))
      .Join(TweenScale(body, 0.17f, 0.5f).SetEase(Ease::Linear))
      .Append(TweenScale(*_icon, 1.5f, 0.3f).SetLoops(2, LoopType::Yoyo))
      .Join(TweenFade(promo, 0, 0.2f))
      .AppendCallback([this, picture = Handle<GameObject>(promo.Owner())] {
        // Takes off only its own share, so a second gift still in flight stays uncounted on the
        // badge.
        _arrivingCount -= kPromoHints;
        ShowCount();
        picture->Destroy();
      });
}

}  // namespace Kavento::Faceton
