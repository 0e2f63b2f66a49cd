/*
 * Builds the dialog from the top down, as illustration, title, text and reward area, and fills in
 * the handles that UIPremiumImageBanner works with. The secret cover and the lock are children of
 * the preview, so they keep their place on it.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/dialogs/dialog_preview.h"
#include "library_ui/unlock/ui_premium_image_banner.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {
namespace {

constexpr float kIllustrationHeight = 620;
constexpr float kPreviewSize = 500;

Node AddSecretPicture(Node preview) {
  const Node cover = AddShape(preview, "Secret", Theme::kAccentBackdrop, 26).Inset(14);
  Theme::Gem(cover, "Gem", Theme::kGemViolet, "question-lg").Size(280);
  return cover;
}

void AddNoVideoNotice(Node page) {
  const Node notice = AddShape(page, "NoVideo", Theme::kRewardTint, Image::kRound).Sides(Theme::kDialogPadding);
  Localized(Theme::Label(notice, "Text", Theme::kBody.Sized(32).Center()), "reward_video_not_found").Inset({40, 8});
}

}  // namespace

UIPremiumImageBanner& BuildPremiumImageBanner() {
  auto [dialog, panel] =
      BuildDialog<UIPremiumImageBanner>(UIPremiumImageBanner::PrefabName, {.SortingOrder = 150, .Dim = DialogDim::Own});

  const Widget<DialogPreview> preview =
      AddDialogPreview(AddDialogIllustration(panel, Theme::kRewardBackdrop, kIllustrationHeight), kPreviewSize);
  dialog._preview = preview;
  dialog._secretImage = AddSecretPicture(preview);
  Theme::IconBadge(preview, "Lock", Theme::kRewardGradient, "lock-fill", Theme::kInk).Size(104).Right(-24).Bottom(-24);

  // This key is just the starting one: ShowPicture sets the title anew for each opening.
  dialog._title = Localized(AddDialogTitle(panel), "premium_image_title").Part<UILocalizationText>();
  Localized(AddDialogText(panel), "unlock_image_text");

  const Node slot = AddNode(panel, "RewardSlot").Height(Theme::kButtonHeight);
  // The negative sides cancel the dialog's padding, so a page swings across the full panel width.
  // Each page then puts the same padding back around its content, which lines up with the rest of
  // the dialog.
  const Widget<ScrollSnap> rewardArea = AddPager(slot, "RewardArea").Sides(-Theme::kDialogPadding);
  // Without dragging, the pages move through ChangePage, so the player cannot pull the notice into
  // view.
  rewardArea->Draggable = false;
  dialog._rewardedScrollSnap = rewardArea;
  // The offer must be added before the refusal, since the dialog addresses the two pages by index,
  // 0 and 1.
  const Widget<Button> watch = Theme::RewardButton(AddNode(rewardArea->Content, "Offer"), "Watch", {}, "play-btn-fill");
  dialog._rewardAdsButton = Localized(watch, "get_premium_image_for_free_button").Sides(Theme::kDialogPadding);
  AddNoVideoNotice(AddNode(rewardArea->Content, "Refusal"));
  return dialog;
}

}  // namespace Kavento::Faceton
