/*
 * Starts a Java watchdog that reports when the app stops responding, with the active scene's name.
 * Activate records the switch and, if on, creates the callback, registers it as listener and
 * starts the watchdog. The name is copied on each scene load under a mutex that the report also
 * takes.
 */
#include "shell/debug/anr_catcher.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/core/injected.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "platform/firebase.h"
#include "platform/java_bridge.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr std::int32_t kTimeoutMilliseconds = 5000;

/// Hears the watchdog, on its thread, and so keeps a copy of the scene's name. The watchdog's listener owns it.
class AndroidPluginCallback : public Object {
 public:
  AndroidPluginCallback() {
    Inject<SceneManager>().OnSceneLoaded.Subscribe(this, &AndroidPluginCallback::CopySceneName);
    // The event tells only of later loads, so the scene already active is copied here.
    CopySceneName();
  }

  void onAppNotResponding() {
    const std::lock_guard lock(_mutex);
    const std::string message = "ANR Catched: " + _sceneName;
    _crashlytics.LogException(message);
    Log::Write(Log::Level::Exception, message);
  }

 private:
  void CopySceneName() {
    const std::lock_guard lock(_mutex);
    _sceneName = Inject<SceneManager>().ActiveName();
  }

  // Looked up during construction, so the watchdog's thread does not have to ask the container.
  Crashlytics& _crashlytics = Inject<Crashlytics>();
  std::mutex _mutex;
  std::string _sceneName;
};

void StartWatchdog() {
  JavaBridge& java = Inject<JavaBridge>();
  const auto callback = std::make_shared<AndroidPluginCallback>();
  const JavaObject anrPlugin = java.New(JavaClasses::kAnrWatchDog, {kTimeoutMilliseconds});
  // The lambda's shared pointer keeps the callback alive after this function returns. The listener
  // is set before the start, so no report can precede it.
  java.Call(anrPlugin, "setANRListener",
            {JavaListener{[callback](std::string_view) { callback->onAppNotResponding(); }}});
  java.Call(anrPlugin, "start");
  Log::Info("ANR-WatchDog| StartWatch");
}

/// Each game switches the watchdog on for itself.
[[maybe_unused]] const bool kOffInEachNewGame = (Runtime::AddFreshStart([] { AnrCatcher::IsEnable = false; }), true);

}  // namespace

void AnrCatcher::Activate(bool isEnable) {
  Log::Info(fmt::format("ANR-WatchDog| IS_ENABLE {0}", isEnable));
  IsEnable = isEnable;
  if (!isEnable) return;
  try {
    StartWatchdog();
  } catch (const JavaError& error) {
    DebugManager::LogException(error);
  }
}

}  // namespace Kavento::Faceton
