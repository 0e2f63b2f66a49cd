/*
 * Lays out the banner: a picture with a gift badge, a title, two captions and one button, and
 * stores the parts that the banner's code changes or listens to.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/dialogs/dialog_preview.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/popups/ui_hidden_image_banner.h"

namespace Kavento::Faceton {

UIHiddenImageBanner& BuildHiddenImageBanner() {
  auto [dialog, panel] = BuildDialog<UIHiddenImageBanner>("HiddenImage", {.SortingOrder = 160, .Dim = DialogDim::Own});
  const Widget<DialogPreview> preview =
      AddDialogPreview(AddDialogIllustration(panel, Theme::kAccentBackdrop, 560), 440);
  dialog._preview = preview;
  Theme::IconBadge(preview, "Gift", Theme::kPrimaryGradient, "gift-fill").Size(104).Left(-24).Top(-24);
  Localized(AddDialogTitle(panel), "bonus_image_title");
  // Both captions go into the same panel, and CheckUnlockedImage switches one on and the other off
  // before it opens the banner.
  dialog._hiddenImageText = Localized(AddDialogText(panel), "hidden_image_text");
  dialog._premiumImageText = Localized(AddDialogText(panel), "hidden_premium_image_text");
  dialog._coloredButton = Localized(Theme::PrimaryButton(panel, "View"), "view_now_text");
  return dialog;
}

}  // namespace Kavento::Faceton
