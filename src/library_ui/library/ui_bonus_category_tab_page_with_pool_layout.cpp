/*
 * Builds the bonus page: an invitation panel with a button, then the picture pool with its extra
 * tile. Each button calls FindMoreClick with its own source name, which ends up in analytics. The
 * parts go into the page's and the pool's fields before LayOutCategoryPage receives them both.
 */
#include "library_ui/library/ui_bonus_category_tab_page_with_pool.h"
#include "library_ui/promos/makers_page_link.h"
#include "library_ui/tabs/ui_main_tab_page.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// All of it shows below the banners of the shortest screen.
constexpr float kMorePanelHeight = 740;

// The gem's size as a share of the tile's: a tile of 300 gets a gem of 120.
constexpr float kGemShare = 0.4f;

Widget<Button> AddMoreTile(Node pool, float size) {
  const Node tile = AddBox(pool, "MoreTile", Theme::kAccentTint, Theme::kCardRadius)
                        .Column({.Spacing = 16, .Padding = 24, .Along = Align::Center});
  Theme::Gem(tile, "Gem", Theme::kGemViolet, "plus-lg");
  Localized(Theme::Label(tile, "Label", Theme::kRow.In(Theme::kOnAccentTint).Center()), "find_more_button");
  // Comes after the gem is added, because the fitting looks it up among the tile's children.
  FitMoreTile(tile->Transform(), size);
  return Theme::Pressable(tile);
}

}  // namespace

void FitMoreTile(RectTransform& tile, float size) {
  Node(tile).Size(size);
  // The name must match the one given in AddMoreTile; if no such child is found, only the tile is
  // resized.
  if (GameObject* gem = tile.Owner().Find("Gem")) Node(gem->Transform()).Size(size * kGemShare);
}

UIBonusCategoryTabPageWithPool& BuildBonusCategoryPage(Node parent) {
  UIBonusCategoryTabPageWithPool& page = *AddNode(parent, "Bonuses").Add<UIBonusCategoryTabPageWithPool>();
  page._makersPage = Node(page).Add<MakersPageLink>();

  const Node panel = AddNode(page, "MorePanel").Height(kMorePanelHeight);
  const Node invitation = AddEmptyState(panel, "NoBonuses", "gift-fill", "no_bonuses_title", "find_more_text");
  const Widget<Button> findMore =
      Localized(Theme::PrimaryButton(invitation, "FindMore"), "find_more_button").Width(520);
  findMore->OnClick.Subscribe(&page, [&page] { page.FindMoreClick("find_more"); });
  page._morePanel = panel;

  const Widget<UIBonusScrollViewWithPool> pool = AddNode(page, "Pictures").Add<UIBonusScrollViewWithPool>();
  // This size is only the first one; the pool fits the tile again whenever its shape changes.
  const Widget<Button> plus = AddMoreTile(pool, pool->Shape().TileSize);
  plus->OnClick.Subscribe(&page, [&page] { page.FindMoreClick("plus"); });
  // Must be set before the pool receives items or a new shape, since it then uses MoreItem without
  // a null check.
  pool->MoreItem = plus;

  LayOutCategoryPage(page, &*pool);
  return page;
}

}  // namespace Kavento::Faceton
