/*
 * Lays out the pill that holds the two zoom buttons with a divider between them. It is built
 * beyond the right edge, and the tweener holds the resting place that SetShown brings it to.
 */
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "coloring_ui/zoom/ui_zooming_panel.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

/// Leaves room for the toast above the strip.
constexpr float kAboveStrip = 160;

Widget<Button> AddStepButton(Node pill, std::string name, std::string icon) {
  const Node area = AddHitArea(pill, std::move(name)).Size(Theme::kRoundButtonSize, Theme::kMinTapSize);
  AddIcon(area, "Icon", std::move(icon), Theme::kCard).Size(52);
  return Theme::Pressable(area);
}

}  // namespace

UIZoomingPanel& UIZoomingPanel::Build(GameObject& parent) {
  const float bottom = UISymbolsPanel::kHeight + kAboveStrip;
  Node pill = AddBox(parent, "OneHandZoom", Theme::kInk, Image::kRound).Width(Theme::kRoundButtonSize).FitHeight();
  // The pill's right edge lies two button widths outside the parent, and the pill is one wide, so
  // one width of clearance remains.
  pill.Column({.Padding = {0, 8}}).Bottom(bottom).Right(-2 * Theme::kRoundButtonSize);

  UIZoomingPanel& panel = *pill.Add<UIZoomingPanel>();
  panel._zoomInButton = AddStepButton(pill, "ZoomIn", "plus-lg");
  Theme::Divider(pill).Width(56)->SetColor(Theme::kSecondary);
  panel._zoomOutButton = AddStepButton(pill, "ZoomOut", "dash-lg");
  // The target keeps the same bottom, so the slide is purely horizontal.
  panel._tweener = pill.Add<UIRectTransformTweenPosition>(pill.Transform(), Vec2(-Theme::kMargin, bottom),
                                                          UITweenOptions{.Time = Theme::kPageTime});
  return panel;
}

}  // namespace Kavento::Faceton
