#include "app/scenes/scenes.h"
#include "engagement/engagement_popups.h"
#include "engine/core/container.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {

void BuildProjectListScene(Container& container) {
  MainMenuInstaller(container);
  ImageListInstaller(container);
  container.BindInstance(BuildMainMenu());
  BuildMenuEngagementPopups();
}

}  // namespace Kavento::Faceton
