#include "shell/network/internet_manager.h"

#include "engine/net/reachability.h"
#include "platform/app_links.h"
#include "shell/lifecycle/coroutine_manager.h"

namespace Kavento::Faceton {

constexpr double kPollSeconds = 5;

bool InternetManager::CheckInternetConnection() {
  if (Inject<Reachability>().IsReachable()) return true;
  if (_instance) _instance->CheckInternetStatus();
  return false;
}

bool InternetManager::CheckWiFiConnection() {
  return Inject<Reachability>().Status() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

void InternetManager::OpenURL(const std::string& url) {
  if (!url.empty()) Inject<AppLinks>().OpenUrl(url);
}

void InternetManager::Initialize() {
  _instance = this;
  CheckInternetConnection();
}

void InternetManager::CheckInternetStatus() {
  if (!_checkInternetStatusCoroutine)
    _checkInternetStatusCoroutine = _coroutineManager->StartRoutine(CoCheckInternetStatus());
}

void InternetManager::OnApplicationPause(bool paused) {
  if (!paused && _instance) CheckInternetConnection();
}

Routine InternetManager::CoCheckInternetStatus() {
  while (!Inject<Reachability>().IsReachable()) co_await Seconds(kPollSeconds);
  OnInternetConnectedSignal.Raise();
}

}  // namespace Kavento::Faceton
