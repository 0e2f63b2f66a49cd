/*
 * Fetches the text of one document by going through the servers until the caller's check accepts
 * an answer. The check runs inside the response callback, and its verdict decides whether the loop
 * goes on.
 */
#include "state/sync/document_request.h"

#include "engine/core/clock.h"
#include "engine/core/injected.h"
#include "engine/net/http_message.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/network/network_manager.h"
#include "state/sync/content_servers.h"

namespace Kavento::Faceton {
namespace {

// Rounds down: with a time-out of 10 and 2.7 seconds to the deadline, this gives 2. Below one
// second it gives 0, and past the deadline it can be negative.
int SecondsLeft(const DocumentRequest& request) {
  return static_cast<int>(std::min<double>(request.Timeout, request.Deadline - Time::Now()));
}

}  // namespace

Routine GetTextCoroutine(DocumentRequest request, std::function<bool(const std::string&)> accept, bool* isSent) {
  const std::string path = Inject<GameConfig>().GetGameConfigValue(request.Document) + request.Suffix;
  bool isAccepted = false;
  std::string server;
  // One that failed on its way, such as a body over its limit, has been logged as it failed, and has no text to judge.
  const auto onResponse = [&](const HttpResponse* response) {
    try {
      isAccepted = response && response->Succeeded() && accept(response->Text());
    } catch (const FormatError& error) {
      DebugManager::LogException(
          FormatError(fmt::format("The document \"{}\" is damaged: {} (sent by {})", path, error.what(), server)));
    }
  };

  bool isFirst = true;
  for (ServerPasses passes; const auto api = passes.Next(); isFirst = false) {
    server = api->substr(0, api->size() - Inject<GameConfig>().ServerDefaultApi.size());
    // The first server is exempt so that LeastTimeout can count: one second past the deadline, a
    // least time of 3 still gives it 3 seconds, and the second server is not asked.
    if (!isFirst && Time::Now() >= request.Deadline) break;
    const int timeout = std::max(SecondsLeft(request), request.LeastTimeout);
    if (timeout <= 0) break;
    if (isSent) *isSent = true;
    co_await NetworkManager::GetRequestCoroutine(*api + path, onResponse, timeout, false, true);
    // Leaving before the next Next() keeps this server at the head of the list.
    if (isAccepted) break;
  }
}

}  // namespace Kavento::Faceton
