/*
 * Builds the node trees of three hints over the colouring screen: the first colour tutorial, the
 * palette toast and the long tap card. Each component sits on a root that stays active, while the
 * visible parts below it start hidden. The handles stored here are what the components later use
 * to show, fade or fill those parts.
 */
#include "coloring_ui/hints/pointing_hand.h"
#include "coloring_ui/hints/ui_first_color_hint.h"
#include "coloring_ui/hints/viewer_toasts.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

constexpr float kBelowTopBar = 172;
constexpr float kBubbleWidth = 880;

/// An ink pill with one centred label, which lets taps through to the picture.
Node AddBubble(Node parent, std::string name) {
  const Node bubble = AddShape(parent, std::move(name), Theme::kInk, Image::kRound).Size(kBubbleWidth, 104);
  Theme::Label(bubble, "Text", Theme::kBody.In(Theme::kCard).Center()).Inset({Theme::kMargin, 8});
  return bubble;
}

}  // namespace

UIFirstColorHint& UIFirstColorHint::Build(GameObject& parent) {
  const Node root = AddNode(parent, "FirstColorHint");
  UIFirstColorHint& hint = *root.Add<UIFirstColorHint>();
  // Added before the hand and the bubble, so it lies under both.
  hint._blockZone = AddButton(root, "TapZone").Hidden();
  // Waits a whole reference width to the side of its normal spot.
  hint._hand = AddPointingHand(root).Shift(Canvas::kReferenceSize.x, 0).Hidden();

  const Node text = Localized(AddBubble(root, "Bubble"), "first_color_tutor").Top(kBelowTopBar).Hidden();
  // The bubble's lower edge is 172 + 104 = 276 below the top, so a move of 300 is enough to carry
  // all of it past the edge.
  hint._tutorTxt = text.Add<UIRectTransformTweenPosition>(
      text.Transform(), Vec2(0, 300), UITweenOptions{.Time = Theme::kPageTime, .SpeedCurve = Theme::kLeaveEase});
  return hint;
}

UIPaletteHint& UIPaletteHint::Build(GameObject& parent) {
  const Node root = AddNode(parent, "PaletteToast");
  UIPaletteHint& toast = *root.Add<UIPaletteHint>();
  // Keeps the toast 28 clear of the palette's panel, and follows if that panel's height constant
  // changes.
  const float bottom = UISymbolsPanel::kHeight + 28;
  const Node bubble = AddBubble(root, "Bubble").Bottom(bottom).Faded(0).Hidden();
  // The group is on the bubble, not the root, so a fade takes pill and text together.
  toast._canvasGroup = bubble.Ensure<CanvasGroup>();
  toast._description = bubble.Part<Text>();
  return toast;
}

UILongTapViewerHint& UILongTapViewerHint::Build(GameObject& parent) {
  const Node root = AddNode(parent, "LongTapToast");
  UILongTapViewerHint& toast = *root.Add<UILongTapViewerHint>();
  // The width is fixed and the height follows the content, so a longer translation makes the card
  // taller instead of being cut.
  Node card = Theme::Card(root, "Card").Width(1000).FitHeight().Top(kBelowTopBar).Faded(0).Hidden();
  card.Row({.Spacing = 28, .Padding = 28});
  toast._canvasGroup = card.Ensure<CanvasGroup>();

  Theme::Gem(card, "Gem", Theme::kGemViolet, "hand-index-thumb-fill").Size(124);
  const Node texts = AddColumn(card, "Texts", {.Spacing = 4, .Along = Align::Center}).Flex();
  Localized(Theme::Label(texts, "Title", Theme::kRow.With(FontWeight::ExtraBold)), "long_tap_hint_title");
  Localized(Theme::Label(texts, "Text", Theme::kCaption), "long_tap_hint_description");
  toast._closeButton = Theme::CloseButton(card).Size(88);
  return toast;
}

}  // namespace Kavento::Faceton
