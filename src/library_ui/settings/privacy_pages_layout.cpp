/*
 * Builds the pages for privacy, deletion, confirmation and success. Each function makes a panel
 * through AddPanel, puts the page's component on it and stores the buttons in that component's
 * private handles, which PrivacyLayout may reach as a friend. What the buttons do is not decided
 * here: the components subscribe to them in their Awake.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/settings/privacy_pages.h"
#include "library_ui/settings/ui_settings_toggler.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {
namespace {

const Brush kAlertBackdrop{Color::Hex(0xFDD2D9), Color::Hex(0xFFF1F3)};
const Brush kDoneBackdrop{Color::Hex(0xBDEEDB), Color::Hex(0xEDFBF5)};

// Makes what the pages have in common and returns the panel, not the page around it, so that
// callers add their content after the emblem and the title.
Node AddPanel(UISettingsMenu& dialog, std::string page, const Brush& backdrop, Color gem, std::string icon,
              TextKey title) {
  const Node panel = Theme::DialogPanel(AddDialogPage(dialog, std::move(page)), "Panel");
  AddDialogEmblem(panel, backdrop, gem, std::move(icon));
  Localized(AddDialogTitle(panel), std::move(title));
  return panel;
}

// The arrow marks a row that leads somewhere, unlike the rows that hold a switch.
Widget<Button> AddLinkRow(Node list, std::string name, std::string icon, const TextKey& text) {
  const Widget<Button> row = AddSettingsRow(list, std::move(name), std::move(icon), text);
  AddIcon(row, "Arrow", "chevron-right", Theme::kDisabled).Size(40);
  return row;
}

// The node is called Delete whatever it says: on the first deletion page its text is the one for
// continuing. The label passed to PillButton is empty because Localized supplies the text.
Widget<Button> AddDeleteButton(Node buttons, TextKey text) {
  return Localized(Theme::PillButton(buttons, "Delete", Theme::kAlert, Theme::kCard, {}), std::move(text));
}

}  // namespace

// The pages join the dialog in the order in which a player passes through them.
void PrivacyLayout::AddPages(UISettingsMenu& dialog) {
  AddPrivacyPage(dialog);
  AddDeleteMyDataPage(dialog);
  AddConfirmationPage(dialog);
  AddSuccessPage(dialog);
}

void PrivacyLayout::AddPrivacyPage(UISettingsMenu& dialog) {
  const Node panel = AddPanel(dialog, "PrivacyPage", Theme::kAccentBackdrop, Theme::kGemViolet, "shield-fill-check",
                              "settings_privacy");
  UIPrivacySettingsMenu& page = *panel.Add<UIPrivacySettingsMenu>(dialog);
  const Node list = AddColumn(panel, "Rows");
  page._termsOfUseButton = AddLinkRow(list, "Terms", "file-text", "settings_terms_of_use");
  page._policyButton = AddLinkRow(list, "Policy", "shield-lock", "settings_privacy_policy");
  // The row is built in any case, and UIPrivacySettingsMenu::OnEnable decides whether it shows.
  page._gdprButton = AddLinkRow(list, "Consent", "sliders", "privacy_settings");
  page._deleteMyDataButton = AddLinkRow(list, "DeleteMyData", "trash3", "delete_my_data");
  page._closeButton = AddDialogCloseButton(panel);
  // The back button is a second close button, set 32 from the left and given a chevron. It turns
  // the page instead of closing the dialog, because the component subscribes a different action to
  // it.
  page._backButton = AddDialogCloseButton(panel, "Back").Left(32);
  Node(page._backButton).Part<Image>("Icon")->SetIcon("chevron-left");
}

void PrivacyLayout::AddDeleteMyDataPage(UISettingsMenu& dialog) {
  const Node panel = AddPanel(dialog, "DeletePage", kAlertBackdrop, Theme::kGemRose, "trash3-fill", "delete_my_data");
  UIDeleteMyDataMenu& page = *panel.Add<UIDeleteMyDataMenu>(dialog);
  Localized(AddDialogText(panel), "delete_my_data_info");
  const Node buttons = AddDialogButtons(panel);
  page._delete = AddDeleteButton(buttons, "continue_text");
  page._cancel = Localized(Theme::TextButton(buttons, "Cancel"), "cancel");
}

void PrivacyLayout::AddConfirmationPage(UISettingsMenu& dialog) {
  const Node panel =
      AddPanel(dialog, "ConfirmationPage", kAlertBackdrop, Theme::kGemRose, "exclamation-lg", "request_confirmation");
  UIDeleteRequestConfirmationMenu& page = *panel.Add<UIDeleteRequestConfirmationMenu>(dialog);
  // The text and the spinner share a box of fixed height, so the buttons below keep their place
  // when ShowSpinner swaps one for the other.
  const Node status = AddNode(panel, "Status").Height(100);
  page._descText = Localized(AddDialogText(status), "request_confirmation_info");
  // Hidden at first, which matches the state that ShowSpinner(false) restores after a failure.
  page._loader = AddSpinner(status, "Spinner").Hidden();
  const Node buttons = AddDialogButtons(panel);
  page._delete = AddDeleteButton(buttons, "delete");
  page._cancel = Localized(Theme::TextButton(buttons, "Cancel"), "cancel");
}

void PrivacyLayout::AddSuccessPage(UISettingsMenu& dialog) {
  const Node panel = AddPanel(dialog, "DeletedPage", kDoneBackdrop, Theme::kGemGreen, "check-lg", "success");
  Localized(AddDialogText(panel), "delete_my_data_confirmation");
  // This component takes no dialog, unlike the others, since its one button quits the game and
  // never turns a page.
  panel.Add<UIDeleteSuccessMenu>()->_okButton = Localized(Theme::PrimaryButton(panel, "Ok"), "ok");
}

}  // namespace Kavento::Faceton
