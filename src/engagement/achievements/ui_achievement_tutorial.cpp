/*
 * Builds a three-page tutorial and opens it on AchievementsTutorialSignal. The pages come in the
 * order they are added: the achievements, the picture rewards, the booster rewards.
 */
#include "engagement/achievements/ui_achievement_tutorial.h"

#include "coloring_ui/boosters/booster_look.h"
#include "engine/core/signal_bus.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

void UIAchievementTutorial::Awake() {
  UITutorialBanner::Awake();
  // The close callback travels with the signal: the menu passes one on the first visit to continue
  // with its achievement, and none from the info button.
  _signalBus->Subscribe<AchievementsTutorialSignal>(
      this, [this](const AchievementsTutorialSignal& signal) { ShowTutorial(signal.CloseCallback); });
}

UIAchievementTutorial& BuildAchievementTutorial() {
  auto [dialog, panel] = BuildDialog<UIAchievementTutorial>("AchievementTutorial");
  // The page layout is set up before the first AddPage.
  dialog.LayOutPages(panel);

  const Node badges = dialog.AddPage("achievements", "achievements_tutorial_description");
  // The side gems reach in to 205 - 85 = 120 from the middle and the trophy out to 140, so they
  // overlap by 20.
  Theme::Gem(badges, "Days", Theme::kGemGreen, "calendar-check-fill").Size(170).Shift(-205, -30);
  Theme::Gem(badges, "Polygons", Theme::kGemRose, "triangle-fill").Size(170).Shift(205, -30);
  Theme::Gem(badges, "Trophy", Theme::kGemGold, "trophy-fill").Size(280);

  const Node pictures = dialog.AddPage("achievement_tutor_reward_picture", "achievement_tutor_reward_picture_desc");
  Theme::Gem(pictures, "Picture", Theme::kGemBlue, "image-fill").Size(300);
  Theme::IconBadge(pictures, "Gift", Theme::kGemRose, "gift-fill").Size(104).Shift(112, -92);

  const Node boosters = dialog.AddPage("achievement_tutor_reward_booster", "achievement_tutor_reward_booster_desc");
  BoosterLook::Of(GameEnums::SymbolItems::Hint).AddGem(boosters).Size(250).Shift(-124, 0);
  BoosterLook::Of(GameEnums::SymbolItems::MagicWand).AddGem(boosters).Size(250).Shift(124, 0);
  return dialog;
}

}  // namespace Kavento::Faceton
