#include "shell/network/internet_manager.h"

#include "engine/net/reachability.h"
#include "platform/app_links.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/localization/localization_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr double kPollSeconds = 5;

/// What a player could use by hand: the recipient of a mail, which is all of it that they would type, or the address.
std::string ShownAddress(std::string_view url) {
  constexpr std::string_view kMail = "mailto:";
  if (!url.starts_with(kMail)) return std::string(url);
  url.remove_prefix(kMail.size());
  return std::string(url.substr(0, url.find('?')));
}

}  // namespace

bool InternetManager::CheckInternetConnection() {
  if (Inject<Reachability>().IsReachable()) return true;
  if (_instance) _instance->CheckInternetStatus();
  return false;
}

bool InternetManager::CheckWiFiConnection() {
  return Inject<Reachability>().Status() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

void InternetManager::OpenURL(const std::string& url) {
  if (!url.empty()) return Inject<AppLinks>().OpenUrl(url);
  // A link that was given no address opens nothing, which the player is told as of an address that nothing opens.
  if (_instance) _instance->OnLinkRefused(url);
}

void InternetManager::OpenAppLink(const std::string& url) {
  if (_instance) _instance->_appLinks.insert(url);
  OpenURL(url);
}

void InternetManager::Initialize() {
  _instance = this;
  Inject<AppLinks>().OnRefused.Subscribe(this, &InternetManager::OnLinkRefused);
  CheckInternetConnection();
}

void InternetManager::OnLinkRefused(const std::string& url) {
  const NativePopupManager* const popups = Injected<NativePopupManager>();
  if (_appLinks.contains(url) || !popups) return;
  const std::string shown = ShownAddress(url);
  const std::string text = LocalizationManager::GetValue("error_message_cantopen");
  popups->ShowPopup(LocalizationManager::GetValue(LocalizationKey::error_message_title),
                    shown.empty() ? text : text + "\n" + shown, false);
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
