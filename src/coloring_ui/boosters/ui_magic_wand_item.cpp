/*
 * Adds a toast and achievement progress to the behaviour of UIMagicCountItem. Choosing the wand
 * may show the toast, and selecting something else or using any symbol hides it. The number of
 * showings is kept in the user preferences, while a flag holds each instance to one.
 */
#include "coloring_ui/boosters/ui_magic_wand_item.h"

#include "coloring/tutorial/tutorial_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/signal_bus.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr int kToastsPerInstallation = 3;
constexpr auto kToastCountKey = GameEnums::UserPrefsKeys::show_magic_wand_hint_count;

}  // namespace

void UIMagicWandItem::SelectSymbol() {
  UIMagicCountItem::SelectSymbol();
  if (_isHintShowed || !CanUse() || TutorialManager::Activate()) return;

  const int shown = UserPrefsManager::GetInt(kToastCountKey);
  // With 2 stored the toast still shows and 3 is saved; from then on it stays away.
  if (shown >= kToastsPerInstallation) return;
  _signalBus->Fire(ShowPaletteToastSignal{.MagicWandHint = true});
  _isHintShowed = true;
  UserPrefsManager::SetInt(kToastCountKey, shown + 1, true);
}

void UIMagicWandItem::OnSetSymbol(LayerSymbolItem* symbol, float animDelay) {
  UIMagicCountItem::OnSetSymbol(symbol, animDelay);
  if (symbol != _symbol) _signalBus->Fire(HidePaletteToastSignal{.MagicWandHint = true});
}

// Counted before the use is spent, so that the save of the count carries it.
void UIMagicWandItem::OnUseSymbol(LayerSymbolItem* symbol) {
  // The signal reports the use of every symbol, so progress is made only when it is the wand's
  // own.
  if (symbol == _symbol) {
    RuntimeGameConfig::AchievementManager->ProgressUpAllTiers(GameEnums::AchievementType::Beginer_UseMagicWand);
  }
  UIMagicCountItem::OnUseSymbol(symbol);
  _signalBus->Fire(HidePaletteToastSignal{.MagicWandHint = true});
}

}  // namespace Kavento::Faceton
