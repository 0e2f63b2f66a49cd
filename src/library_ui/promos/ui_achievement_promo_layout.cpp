/*
 * Builds the achievements popup from top to bottom and stores its two buttons in the dialog's
 * private handles, which this function may reach as a friend.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/promos/ui_achievement_promo.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {

UIAchievementPromo& BuildAchievementPromo() {
  // With the close button left out, the panel itself offers only View and Later as answers.
  auto [dialog, panel] = BuildDialog<UIAchievementPromo>("AchievementPromo", {.CloseButton = false});
  const Node band = AddDialogIllustration(panel, Theme::kAccentBackdrop);
  Theme::Gem(band, "Days", Theme::kGemGreen, "calendar-check-fill").Size(180).Shift(-250, -30);
  Theme::Gem(band, "Hints", Theme::kGemRose, "lightbulb-fill").Size(180).Shift(250, -30);
  Theme::Gem(band, "Trophy", Theme::kGemGold, "trophy-fill").Size(300);
  Localized(AddDialogTitle(panel), "achievements");
  Localized(AddDialogText(panel), "achievements_tutorial_description");
  const Node buttons = AddDialogButtons(panel);
  dialog._view = Localized(Theme::PrimaryButton(buttons, "View"), "view_now_text");
  dialog._later = Localized(Theme::TextButton(buttons, "Later"), "later");
  return dialog;
}

}  // namespace Kavento::Faceton
