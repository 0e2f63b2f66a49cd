/*
 * Builds and refreshes the row of one achievement. The row holds the definition and asks the
 * achievement manager for progress and claimability at each call, so it must be refreshed after a
 * change. It does not claim anything itself: a tap raises OnClick and the menu decides what
 * follows.
 */
#include "engagement/achievements/ui_achievement_item.h"

#include "engagement/achievements/achievement_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

// The manager must have progress for this type, since the result is dereferenced unchecked.
const AchievementProgress& UIAchievementItem::Progress() const {
  return *RuntimeGameConfig::AchievementManager->GetProgress(Achievement.AchievementType);
}

bool UIAchievementItem::CanClaim() const {
  return RuntimeGameConfig::AchievementManager->IsCanClaim(Achievement.AchievementType);
}

void UIAchievementItem::Refresh() {
  _view.Show(Achievement, Progress());
  _claimButton->SetActive(CanClaim());
  _claimOutline->SetActive(CanClaim());
}

UIAchievementItem& BuildAchievementItem(Node section, const Achievement& achievement) {
  const Node row = Theme::Card(section, EnumName(achievement.AchievementType))
                       .Height(196)
                       .Row({.Spacing = 28, .Padding = {28, 0, 32, 0}});
  UIAchievementItem& item = *row.Add<UIAchievementItem>(achievement);

  const Widget<Image> outline = AddShape(row, "Outline", Theme::kReward, Theme::kCardRadius).Floating();
  outline->SetStroke(4);
  item._claimOutline = outline;

  item._view.Icon = AchievementView::AddBadge(row);
  const Node words = AddColumn(row, "Words", {.Spacing = 10, .Along = Align::Center}).Flex();
  item._view.Description = Theme::Label(words, "Description", Theme::kRow);
  item._view.AddStatus(words, Align::Start);

  const Widget<Button> claim = Localized(Theme::RewardButton(row, "Claim"), "achievement_button_claim").Height(96);
  item._claimButton = claim;
  // The claim button and the whole row raise the same event, so a tap beside the button claims
  // too. The capture refers to the component, not to a local, and outlives this function.
  for (const Widget<Button>& button : {claim, Theme::Pressable(row)}) {
    button->OnClick.Subscribe(&item, [&item] { item.OnClick.Raise(); });
  }
  return item;
}

}  // namespace Kavento::Faceton
