/*
 * Adds a stored count, a badge and a plus button to a booster. SetSymbol loads the count and wires
 * the signals; from then on each change goes through SetCurrentCount, which updates the badge and,
 * outside the tutorial, the saved state. The plus button follows the rewarded video: shown when
 * one has loaded, hidden when one is shown.
 */
#include "coloring_ui/boosters/ui_magic_count_item.h"

#include "ads/ads_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/boosters/ui_booster_anim.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "shell/network/internet_manager.h"
#include "shell/signals/ads_signals.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void UIMagicCountItem::SetSymbol(LayerSymbolItem& symbol, int index) {
  UIMagicItem::SetSymbol(symbol, index);
  CheckCountAndAds();
  _addButton->OnClick.Subscribe(this, &UIMagicCountItem::OnAddClick);
  _signalBus->Subscribe<OnRewardedVideoLoadedSignal>(this, [this] { ShowAddButton(true); });
  _signalBus->Subscribe<OnRewardedVideoShowSignal>(this, [this] { ShowAddButton(false); });
  _signalBus->Subscribe<ContinueColoringImageSignal>(this, [this](const ContinueColoringImageSignal& signal) {
    if (!signal.Continue) CheckCountAndAds();
  });
}

void UIMagicCountItem::SetCurrentCount(std::uint32_t count) {
  UIMagicItem::SetCurrentCount(count);
  ShowCount();
  // Tutorial counts stop here, so they never overwrite the player's own.
  if (TutorialManager::Activate()) return;
  _runtimeGameConfig->Boosters()[MagicItem()] = count;
  // What a use filled and earned lands with what it cost.
  if (AssetImage::Instance) return AssetImage::Instance->Progress().WriteWithBoosters();
  _runtimeGameConfig->SaveMagicItems();
}

void UIMagicCountItem::ShowCount() {
  // The counts are unsigned, so the subtraction is capped: with 2 uses and 5 arriving the badge
  // shows 0 instead of wrapping to a huge number.
  _countText->SetText(std::to_string(CurrentCount() - std::min(_arrivingCount, CurrentCount())));
}

void UIMagicCountItem::ShowBoosterAnim() { _boosterAnim->ShowAnim(); }

void UIMagicCountItem::CanUseChecker(const Action<>& action) {
  // Without a use to spend, the action is dropped and the tap counts as one on the plus button.
  if (!CanUse()) return OnAddClick();
  UIMagicItem::CanUseChecker(action);
}

void UIMagicCountItem::CheckCountAndAds() {
  ShowAddButton(false);
  if (TutorialManager::Activate()) return SetCurrentCount(0);
  // The starting count goes only to a player without an entry; a stored 0 stays 0.
  SetCurrentCount(
      _runtimeGameConfig->Boosters().try_emplace(MagicItem(), MagicItemsModel::kStartingCount).first->second);
  // This method runs again on a signal, and the handle keeps a second wait from starting beside
  // the first.
  if (!_waitForConnection) _waitForConnection = StartRoutine(CoWaitInternetConnection());
}

Routine UIMagicCountItem::CoWaitInternetConnection() {
  while (!InternetManager::CheckInternetConnection()) co_await Seconds(1);
  ShowAddButton(AdsManager::IsRewardedReady());
}

void UIMagicCountItem::ShowAddButton(bool show) { _addButton->Owner().SetActive(show && !TutorialManager::Activate()); }

}  // namespace Kavento::Faceton
