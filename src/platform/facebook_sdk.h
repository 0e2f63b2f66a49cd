#pragma once

#include "engine/core/types.h"

namespace Kavento {

/// The social network's SDK, which the game only starts. Bound in the process container.
class FacebookSdk {
 public:
  virtual ~FacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// `onGameShown` hears false when a screen of the SDK covers the game, and true when it leaves.
  virtual void Init(Action<> onComplete, Action<bool> onGameShown) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace Kavento
