/*
 * Lays out the cloud-saving offer and hands the dialog the handles to its text and its two
 * answers.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/popups/ui_dont_lose_your_pics.h"

namespace Kavento::Faceton {

UIDontLoseYourPics& BuildDontLoseYourPics() {
  // No close button is built, so the two buttons below are the answers the panel itself offers.
  auto [dialog, panel] =
      BuildDialog<UIDontLoseYourPics>("DontLoseYourPics", {.SortingOrder = 140, .CloseButton = false});
  AddDialogEmblem(panel, Theme::kAccentBackdrop, Theme::kGemBlue, "cloud-arrow-up-fill");
  Localized(AddDialogTitle(panel), "sync_notice_title");
  dialog._description = Localized(AddDialogText(panel), "sync_notice_text").Part<UILocalizationText>();
  const Node buttons = AddDialogButtons(panel);
  dialog._yesButton = Localized(Theme::PrimaryButton(buttons, "Yes"), "sync_enable");
  dialog._notNowButton = Localized(Theme::TextButton(buttons, "NotNow"), "not_now_button");
  return dialog;
}

}  // namespace Kavento::Faceton
