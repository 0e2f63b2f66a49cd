#include "app/scenes/scenes.h"
#include "engine/core/container.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {

void BuildViewerScene(Container& container) {
  ViewerInstaller(container);
  ImageListInstaller(container);
}

}  // namespace Kavento::Faceton
