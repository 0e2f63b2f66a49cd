#include "engine/core/container.h"
#include "shell/feedback/vibro_manager.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {

void ViewerInstaller(Container& container) { container.Bind<VibroManager>(); }

}  // namespace Kavento::Faceton
