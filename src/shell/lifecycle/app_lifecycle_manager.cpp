#include "shell/lifecycle/app_lifecycle_manager.h"

#include "engine/scene/scene_manager.h"

namespace Kavento::Faceton {

void AppLifecycleManager::Initialize() {
  auto& scenes = Inject<SceneManager>();
  scenes.OnSceneLoaded.Subscribe(this, [this] { OnSceneLoadedSignal.Raise(); });
  scenes.OnSceneUnloaded.Subscribe(this, [this] { OnSceneUnloadedSignal.Raise(); });
}

void AppLifecycleManager::OnApplicationQuit() {
  OnApplicationQuitSignal.Raise();
  IsApplicationQuit = true;
}

}  // namespace Kavento::Faceton
