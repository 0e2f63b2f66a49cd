/*
 * Builds the canvas once and hangs the colouring interface on it. BuildScreen stacks a flexible
 * screen node over the ads banner inside the safe area, and the panels built with that screen stay
 * clear of the banner. Those that other code needs are bound in the container as they are built;
 * the hints and the debug panel are built but not bound.
 */
#include "coloring_ui/menu/viewer_interface.h"

#include "ads/banner/ui_ads_banner.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/boosters/ui_buster_add_menu.h"
#include "coloring_ui/hints/back_preview.h"
#include "coloring_ui/hints/viewer_toasts.h"
#include "coloring_ui/menu/ui_viewer_debug_panel.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "coloring_ui/tutorial/ui_tutorial_menu.h"
#include "coloring_ui/zoom/ui_zooming_panel.h"
#include "engine/core/container.h"
#include "engine/ui/builder.h"
#include "shell/debug/debug_mode_manager.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSortingOrder = 10;

/// Returns the part of the window above the ad space, whose height changes with the window's width.
GameObject& BuildScreen() {
  const Node window = AddNode(NewCanvas("Viewer", kSortingOrder).Mirrored(), "Window").Add<WindowSpan>();
  const Node column = AddColumn(AddSafeArea(window), "Column");
  const Node screen = AddNode(column, "Screen").Flex();
  // Shares the column with the screen node: the screen flexes, so it gives up whatever height the
  // banner takes.
  BuildAdsBanner(column, {.Background = Theme::kCard});
  return screen.Owner();
}

}  // namespace

void BuildViewerInterface(Container& container) {
  GameObject& screen = BuildScreen();
  container.BindInstance(BackPreview::Build(screen));
  UIViewerMenu& menu = UIViewerMenu::Build(screen);
  container.BindInstance(menu);
  // The menu has already built this panel; it is bound on its own so that it can be resolved
  // without going through the menu.
  container.BindInstance(menu.SymbolsPanel());
  container.BindInstance(UIZoomingPanel::Build(screen));
  container.BindInstance(UIBusterAddMenu::Build());
  UIPaletteHint::Build(screen);
  UILongTapViewerHint::Build(screen);
  if (DebugModeManager::isDebugBuild()) UIViewerDebugPanel::Build(screen);
  if (TutorialManager::Activate()) container.BindInstance(UITutorialMenu::Build());
}

}  // namespace Kavento::Faceton
