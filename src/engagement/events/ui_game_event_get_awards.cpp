/*
 * Shows the reward dialog when a GameEventGetAwardsSignal arrives. The signal carries the hints,
 * wands and picture to display and the callback for closing, while the description is worked out
 * from the state of GameEventsManager at that moment.
 */
#include "engagement/events/ui_game_event_get_awards.h"

#include "engagement/dialogs/ui_reward_pages.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/viewer_signals.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

// With 2 of 3 levels done the text names the goal, 2 of 3. With 3 of 3 it names the stage instead,
// and once everything is completed the stage is taken as the last one, such as 5 of 5, without
// asking GetStage.
std::string DescribeLevelReached(const GameEventsManager& events) {
  const int level = events.GetStageCompletedLevelCount();
  const int levels = events.GetLevelsInStage();
  if (level < levels) return LocalizationManager::Format(LocalizationKey::we_completed_goal, level, levels);
  const int stages = events.GetStageCount();
  const int stage = events.IsAllCompleted() ? stages : events.GetStage();
  return LocalizationManager::Format(LocalizationKey::we_completed_stage, stage, stages);
}

}  // namespace

void UIGameEventGetAwards::Awake() {
  UIOkBanner::Awake();
  _signalBus->Subscribe<GameEventGetAwardsSignal>(this, &UIGameEventGetAwards::OnGetAwards);
}

void UIGameEventGetAwards::OnGetAwards(const GameEventGetAwardsSignal& signal) {
  _description->SetText(DescribeLevelReached(*GameEventsManager::Instance));
  // The pages take a list of pictures, and a level gives one.
  _pages->Show({signal.HintCount, signal.MagicWandCount, {signal.PicId}});
  Open(signal.CloseCallback);
}

void UIGameEventGetAwards::OnClose() { _pages->StopAutoScroll(); }

UIGameEventGetAwards& BuildGameEventGetAwards() {
  // Without a close button, the button below is the way out that this layout offers.
  auto [dialog, panel] = BuildDialog<UIGameEventGetAwards>("GameEventAwards", {.CloseButton = false});
  dialog._pages = BuildRewardPages(panel, RewardGiver::GameEvent);
  const Node words = AddColumn(panel, "Words", {.Spacing = 8, .Padding = {0, 8}});
  Localized(AddDialogTitle(words), "achievement_claim_congratulations");
  dialog._description = AddDialogText(words);
  dialog._okButton = Localized(Theme::PrimaryButton(panel, "Ok"), "we_get_reward_button");
  return dialog;
}

}  // namespace Kavento::Faceton
