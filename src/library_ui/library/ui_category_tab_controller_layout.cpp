#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/lists/ui_category_scroll_rect.h"
#include "toolkit/scrolling/scroll_rect_ensure_visible.h"
#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kChipGap = 16;
/// Room for the first row's shadow and hint.
constexpr float kListTopPadding = 16;

}  // namespace

UICategoryTabController& BuildCategoryTabs(Node parent) {
  UICategoryTabController& tabs = *AddNode(parent, "Categories").Add<UICategoryTabController>();

  // The chips scroll within the column of the banners and the pictures, and are cut at its edges.
  const LineOptions chips{.Spacing = kChipGap};
  const Widget<ScrollRect> bar = Theme::ScrollList(tabs, "Chips", chips, kHorizontal).Sides(Theme::kMargin);
  tabs._buttonsBar = bar;
  tabs._buttonsRoot = bar->Content;
  tabs._buttonsEnsure = bar.Add<SimpleScrollRectEnsureVisible>();

  const Widget<ScrollRect> list = Theme::ScrollList(tabs, "List", {.Padding = {0, kListTopPadding, 0, Theme::kMargin}});
  tabs._scrollView = list;
  list.Add<ScrollRectEnsureVisible>();
  tabs._categoryScrollRect = list.Add<UICategoryScrollRect>(*list);
  tabs.FitBarToScreen();
  return tabs;
}

}  // namespace Kavento::Faceton
