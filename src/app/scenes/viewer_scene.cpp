#include "app/scenes/scenes.h"
#include "coloring_ui/menu/viewer_interface.h"
#include "engine/core/container.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {

void BuildViewerScene(Container& container) {
  ViewerInstaller(container);
  ImageListInstaller(container);
  BuildViewerInterface(container);
}

}  // namespace Kavento::Faceton
