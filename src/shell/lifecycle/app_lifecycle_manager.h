#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class GameConfig;
class SceneLoader;
class UISplashScreen;

/// Relays scene loads and the quit as events, and reacts to the player's absences: a short one only covers the
/// picture meanwhile, a long one starts a new session. One lives for the whole process.
class AppLifecycleManager : public Component, public IInitializable {
 public:
  static inline bool IsApplicationQuit = false;

  void Initialize() override;

  /// The platform's answer to the request for the tracking permission: "true" when it was given.
  void RequestIdfaPermissionCallback(std::string_view value);

  Event<> OnSceneLoadedSignal;
  Event<> OnSceneUnloadedSignal;
  Event<> OnApplicationQuitSignal;
  Event<> OnRequestIdfaPermissionCallback;

 private:
  void Awake() override { _lastPauseTime = DateTime::UtcNow(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void OnLeave();
  void OnReturn() const;
  void StartNewSession() const;

  Injected<GameConfig> _gameConfig;
  Injected<SceneLoader> _sceneLoader;
  Injected<UISplashScreen> _splashScreen;
  DateTime _lastPauseTime;
};

}  // namespace Kavento::Faceton
