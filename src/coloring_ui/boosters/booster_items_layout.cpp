/*
 * Builds the booster entries of the strip, each a tinted tile with an icon, and gives the counted
 * ones a badge and a plus button as well. Each static Build adds the component to a new node of
 * the row and then fills in the handles that its methods use later, so the tile has to exist
 * before a symbol is set on the entry. The flying hint gift is not part of the strip: it is built
 * anew for each promo.
 */
#include "coloring_ui/boosters/booster_look.h"
#include "coloring_ui/boosters/ui_booster_anim.h"
#include "coloring_ui/boosters/ui_magic_all_in_item.h"
#include "coloring_ui/boosters/ui_magic_hint_item.h"
#include "coloring_ui/boosters/ui_magic_wand_item.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kTileRadius = 36;
constexpr float kIconShare = 0.54f;
constexpr float kPlusSize = 56;
constexpr float kPromoHeight = 720;

}  // namespace

Node UIMagicItem::BuildTile() {
  const BoosterLook look = BoosterLook::Of(_magicItem);
  const Node tile = AddShape(BuildFrame(), "Tile", look.Tint, kTileRadius);
  // The margins are equal on all sides: (1 - 0.54) / 2 = 0.23 and (1 + 0.54) / 2 = 0.77, so the
  // anchors span the middle 54% of the tile whatever its size.
  _icon = AddIcon(tile, "Icon", look.Icon, look.Ink).Anchors(Vec2((1 - kIconShare) / 2), Vec2((1 + kIconShare) / 2));
  _triangle->Transform().SetAnchoredPosition({0, 88});
  return tile;
}

void UIMagicCountItem::BuildCountedTile() {
  const Node tile = BuildTile();
  _boosterAnim = tile.Add<UIBoosterAnim>();
  _countText = Theme::TextBadge(tile, "Count", Theme::kInk, "0").Top(-20).Right(-16).Part<Text>();

  Node plus = Theme::IconBadge(tile, "Add", Theme::kDone, "plus-lg").Size(kPlusSize).Bottom(-20).Right(-14);
  // Starts hidden; ShowAddButton switches the whole object, not just the button.
  _addButton = Theme::Pressable(plus.Hidden());
  // The usual tap area would reach over the middle of the booster itself.
  plus.Part<Graphic>()->MinHitSize = Vec2(kPlusSize + 16);
}

UIMagicHintItem& UIMagicHintItem::Build(GameObject& row, GameObject& promoParent) {
  UIMagicHintItem& hint = *AddNode(row, "Hint").Add<UIMagicHintItem>();
  hint.BuildCountedTile();
  hint._hintPromoParent = promoParent;
  return hint;
}

CanvasGroup& UIMagicHintItem::BuildPromo(GameObject& parent) {
  const BoosterLook look = BoosterLook::Of(GameEnums::SymbolItems::Hint);
  const Node gem = Theme::Gem(parent, "PromoHints", look.Gem, look.Icon).Size(400).Shift(0, kPromoHeight).Faded(0);
  const Node count = Theme::TextBadge(gem, "Count", Theme::kInk, "+" + std::to_string(kPromoHints)).NeverMirrored();
  count.Part<Text>()->SetFontSize(Theme::kTitle.Size);
  Node(count).Height(120).Bottom(20).Right(20);
  // The promo sequence fades in from 0 and grows from scale 0, so both are set here. The count
  // hangs on the gem and scales with it.
  gem->SetLocalScale(0);
  return gem.Ensure<CanvasGroup>();
}

UIMagicWandItem& UIMagicWandItem::Build(GameObject& row) {
  UIMagicWandItem& wand = *AddNode(row, "Wand").Add<UIMagicWandItem>();
  wand.BuildCountedTile();
  return wand;
}

UIMagicAllInItem& UIMagicAllInItem::Build(GameObject& row) {
  UIMagicAllInItem& allIn = *AddNode(row, "AllIn").Add<UIMagicAllInItem>();
  allIn.BuildTile();
  return allIn;
}

}  // namespace Kavento::Faceton
