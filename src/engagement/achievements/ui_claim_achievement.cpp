/*
 * Grants the rewards of a claimed achievement and celebrates them in a dialog. The menu marks the
 * claim first and then fires the signal; this class adds pictures and boosters, saves, fills the
 * view and opens. The rewards do not depend on how the dialog is closed, while the library refresh
 * is delayed and the menu's callback waits for the close.
 */
#include "engagement/achievements/ui_claim_achievement.h"

#include "engagement/achievements/achievement_settings.h"
#include "engagement/achievements/ui_achievement_item.h"
#include "engagement/dialogs/ui_reward_pages.h"
#include "engine/core/signal_bus.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "services/analytics/analytics_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kLibraryUpdateDelay = 0.9f;

}  // namespace

void UIClaimAchievement::Awake() {
  UIOkBanner::Awake();
  _signalBus->Subscribe<ClaimAchievementSignal>(this, &UIClaimAchievement::ClaimAchievement);
}

void UIClaimAchievement::ClaimAchievement(const ClaimAchievementSignal& signal) {
  const Handle<UIAchievementItem> item = signal.AchievementItem;
  const Achievement& achievement = item->Achievement;
  // Granted and saved before anything is shown, so leaving the dialog early loses no reward.
  AddRewards(achievement);
  _view.Show(achievement, item->Progress());
  _pages->Show({achievement.HintCountReward, achievement.MagicWandCountReward, achievement.PictureRewards});
  _libraryUpdate = Tween::DelayedCall(this, kLibraryUpdateDelay, [this] { UpdateLibrary(); });
  // The row is held by handle and checked again at closing, because it may be gone by then.
  Open([item, callback = signal.CloseCallback] {
    if (item && callback) callback(item);
  });
}

void UIClaimAchievement::AddRewards(const Achievement& achievement) {
  for (const std::string& key : achievement.PictureRewards) {
    // Compares addresses, not text, so a repeated key is not mistaken for the last one. This needs
    // key to be a reference.
    const bool isLast = &key == &achievement.PictureRewards.back();
    _runtimeGameConfig->ImageLibrary().AddAchievementRewardImage(key, isLast);
    _runtimeGameConfig->UnlockImage(key, "achievement", false, false);
  }
  // Once after the loop, and skipped when no picture was added.
  if (!achievement.PictureRewards.empty()) _runtimeGameConfig->ImageLibrary().UpdateBonuses();
  const int hints = AddBoosters(GameEnums::SymbolItems::Hint, achievement.HintCountReward);
  const int wands = AddBoosters(GameEnums::SymbolItems::MagicWand, achievement.MagicWandCountReward);
  // The claim, its pictures and its boosters land together, so that no kill leaves one without the others.
  _runtimeGameConfig->SaveMagicItems();
  // Reports each reward with its new total; a total of 0 means no reward of that kind, not an
  // empty stock.
  AnalyticsManager::AchievementClaim(static_cast<int>(achievement.AchievementType), achievement.HintCountReward, hints,
                                     achievement.MagicWandCountReward, wands);
}

/// Returns the new total, or 0 when there is nothing to add.
int UIClaimAchievement::AddBoosters(GameEnums::SymbolItems booster, int count) {
  // With 3 in stock and a count of 2, it stores and returns 5. With a count of 0 it returns 0 and
  // leaves the 3 alone.
  return count > 0 ? static_cast<int>(_runtimeGameConfig->Boosters()[booster] += count) : 0;
}

void UIClaimAchievement::UpdateLibrary() { _signalBus->Fire(ProgressImageUpdateSignal{.UpdateWorkHistory = true}); }

void UIClaimAchievement::OnClose() {
  _pages->StopAutoScroll();
  // Closing within 0.9 seconds finishes the delayed library update at once instead of letting it
  // run on.
  _libraryUpdate.Complete();
}

UIClaimAchievement& BuildClaimAchievement() {
  auto [dialog, panel] = BuildDialog<UIClaimAchievement>("ClaimAchievement");
  dialog._pages = BuildRewardPages(panel, RewardGiver::Achievement);
  // The badge sits on the cover of the reward pages, yet belongs to the same view as the words
  // below.
  dialog._view.Icon = AchievementView::AddBadge(dialog._pages->AddCover()).Size(400).Shift(0, 10);

  const Node words = AddColumn(panel, "Words", {.Spacing = 12, .Padding = {0, 8}});
  Localized(AddDialogTitle(words), "achievement_claim_congratulations");
  dialog._view.Description = Theme::Label(words, "Description", Theme::kRow.Center());
  dialog._view.AddStatus(words, Align::Center);
  dialog._okButton = Localized(Theme::PrimaryButton(panel, "Ok"), "daily_boosters_btn_2");
  return dialog;
}

}  // namespace Kavento::Faceton
