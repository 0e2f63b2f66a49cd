#include "engagement/events/game_events_manager.h"
#include "engine/core/container.h"
#include "services/cloud/cloud_handler.h"
#include "shell/installers/installers.h"
#include "shell/startup/initialize_manager.h"

namespace Kavento::Faceton {

void InitializeInstaller(Container& container) {
  container.Bind<InitializeManager>();
  container.Bind<GameEventsManager>().Surviving();
}

void ImageListInstaller(Container&) {}

void MainMenuInstaller(Container& container) { container.Bind<CloudHandler>().Surviving(); }

}  // namespace Kavento::Faceton
