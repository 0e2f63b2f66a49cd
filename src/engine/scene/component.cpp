/*
 * Derives whether a component runs from its own flags and its object's activity, and calls
 * OnEnable or OnDisable only when that answer changes.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace Kavento {

RectTransform& Component::Transform() const { return _owner->Transform(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_dying || !_owner->ActiveInHierarchy()) return {};
  return _routines.Start(std::move(routine));
}

void Component::Destroy() { World::Current()._doomedComponents.emplace_back(this); }

void Component::Call(void (Component::*hook)()) {
  Log::Catching([&] { (this->*hook)(); });
}

void Component::RefreshRunning() {
  const bool running = _awake && _enabled && !_dying && _owner->ActiveInHierarchy();
  // The new state is stored before the hook runs, so a hook that switches the component again
  // compares against the current value, and a repeated call ends here.
  if (std::exchange(_running, running) == running) return;
  if (running && !_started) World::Current()._unstarted.emplace_back(this);
  World::Current().RequestRedraw();
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace Kavento
