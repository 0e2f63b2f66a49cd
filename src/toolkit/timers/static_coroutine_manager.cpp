/*
 * Runs routines on one persistent component and files their handles by name, where several may
 * share a name and are stopped together.
 */
#include "toolkit/timers/static_coroutine_manager.h"

#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

RoutineHandle StaticCoroutineManager::StartCoroutineStatic(Routine routine, std::string name) {
  if (!_instance) _instance = CreatePersistent<StaticCoroutineManager>();
  const RoutineHandle handle = _instance->StartRoutine(std::move(routine));
  // Drops the handles of ended routines, so the map does not grow with each start.
  std::erase_if(_instance->_started, [](const auto& entry) { return !entry.second.IsRunning(); });
  _instance->_started.emplace(std::move(name), handle);
  return handle;
}

void StaticCoroutineManager::StopCoroutineStatic(const std::string& name) {
  if (!_instance) return;
  while (const auto entry = _instance->_started.extract(name)) entry.mapped().Stop();
}

}  // namespace Kavento::Faceton
