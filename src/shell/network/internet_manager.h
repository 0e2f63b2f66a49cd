#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class GlobalCoroutineManager;

/// Says whether there is a network, and watches for its return while there is none. One lives for the whole process.
class InternetManager : public Component, public IInitializable {
 public:
  static bool CheckInternetConnection();
  static bool CheckWiFiConnection();
  /// Opens an address in the browser, the store or the mail client. The player is told of one that nothing opens, and
  /// of an empty one.
  static void OpenURL(const std::string& url);
  /// Tries an app's own link, of which the player is not told if nothing opens it: the caller has another way.
  static void OpenAppLink(const std::string& url);

  void Initialize() override;
  /// Starts to watch for the network, unless it does already.
  void CheckInternetStatus();

  /// The network is back, after a check had found none.
  Event<> OnInternetConnectedSignal;

 private:
  void OnApplicationPause(bool paused) override;
  Routine CoCheckInternetStatus();
  void OnLinkRefused(const std::string& url);

  static inline Handle<InternetManager> _instance;

  Injected<GlobalCoroutineManager> _coroutineManager;
  RoutineHandle _checkInternetStatusCoroutine;
  std::set<std::string> _appLinks;
};

}  // namespace Kavento::Faceton
