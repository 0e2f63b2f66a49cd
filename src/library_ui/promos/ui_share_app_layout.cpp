/*
 * Builds the share dialog's panel, and with it the button that opens the dialog from elsewhere on
 * the page.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/promos/ui_share_app.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {

UIShareApp& BuildShareApp(Node header) {
  auto [dialog, panel] = BuildDialog<UIShareApp>("ShareApp", {.Dim = DialogDim::Own});
  AddDialogEmblem(panel, Theme::kAccentBackdrop, Theme::kGemRose, "heart-fill");
  Localized(AddDialogTitle(panel), "share_popup_new");
  Localized(AddDialogText(panel), "share_popup_text");
  dialog._shareButton = Localized(Theme::PrimaryButton(panel, "Share", {}, "share-fill"), "sharing_sharing");
  // This button is a child of the header passed in, not of the dialog's own panel.
  dialog._openButton = Theme::RoundButton(header, "OpenShareApp", "share");
  return dialog;
}

}  // namespace Kavento::Faceton
