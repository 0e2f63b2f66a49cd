/*
 * Runs the installer of the first scene and then creates its one object here, the debug memory
 * tool.
 */
#include "app/scenes/scenes.h"
#include "engine/core/container.h"
#include "engine/scene/game_object.h"
#include "shell/debug/debug_memory_tool.h"
#include "shell/installers/installers.h"

namespace Kavento::Faceton {

void BuildInitializeScene(Container& container) {
  InitializeInstaller(container);
  GameObject::Create("DebugMemoryTool").AddComponent<DebugMemoryTool>();
}

}  // namespace Kavento::Faceton
