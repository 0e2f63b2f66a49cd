#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class AppLifecycleManager;

/// Hosts routines that outlive scenes; they stop only when the app quits. One lives for the whole process.
class GlobalCoroutineManager : public Component {
 public:
  void StopCoroutines() { StopAllRoutines(); }

 protected:
  void OnApplicationQuit() override { StopCoroutines(); }
};

/// Hosts the routines of the loaded scene; they stop at every scene unload. One lives for the whole process.
class CoroutineManager : public GlobalCoroutineManager, public IInitializable, public IDisposable {
 public:
  static RoutineHandle StartCoroutineStatic(Routine routine);
  static void StopCoroutineStatic(const RoutineHandle& routine) { routine.Stop(); }

  void Initialize() override;
  void Dispose() override { StopCoroutines(); }

 private:
  void OnSceneUnloaded() { StopCoroutines(); }

  static inline Handle<CoroutineManager> _instance;
  Injected<AppLifecycleManager> _appLifecycleManager;
};

}  // namespace Kavento::Faceton
