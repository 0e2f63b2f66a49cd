/*
 * Builds the daily reward's dialog from top to bottom: a gem amid confetti, the title and text, a
 * line for each kind of booster, and the button. The lines are made once, and UIDailyReward shows
 * or hides them for each reward.
 */
#include "coloring_ui/boosters/booster_look.h"
#include "engagement/daily_reward/ui_daily_reward.h"
#include "engagement/dialogs/ui_achievement_konfetti_anim.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

UIDailyRewardItem& AddRewardItem(Node lines, GameEnums::SymbolItems booster) {
  const BoosterLook look = BoosterLook::Of(booster);
  const Node line = AddShape(lines, EnumName(booster), Theme::kPage, Theme::kCardRadius)
                        .Height(160)
                        .Row({.Spacing = 28, .Padding = {24, 0, 44, 0}});
  look.AddGem(line).Size(120);
  // The name takes up the free width, which pushes the count to the far end of the line.
  Localized(Theme::Label(line, "Name", Theme::kRow), look.Name).Flex();
  const Widget<Text> count = Theme::Label(line, "Count", Theme::kTitle.Sized(60)).NeverMirrored();
  return *line.Add<UIDailyRewardItem>(booster, count);
}

}  // namespace

UIDailyReward& BuildDailyReward() {
  using enum GameEnums::SymbolItems;
  auto [dialog, panel] = BuildDialog<UIDailyReward>("DailyReward", {.SortingOrder = 150, .CloseButton = false});
  Theme::Gem(AddCelebration(panel), "Gem", Theme::kGemRose, "gift-fill").Size(300);

  const Node words = AddColumn(panel, "Words", {.Spacing = 8});
  Localized(AddDialogTitle(words), "daily_boosters_title_1");
  Localized(AddDialogText(words), "daily_boosters_text_1");

  const Node lines = AddColumn(panel, "Lines", {.Spacing = 20, .Padding = {0, 8}});
  // A kind needs a line here to be seen: one that was drawn but is not listed would be added to
  // the player's boosters without showing.
  for (const auto booster : {Hint, MagicWand, AllIn}) dialog._rewardItems.push_back(AddRewardItem(lines, booster));
  // UIOkBanner::Awake() subscribes to this button, so it must be set before that runs.
  dialog._okButton = Localized(Theme::PrimaryButton(panel, "Get"), "daily_boosters_btn_1");
  return dialog;
}

}  // namespace Kavento::Faceton
