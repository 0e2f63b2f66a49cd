/*
 * Prepares a support mail with a subject and the session id and hands it to InternetManager as a
 * mailto address. It also names the kind of connection and keeps the player's id, cached in memory
 * over the settings store.
 */
#include "shell/network/zendesk_manager.h"

#include "engine/core/application.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/net/reachability.h"
#include "engine/net/url.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/network/internet_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// Read once in each game.
std::string userId;

// Clears the cached copy and not the stored one, so the next GetUserId() reads the store again.
[[maybe_unused]] const bool kReadAgainByEachGame = (Runtime::AddFreshStart([] { userId.clear(); }), true);

}  // namespace

std::string ZendeskManager::HelperConnection() {
  const NetworkReachability status = Inject<Reachability>().Status();
  if (status == NetworkReachability::NotReachable) return "Not Reachable";
  // Whatever is reachable but not a local network counts as "Mobile".
  return status == NetworkReachability::ReachableViaLocalAreaNetwork ? "WiFi" : "Mobile";
}

std::string ZendeskManager::GetUserId() {
  if (!userId.empty()) return userId;
  userId = UserPrefsManager::GetString(GameEnums::UserPrefsKeys::user_id);
  // Nothing stored means a first use: the new id is saved at once, so that later games read the
  // same one.
  if (userId.empty()) {
    userId = NewGuid();
    UserPrefsManager::SetString(GameEnums::UserPrefsKeys::user_id, userId, true);
  }
  Log::Info("UserID: " + userId);
  return userId;
}

void ZendeskManager::Initialize() {
  // A second manager leaves the first in place and is not kept across scenes.
  if (Instance) return;
  Instance = this;
  Owner().KeepAcrossScenes();
}

void ZendeskManager::SendEmail() const {
  // The address is a remote value: escaped, it cannot add recipients or fields. Without one, the player fills it in.
  const std::string address =
      ReplaceAll(EscapeUrl(_gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::mail_support)), "%40", "@");
  const std::string subject = std::string(Application::kProductName) + " Support Request";
  // The line breaks leave the player room to write above the session id.
  const std::string body = "\n\n\n\n\nSession ID: " + AnalyticsManager::SessionID;
  // Escaping keeps spaces, line breaks and "&" inside their field. With no address this starts
  // "mailto:?subject=", which is not empty, so OpenURL() still passes it on.
  InternetManager::OpenURL("mailto:" + address + "?subject=" + EscapeUrl(subject) + "&body=" + EscapeUrl(body));
}

}  // namespace Kavento::Faceton
