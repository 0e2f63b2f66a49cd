#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/lists/ui_category_scroll_rect.h"
#include "services/screen/display_info.h"
#include "toolkit/scrolling/scroll_rect_ensure_visible.h"
#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kBarTopOffset = 50;
constexpr float kBarTabletTopOffset = 20;
constexpr float kBarBottomOffset = 20;
constexpr float kChipGap = 16;
/// Room for the first row's shadow and hint.
constexpr float kListTopPadding = 16;

}  // namespace

UICategoryTabController& BuildCategoryTabs(Node parent) {
  UICategoryTabController& tabs = *AddNode(parent, "Categories").Add<UICategoryTabController>();

  const float top = DisplayInfo::IsTablet() ? kBarTabletTopOffset : kBarTopOffset;
  const float barHeight = top + Theme::kChipHeight + kBarBottomOffset;
  // The chips scroll within the column of the banners and the pictures, and are cut at its edges.
  const LineOptions chips{.Spacing = kChipGap, .Padding = {0, top, 0, kBarBottomOffset}};
  const Widget<ScrollRect> bar =
      Theme::ScrollList(tabs, "Chips", chips, kHorizontal).Height(barHeight).Top().Sides(Theme::kMargin);
  tabs._buttonsRoot = bar->Content;
  tabs._buttonsEnsure = bar.Add<SimpleScrollRectEnsureVisible>();

  const Widget<ScrollRect> list =
      Theme::ScrollList(tabs, "List", {.Padding = {0, kListTopPadding, 0, Theme::kMargin}}).Top(barHeight);
  tabs._scrollView = list;
  list.Add<ScrollRectEnsureVisible>();
  tabs._categoryScrollRect = list.Add<UICategoryScrollRect>(*list);
  return tabs;
}

}  // namespace Kavento::Faceton
