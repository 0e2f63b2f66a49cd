#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// Hosts routines for static code, and can stop them by name. It creates itself at its first use and, unlike the
/// injected CoroutineManager, runs on through scene loads.
class StaticCoroutineManager : public Component {
 public:
  static RoutineHandle StartCoroutineStatic(Routine routine, std::string name = {});
  static void StopCoroutineStatic(const std::string& name);

 private:
  static inline Handle<StaticCoroutineManager> _instance;

  std::multimap<std::string, RoutineHandle> _started;
};

}  // namespace Kavento::Faceton
