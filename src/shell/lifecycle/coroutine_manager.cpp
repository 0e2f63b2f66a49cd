/*
 * Connects the static entry point with the living manager; until Initialize has run, a start
 * returns an empty handle and the routine does not run.
 */
#include "shell/lifecycle/coroutine_manager.h"

#include "shell/lifecycle/app_lifecycle_manager.h"

namespace Kavento::Faceton {

RoutineHandle CoroutineManager::StartCoroutineStatic(Routine routine) {
  return _instance ? _instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void CoroutineManager::Initialize() {
  _instance = this;
  _appLifecycleManager->OnSceneUnloadedSignal.Subscribe(this, &CoroutineManager::OnSceneUnloaded);
}

}  // namespace Kavento::Faceton
