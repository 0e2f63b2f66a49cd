/*
 * Assembles a dialog as a horizontal pager and supplies the pieces that go on its panel.
 * DialogShell::Build fills the dialog's fields, ties the dimming to its events and the pager, and
 * adds the closed page before the opened one, because a page's sibling index serves as its page
 * number. The other functions append to a panel in the order they are called, so an illustration
 * or a title placed first gets the top.
 */
#include "library_ui/dialogs/dialog_layout.h"

#include "library_ui/dialogs/dialog_pager.h"
#include "toolkit/overlay/ui_blackout_image.h"

namespace Kavento::Faceton {
namespace {

constexpr float kCloseButtonSize = 96;
constexpr float kCloseButtonInset = 32;
constexpr float kTitleSize = 64;

/// Draws its object over its siblings, even those that the layout added after it.
class StayOnTop : public Component {
  void Awake() override { Owner().SetAsLastSibling(); }
};

void HoldOverlayWhileOpen(UIScrollSnapBanner& dialog, DialogDim dim) {
  const auto hold = [dim](bool held) {
    // Looked up at each event, not once at build time; without an overlay the dialog opens
    // undimmed.
    const Injected<UIBlackoutImage> blur;
    if (!blur) return;
    if (dim == DialogDim::Shared) return held ? blur->Activate() : blur->Deactivate();
    // DialogDim::Own ends up here, while the backdrop from AddOwnBackdrop does the dimming.
    return held ? blur->ActivateOnlyRaw() : blur->DeactivateOnlyRaw(false);
  };
  dialog.OnOpenBanner.Subscribe(&dialog, [hold] { hold(true); });
  dialog.OnCloseBanner.Subscribe(&dialog, [hold] { hold(false); });
}

void AddOwnBackdrop(Node root, DialogPager& pager) {
  const Widget<Image> backdrop = AddDimBackdrop(root).Faded(0);
  // The window was added to the root earlier, so the backdrop has to move to the front of the list
  // to be drawn behind it.
  backdrop.Owner().SetAsFirstSibling();
  CanvasGroup& fade = backdrop.Ensure<CanvasGroup>();
  // The position is 0 at the closed page and 1 at the opened one, so halfway through the slide the
  // alpha is 0.5.
  pager.OnValueChanged.Subscribe(&fade, [&fade, &pager] { fade.SetAlpha(pager.PagePosition()); });
}

}  // namespace

Node DialogShell::Build(UIScrollSnapBanner& dialog, const DialogOptions& options) {
  Node root = dialog;
  const Node window = AddNode(root, "Window").Add<WindowSpan>();
  const Widget<DialogPager> pager = AddScrollView<DialogPager>(window, "Pages", kHorizontal).Mirrored();
  pager->Draggable = options.Swipeable;
  pager->SetStartingPage(kClosedPage);

  dialog._scrollSnap = pager;
  // These two replace the defaults of UIScrollSnapBanner, which number the pages the other way
  // round.
  dialog._closedPage = kClosedPage;
  dialog._openedPage = kOpenedPage;
  dialog._canvasGroup = root.Faded(0).Ensure<CanvasGroup>();
  // Together with the zero alpha this keeps an unopened dialog unseen and deaf to taps;
  // EnableWindow sets both when it opens.
  dialog._canvasGroup->BlocksRaycasts = false;
  dialog._sendOpenCloseSignal = options.SendOpenCloseSignal;
  dialog._hideAdsBanner = options.HideAdsBanner;

  if (options.Dim != DialogDim::None) HoldOverlayWhileOpen(dialog, options.Dim);
  if (options.Dim == DialogDim::Own) AddOwnBackdrop(root, *pager);

  AddDialogPage(dialog, "Closed");
  const Node panel = Theme::DialogPanel(AddDialogPage(dialog, "Opened"), "Panel", options.Width);
  if (options.CloseButton) dialog._closeButton = AddDialogCloseButton(panel);
  return panel;
}

Node AddDialogPage(UIScrollSnapBanner& dialog, std::string name) {
  // The outer node is what the pager counts and DialogPage fades; the inner one carries the
  // caller's name and the canvas width.
  const Node page = AddNode(dialog.ScrollSnap().Content, "Page").Add<DialogPage>(dialog.ScrollSnap());
  return AddNode(page, std::move(name)).Width(Canvas::kReferenceSize.x);
}

Widget<Button> AddDialogCloseButton(Node panel, std::string name) {
  Widget<Button> button = Theme::CloseButton(panel, std::move(name)).Size(kCloseButtonSize).Floating();
  button.Top(kCloseButtonInset).Right(kCloseButtonInset).Add<StayOnTop>();
  return button;
}

Node AddDialogIllustration(Node panel, const Brush& backdrop, float height) {
  constexpr float kOut = -Theme::kDialogPadding;
  constexpr float kRadius = Theme::kDialogRadius;
  // kOut is negative, so the slot is shorter than the band by one padding, which the inset below
  // wins back at the top. With a height of 420, Corners becomes 420 + kRadius high, and the band,
  // lifted by kRadius, is 420 again.
  const Node slot = AddNode(panel, "Header").Height(height + kOut);
  // A mask rounds all four corners, so its lower two lie below the band.
  const Node corners = AddNode(slot, "Corners").Inset({kOut, kOut, kOut, -kRadius}).Clipped(kRadius);
  const Node band = AddShape(corners, "Illustration", backdrop).Bottom(kRadius).Clipped();
  Theme::Rays(band);
  return band;
}

Node AddDialogEmblem(Node panel, const Brush& backdrop, Color gem, std::string icon) {
  return Theme::Gem(AddDialogIllustration(panel, backdrop), "Gem", gem, std::move(icon)).Size(300);
}

Node AddDialogButtons(Node panel) { return AddColumn(panel, "Buttons", {.Spacing = 8, .Padding = {0, 8, 0, -24}}); }

Widget<Text> AddDialogTitle(Node panel, std::string_view text) {
  const GameObject& column = panel.Owner();
  // True when the cross is all the panel holds, so the title would sit beside it. The extra column
  // then pads the sides by the cross's 96; below an illustration the title goes straight into the
  // panel.
  const bool isBesideCross = column.ChildCount() == 1 && column.Child(0).GetComponent<StayOnTop>();
  const Node parent = isBesideCross ? AddColumn(panel, "Heading", {.Padding = {kCloseButtonSize, 0}}) : panel;
  return Theme::Label(parent, "Title", Theme::kTitle.Sized(kTitleSize).Center(), text);
}

Widget<Text> AddDialogText(Node panel, std::string_view text) {
  return Theme::Label(panel, "Text", Theme::kBody.In(Theme::kSecondary).Center(), text);
}

}  // namespace Kavento::Faceton
