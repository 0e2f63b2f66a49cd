#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace Kavento {
struct HttpResponse;
}

namespace Kavento::Faceton {

/// Makes the GET requests of the content sync and of the downloads. Each routine calls back once, unless it is
/// stopped, which drops its request. A time-out counts seconds of game time.
class NetworkManager {
 public:
  /// The callback gets the response, good for the length of the call, or null after any failure.
  static Routine GetRequestCoroutine(std::string url, Action<const HttpResponse*> callback, int timeout,
                                     bool waitFrameBeforeDispose = false, bool setNetworkError = false);

  /// The callback gets the body, or nothing after a failure or when the answer is a text, such as a portal's page.
  static Routine GetFileRequestCoroutine(std::string url, Action<std::optional<Bytes>> callback, int timeout);

  /// Set by a failed request that asked for it; the content sync clears it.
  static inline bool IsHaveNetworkError = false;
};

}  // namespace Kavento::Faceton
