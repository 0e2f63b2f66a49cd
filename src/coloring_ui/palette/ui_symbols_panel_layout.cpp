/*
 * Builds the strip: a sheet, a horizontal scroll list over it, and in the list's content the
 * boosters and a divider. The content also carries the page, so the colours it adds later follow
 * the divider. The pivots hang on the list and not on its content, and so mark fixed places while
 * the items scroll past.
 */
#include "coloring_ui/boosters/ui_magic_all_in_item.h"
#include "coloring_ui/boosters/ui_magic_hint_item.h"
#include "coloring_ui/boosters/ui_magic_wand_item.h"
#include "coloring_ui/palette/ui_symbol_page.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "toolkit/scrolling/scroll_rect_ensure_visible.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

/// How far the sheet reaches down behind the ad space and the bottom inset.
constexpr float kSkirt = 300;
/// Leaves a neighbour in view beside the selected item.
constexpr float kBandInset = 250;

// Size 0 makes the node a mere point to measure and land by.
Node AddPivot(Node list, std::string name) { return AddNode(list, std::move(name)).Size(0); }

}  // namespace

UISymbolsPanel& UISymbolsPanel::Build(GameObject& parent) {
  const Node strip = AddNode(parent, "Palette");
  UISymbolsPanel& panel = *strip.Add<UISymbolsPanel>();
  // Moves by -240 - 300 = -540, the sheet's full height, so that its skirt goes too.
  panel._positionTweener = strip.Add<UIRectTransformTweenPosition>(strip.Transform(), Vec2(0, -kHeight - kSkirt),
                                                                   UITweenOptions{.Time = 0.5f});
  // 540 high with its bottom at -300, so the top edge stands at 240.
  Theme::Sheet(strip, "Sheet").Height(kHeight + kSkirt).Bottom(-kSkirt);

  const Widget<ScrollRect> list = Theme::ScrollList(strip, "List", {.Padding = {20, 12, 20, 0}}, kHorizontal);
  list->Movement = MovementType::Clamped;
  panel._scrollRect = list;
  panel._scrollRectEnsureVisible =
      list.Add<ScrollRectEnsureVisible>(EnsureVisibleOptions{.Speed = 1 / Theme::kPageTime});
  // The order matters: LandingPivot reads the first as the band's start, the last as its end and
  // the one at half the size as its middle.
  panel._previewPivots = {AddPivot(list, "BandStart").Left(kBandInset), AddPivot(list, "BandMiddle"),
                          AddPivot(list, "BandEnd").Right(kBandInset)};
  panel._firstPivot = AddPivot(list, "FirstPivot").Left(kBandInset);
  // Nearer the edge than the band's end, 120 against 250, as no neighbour follows the last colour.
  panel._lastPivot = AddPivot(list, "LastPivot").Right(120);

  const Node row = list->Content;
  // The boosters and the divider must be added before any colour, as the row keeps the order of
  // creation.
  UIMagicHintItem::Build(row.Owner(), strip.Owner());
  UIMagicWandItem::Build(row.Owner());
  UIMagicAllInItem::Build(row.Owner());
  AddShape(AddNode(row, "Divider").Size(40, 104), "Line", Theme::kTrack).Width(3);
  panel._page = row.Add<UISymbolPage>();
  return panel;
}

}  // namespace Kavento::Faceton
