/*
 * Builds the badge in two layers: a root with the component and the canvas group, and a disc
 * inside it that serves as the button. SetPaused can thus fade the root while CoOffer scales the
 * disc and switches it on and off, without either disturbing the other.
 */
#include "coloring_ui/boosters/booster_look.h"
#include "coloring_ui/boosters/ui_magic_hint_item.h"
#include "coloring_ui/boosters/ui_promo_hint_badge.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

UIPromoHintBadge& UIPromoHintBadge::Build(GameObject& parent) {
  const Node root = AddNode(parent, "PromoBadge").Size(168).Top(190).Right(Theme::kMargin).Faded(1);
  UIPromoHintBadge& badge = *root.Add<UIPromoHintBadge>();
  badge._bonusPromoCanvasGroup = root.Ensure<CanvasGroup>();

  const Node disc = Theme::Card(root, "Offer", Image::kRound).Hidden();
  badge._bonusPromoButton = Theme::Pressable(disc);
  AddShape(disc, "Track", Theme::kRewardTint).Inset(8)->SetRing(10);
  // Lies over the track with the same inset, so the track shows wherever the timer has not filled
  // yet.
  badge._bonusPromoTimer = AddShape(disc, "Timer", Theme::kReward).Inset(8).NeverMirrored();
  badge._bonusPromoTimer->SetRing(10);

  const BoosterLook look = BoosterLook::Of(GameEnums::SymbolItems::Hint);
  AddIcon(disc, "Icon", look.Icon, look.Ink).Size(76);
  Theme::TextBadge(disc, "Count", Theme::kInk, "+" + std::to_string(UIMagicHintItem::kPromoHints)).Top(-14).Left(-18);
  Theme::IconBadge(disc, "Video", Theme::kRewardGradient, "play-fill", Theme::kInk).Size(64).Bottom(-12).Right(-12);
  return badge;
}

}  // namespace Kavento::Faceton
