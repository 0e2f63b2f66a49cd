/*
 * Fills the container of the viewer scene with its installers, then builds the interface and the
 * menus on top of it.
 */
#include "app/scenes/scenes.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "coloring_ui/menu/viewer_interface.h"
#include "coloring_ui/music/ui_music_menu.h"
#include "engagement/engagement_popups.h"
#include "engine/core/container.h"
#include "engine/ui/selectable.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {

void BuildViewerScene(Container& container) {
  ViewerInstaller(container);
  ImageListInstaller(container);
  BuildViewerInterface(container);
  // Injects the viewer menu to reach its music button, so it has to follow the steps above that
  // set the viewer up.
  container.BindInstance(UIMusicMenu::Build(Inject<UIViewerMenu>().MusicButton().Owner()));
  BuildViewerEngagementPopups();
  container.BindInstance(UIWinMenu::Build());
}

}  // namespace Kavento::Faceton
