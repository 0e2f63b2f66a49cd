/*
 * Keeps the number of uses of one booster and decides what a tap on it does: with uses left it is
 * selected through UIActionItem, without any the menu that offers more opens. The count changes
 * through signals: UseSymbolSignal takes a use away and AddMagicItemSignal adds some. Both are
 * subscribed to in SetSymbol, which Start calls with the entry that the booster owns. While the
 * tutorial is active, nothing is logged and no offer opens.
 */
#include "coloring_ui/boosters/ui_magic_item.h"

#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring/viewer/viewer_manager.h"
#include "coloring_ui/boosters/ui_buster_add_menu.h"
#include "engine/core/signal_bus.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/signals/viewer_signals.h"
#include "state/run_state.h"

namespace Kavento::Faceton {

using GameEnums::SymbolItems;

UIMagicItem::UIMagicItem(SymbolItems kind) : _magicItem(kind), _entry(std::make_unique<LayerSymbolItem>(kind)) {}

UIMagicItem::~UIMagicItem() = default;

void UIMagicItem::Start() {
  _firstStart = false;
  SetSymbol(*_entry, 0);
}

void UIMagicItem::SetSymbol(LayerSymbolItem& symbol, int index) {
  UIActionItem::SetSymbol(symbol, index);
  _signalBus->Subscribe<UseSymbolSignal>(this, [this](const UseSymbolSignal& use) { OnUseSymbol(use.SymbolItem); });
  _signalBus->Subscribe<AddMagicItemSignal>(this, [this](const AddMagicItemSignal& signal) {
    if (signal.SymbolKey == _magicItem) OnAddMagicItem(signal.Count);
  });

  // A booster that the configuration does not list keeps the default of one use for each reward.
  const auto rewards = _gameConfig->GetBoostersRewardedCount();
  if (rewards.contains(_magicItem)) _rewardedCount = rewards.at(_magicItem);
}

void UIMagicItem::SelectSymbol() {
  // In the tutorial a booster with uses left responds only if the tutorial accepts its action. An
  // empty one skips that check and reaches OnAddClick, which does nothing during the tutorial.
  if (!TutorialManager::Activate()) {
    AnalyticsManager::LogBoosterItemSelect(RunState::ImageItemKey, EnumName(_magicItem), _viewerManager->GetProgress(),
                                           _currentCount);
  } else if (CanUse() && !_tutorialManager->CheckAction(TutorialAction())) {
    return;
  }
  if (!CanUse()) return OnAddClick();
  AudioManager::PlayOneShot(GameEnums::Sounds::SelectBuster);
  UIActionItem::SelectSymbol();
}

GameEnums::TutorialAction UIMagicItem::TutorialAction() const {
  switch (_magicItem) {
    case SymbolItems::MagicWand:
      return GameEnums::TutorialAction::MagicWardSelect;
    case SymbolItems::AllIn:
      return GameEnums::TutorialAction::AllInSelect;
    case SymbolItems::Hint:
      return GameEnums::TutorialAction::UseHint;
    default:
      return GameEnums::TutorialAction::Initialize;
  }
}

// At a count of zero the booster ignores its own selection. The selection of anything else still
// goes through to the base.
void UIMagicItem::OnSetSymbol(LayerSymbolItem* symbol, float animDelay) {
  if (symbol != _symbol || CanUse()) UIActionItem::OnSetSymbol(symbol, animDelay);
}

void UIMagicItem::OnUseSymbol(LayerSymbolItem* symbol) {
  if (symbol != _symbol) return;
  SpendUse();
  if (_setSymbolAfterUsing) SetSymbolAfterUsing();
}

void UIMagicItem::SpendUse() {
  // The count is unsigned, so taking one from zero would wrap round to a huge number.
  if (CanUse()) SetCurrentCount(_currentCount - 1);
  // Logged after the subtraction, so the analytics get the uses that remain.
  LogUsed();
}

void UIMagicItem::SetSymbolAfterUsing() {
  if (TutorialManager::Activate()) return;
  UIActionItem::OnSetSymbol(_symbol, 0);
  FireSelection(_symbol);
}

void UIMagicItem::LogUsed() const {
  if (TutorialManager::Activate()) return;
  AnalyticsManager::LogBoosterItemUse(RunState::ImageItemKey, EnumName(_magicItem), _viewerManager->GetProgress(),
                                      _currentCount);
}

void UIMagicItem::OnAddClick() {
  if (TutorialManager::Activate()) return;
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  // A factor counts the first reward too, which the player has by then.
  const auto grant = [this](std::uint32_t factor) {
    // Factors of 0 and 1 both grant 1, and a factor of 3 grants 2.
    _signalBus->Fire(AddMagicItemSignal{.SymbolKey = _magicItem, .Count = factor < 2 ? 1 : factor - 1});
  };
  _busterAddMenu->OpenBanner(_magicItem, Guarded(this, grant), false);
}

void UIMagicItem::OnAddMagicItem(std::uint32_t amount) {
  // The tutorial adds the amount as plain uses. Otherwise it counts rewards: with 3 uses to a
  // reward, an amount of 2 adds 6.
  if (TutorialManager::Activate()) return SetCurrentCount(_currentCount + amount);
  SetCurrentCount(_currentCount + amount * _rewardedCount);
  if (_symbol->AutoSelect && CanUse()) SelectSymbol();
}

}  // namespace Kavento::Faceton
