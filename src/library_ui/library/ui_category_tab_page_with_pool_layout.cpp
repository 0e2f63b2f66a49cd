/*
 * Picks and builds the page for a category. A plain page gets its own object, named after the
 * category, and LayOutCategoryPage gives it a column and a pool.
 */
#include "engagement/events/ui_game_event_category_tab_page_with_pool.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_bonus_category_tab_page_with_pool.h"
#include "library_ui/library/ui_category_tab_page_with_pool.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {

void LayOutCategoryPage(UICategoryTabPageWithPool& page, ScrollViewWithPool* pool) {
  // Hidden because AddCategory may create pages that are not selected; Activate shows them.
  const Node column = Node(page).Column({.Spacing = Theme::kGutter, .Padding = {Theme::kMargin, 0}}).Hidden();
  // Added last, so a header already in the column stays above the pictures.
  page._scrollViewPool = pool ? pool : &*AddNode(column, "Pictures").Add<ScrollViewWithPool>();
}

UICategoryTabPageWithPool& BuildCategoryPage(Node parent, const std::string& categoryId) {
  if (categoryId == CategoryIds::kBonuses) return BuildBonusCategoryPage(parent);
  if (categoryId == CategoryIds::kGameEvent) return BuildGameEventCategoryPage(parent);
  UICategoryTabPageWithPool& page = *AddNode(parent, categoryId).Add<UICategoryTabPageWithPool>();
  LayOutCategoryPage(page);
  return page;
}

}  // namespace Kavento::Faceton
