#include "coloring_ui/menu/viewer_interface.h"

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

namespace Kavento::Faceton {
namespace {

constexpr int kSortingOrder = 10;

}  // namespace

void BuildViewerInterface(Container& container) {
  const Node window = AddNode(NewCanvas("Viewer", kSortingOrder).Mirrored(), "Window").Add<WindowSpan>();
  GameObject& screen = AddSafeArea(window).Owner();

  container.BindInstance(BackPreview::Build(screen));
  UIViewerMenu& menu = UIViewerMenu::Build(screen);
  container.BindInstance(menu);
  container.BindInstance(menu.SymbolsPanel());
  container.BindInstance(UIZoomingPanel::Build(screen));
  container.BindInstance(UIBusterAddMenu::Build());
  UIPaletteHint::Build(screen);
  UILongTapViewerHint::Build(screen);
  if (DebugModeManager::isDebugBuild()) UIViewerDebugPanel::Build(screen);
  if (TutorialManager::Activate()) container.BindInstance(UITutorialMenu::Build());
}

}  // namespace Kavento::Faceton
