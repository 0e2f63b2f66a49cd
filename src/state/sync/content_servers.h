#pragma once

#include <optional>
#include <string>

namespace Kavento::Faceton {

/// The live list of content servers, which the sync and the downloads share.
namespace ContentServers {

/// Whether there is a network and the game was given a server. Without one, it makes no request at all.
bool AreReachable();
/// Starts the list anew from the configured servers when it is empty, or when those have changed since the last run.
void AdoptConfigured();

}  // namespace ContentServers

/// One request's way through the servers. Each pass takes the head of the list, and a server that fails goes to its
/// end.
///
///   for (ServerPasses passes; const auto api = passes.Next();) { ...break when the request succeeded... }
class ServerPasses {
 public:
  ServerPasses();

  /// The address to append a document's path or a file's name to; nothing once every server has had its turn.
  /// Asking again says that the last one failed.
  std::optional<std::string> Next();

 private:
  size_t _passes = 0;
  std::optional<std::string> _tried;
};

}  // namespace Kavento::Faceton
