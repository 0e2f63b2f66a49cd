/*
 * Builds the question page with its row of stars, then the answer page with a panel for the store
 * and one for the support. Both panels start hidden, and the dialog shows one of them when the
 * player has rated.
 */
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/popups/ui_rate_us_dialog.h"
#include "toolkit/text/text_pic_new.h"

namespace Kavento::Faceton {
namespace {

constexpr float kStarStep = 140;
constexpr float kStarSize = 112;

Node AddAnswer(Node page, std::string name, Color gem, std::string icon, TextKey text) {
  const Node panel = Theme::DialogPanel(page, std::move(name)).Hidden();
  AddDialogEmblem(panel, Theme::kAccentBackdrop, gem, std::move(icon));
  Localized(AddDialogTitle(panel), "rate_us_dialog_tanks");
  Localized(AddDialogText(panel), std::move(text));
  return panel;
}

}  // namespace

UIRateUsDialog& BuildRateUsDialog() {
  auto [dialog, panel] = BuildDialog<UIRateUsDialog>("RateUs", {.SortingOrder = 170, .Dim = DialogDim::Own});
  Theme::LogoGem(AddDialogIllustration(panel)).Size(280);
  Localized(AddDialogTitle(panel), "rate_us_dialog_title");
  Localized(AddDialogText(panel), "rate_us_dialog_enjoy");

  // The slider sits on the row itself, 5 * 140 = 700 wide, so one step of its range matches the
  // width of one star's cell.
  const Node stars = AddHitArea(panel, "Stars").Size(kStarStep * UIRateUsDialog::kStarCount, kStarStep).Row();
  dialog._slider = stars.Add<Slider>();
  dialog._slider->SetRange(0, UIRateUsDialog::kStarCount, true);
  for (int star = 1; star <= UIRateUsDialog::kStarCount; ++star) {
    const Node cell = AddNode(stars, fmt::format("Star{}", star)).Width(kStarStep);
    // Pushed from left to right, so _stars[0] is the cell named Star1; ShowStars colours them by
    // that index.
    dialog._stars.push_back(AddIcon(cell, "Icon", "star-fill", Theme::kTrack).Size(kStarSize));
  }
  dialog._rateButton = Localized(Theme::PrimaryButton(panel, "Rate"), "rate_us_dialog_ok");

  // The dialog reaches this page through kAnswerPage, so a page added before it would need that
  // index changed too.
  const Node answers = AddDialogPage(dialog, "Answers");
  const Node review = AddAnswer(answers, "Review", Theme::kGemRose, "heart-fill", "rate_us_dialog_redirect");
  const Node buttons = AddDialogButtons(review);
  dialog._reviewPanel = review;
  dialog._reviewButton = Localized(Theme::PrimaryButton(buttons, "Store"), "rate_us_ok_button");
  dialog._answerCloseButtons.push_back(Localized(Theme::TextButton(buttons, "Decline"), "no_thanks"));

  const Node contact = AddAnswer(answers, "Contact", Theme::kGemBlue, "chat-dots-fill", "rate_us_dialog_promise");
  dialog._contactPanel = contact;
  // Awake's handler answers only a link named "contact_us", so the localized text has to carry
  // that name.
  dialog._contactUsText = Localized(AddLinkText(contact, "ContactUs", Theme::kBody.Center()), "rate_us_dialog_link");
  dialog._answerCloseButtons.push_back(Localized(Theme::PrimaryButton(contact, "Ok"), "ok"));
  return dialog;
}

}  // namespace Kavento::Faceton
