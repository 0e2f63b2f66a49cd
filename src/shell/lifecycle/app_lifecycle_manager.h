#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// Relays scene loads and the quit as events, and reacts to the player's absences: a short one only covers the
/// picture meanwhile, a long one starts a new session. One lives for the whole process.
class AppLifecycleManager : public Component, public IInitializable {
 public:
  static inline bool IsApplicationQuit = false;

  void Initialize() override;

  Event<> OnSceneLoadedSignal;
  Event<> OnSceneUnloadedSignal;
  Event<> OnApplicationQuitSignal;

 protected:
  void OnApplicationQuit() override;
};

}  // namespace Kavento::Faceton
