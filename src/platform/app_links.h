#pragma once

#include <string>

#include "engine/core/event.h"

namespace Kavento {

/// Links into the game and out of it. Bound in the process container.
class AppLinks {
 public:
  virtual ~AppLinks() = default;

  /// The link with which the game was opened, or an empty text. Anyone may have written it.
  virtual std::string LaunchLink() const = 0;

  /// Hands an address to the system's browser, store or mail client. One that nothing opens is refused.
  virtual void OpenUrl(const std::string& url) = 0;

  /// A link that arrives while the game runs.
  Event<std::string> OnLinkReceived;
  /// An address that the system could not open, on a later frame: nothing takes its scheme, or its handler failed.
  Event<std::string> OnRefused;
};

}  // namespace Kavento
