/*
 * Builds the share button and swaps its icon for a spinner and back.
 */
#include "coloring_ui/sharing/ui_sharing_button.h"

#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {

UISharingButton& UISharingButton::Build(GameObject& parent) {
  const Widget<Button> pill = Localized(Theme::TintButton(parent, "Share", {}, "share-fill"), "sharing_sharing");
  UISharingButton& button = *pill.Add<UISharingButton>();
  button._button = pill;
  button._image = pill.Part<Image>("Icon");
  // The spinner hangs under the icon, so PlayLoading may disable only the icon's graphic; hiding
  // its object would hide the spinner too.
  button._loading = AddSpinner(button._image, "Spinner", {.HideIfDisable = true}, Theme::kOnAccentTint).Size(56);
  return button;
}

void UISharingButton::PlayLoading() {
  _image->SetEnabled(false);
  _loading->Play(false);
}

void UISharingButton::StopLoading() {
  // PictureSharing::Reset also calls this when nothing is loading.
  _loading->Stop(true);
  _image->SetEnabled(true);
}

}  // namespace Kavento::Faceton
