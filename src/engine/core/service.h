#pragma once

#include "engine/core/injected.h"
#include "engine/core/routine.h"

namespace Kavento {

/// A shared object outside the scene tree, usually owned by a container. When that container ends, so do the
/// service's handles, subscriptions, tweens and callbacks, but its routines keep it alive and run to their end.
class Service : public Object, public std::enable_shared_from_this<Service> {
 public:
  /// Runs the routine's first step before returning. It outlives the scene; use a scene's host if it must not.
  RoutineHandle StartRoutine(Routine routine) { return _routines.Start(std::move(routine)); }
  void StopAllRoutines() { _routines.StopAll(); }

 private:
  friend class Container;

  RoutineHost _routines;
};

/// The hooks that a container runs on what it binds: when it starts, in every frame, and when it ends.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Kavento
