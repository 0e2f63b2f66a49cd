/*
 * Builds the toast's canvas and card and hands the parts to UIAchievementToast. The component sits
 * on the card, so closing it deactivates the card and leaves the canvas in place. Its handles are
 * set after it is added, and must be complete before its Awake uses them.
 */
#include "engagement/achievements/achievement_view.h"
#include "engagement/achievements/ui_achievement_toast.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

UIAchievementToast& BuildAchievementToast() {
  constexpr int kSortingOrder = 220;
  const Node area = AddSafeArea(NewCanvas("AchievementToast", kSortingOrder)).Mirrored();
  const Node card = AddBox(area, "Toast", Theme::kCard, Theme::kBannerRadius, Theme::kDialogShadow)
                        .Size(0, 168)
                        .Top(Theme::kGutter)
                        .Row({.Spacing = 20, .Padding = {24, 0, 28, 0}});
  UIAchievementToast& toast = *card.Add<UIAchievementToast>();
  toast._toastButton = Theme::Pressable(card);
  toast._canvasGroup = card.Ensure<CanvasGroup>();
  toast._icon = AchievementView::AddBadge(card).Size(124);

  const Node words = AddColumn(card, "Words", {.Along = Align::Center}).Flex();
  toast._textVerticalLayoutGroup = words.Part<VerticalLayoutGroup>();
  toast._description = Theme::Label(words, "Description", Theme::kRow).Height(58);
  toast._completed = Theme::Label(words, "Progress", Theme::kCaption).Height(48);
  // The icon reaches 28 + 96 = 124 in from the right end. Changing its size or offset means
  // adjusting kGotoClaimTextRight too.
  toast._claimIcon = Theme::IconBadge(card, "ClaimIcon", Theme::kRewardGradient, "gift-fill", Theme::kInk)
                         .Floating()
                         .Size(96)
                         .Anchors({1, 0.5f}, {1, 0.5f})
                         .Right(28);
  return toast;
}

}  // namespace Kavento::Faceton
