/*
 * Keeps the shared list of content servers, whose order remembers which server worked last. The
 * list starts from the service settings or, failing those, the game's default server. A request
 * walks it by trying the head and moving a failed server to the end, which spares later requests
 * the same detour.
 */
#include "state/sync/content_servers.h"

#include "engine/core/string_utils.h"
#include "engine/storage/key_value_store.h"
#include "platform/service_settings.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/network/internet_manager.h"
#include "state/models/servers_model.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kConfiguredServersKey = "configured_content_servers";

std::vector<std::string> Configured() {
  const ServiceSettings* settings = Injected<ServiceSettings>();
  if (settings && !settings->ContentServers.empty()) return settings->ContentServers;
  const std::string& defaultServer = Inject<GameConfig>().DefaultServer;
  return defaultServer.empty() ? std::vector<std::string>() : std::vector{defaultServer};
}

std::vector<std::string>& LiveList() { return Inject<RuntimeGameConfig>().Servers()->Servers; }

bool IsWebAddress(const std::string& server) {
  const std::string address = ToLowerAscii(server);
  if (address.starts_with("http://") || address.starts_with("https://")) return true;
  DebugManager::LogErrorFormat("Refused the content server {:?}: it is neither http nor https", server);
  return false;
}

bool IsOnCdn(const std::string& server) {
  const std::string& marker = Inject<GameConfig>().CdnMarker;
  // An empty marker is ruled out first: find() reports an empty string at position 0, so every
  // server would match.
  return !marker.empty() && server.find(marker) != std::string::npos;
}

}  // namespace

// Looks at the configuration, not at the live list, which may still be empty here and is filled by
// the first ServerPasses.
bool ContentServers::AreReachable() { return !Configured().empty() && InternetManager::CheckInternetConnection(); }

void ContentServers::AdoptConfigured() {
  const auto servers = std::make_shared<ServersModel>();
  servers->Servers = Configured();
  if (servers->Servers.empty()) return;

  auto& store = Inject<KeyValueStore>();
  const std::string configured = Join(servers->Servers, " ");
  // With the same configuration as last time, a filled list is left alone, and so is the order
  // that failures gave it.
  if (!LiveList().empty() && store.GetString(kConfiguredServersKey) == configured) return;
  Inject<RuntimeGameConfig>().SetServers(servers);
  store.SetString(kConfiguredServersKey, configured);
  store.Save();
}

ServerPasses::ServerPasses() {
  if (LiveList().empty()) ContentServers::AdoptConfigured();
}

// With A, B, C, the first call gives A. The second rotates to B, C, A and gives B, the third gives
// C, and the fourth restores A, B, C and ends, as three passes are used. A caller that stops after
// a success leaves the good server at the head.
std::optional<std::string> ServerPasses::Next() {
  std::vector<std::string>& servers = LiveList();
  while (!servers.empty()) {
    // Another request that failed on the same server may have moved it already.
    if (std::exchange(_tried, std::nullopt) == servers.front()) std::ranges::rotate(servers, servers.begin() + 1);
    if (_passes >= servers.size()) break;
    ++_passes;
    _tried = servers.front();
    // A refused address has used up its pass, and the next turn of the loop moves it to the end
    // like a failed one.
    if (IsWebAddress(*_tried) && !IsOnCdn(*_tried)) return *_tried + Inject<GameConfig>().ServerDefaultApi;
  }
  return std::nullopt;
}

}  // namespace Kavento::Faceton
