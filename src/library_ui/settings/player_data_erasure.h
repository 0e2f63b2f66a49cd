#pragma once

#include "engine/core/routine.h"

namespace Kavento::Faceton {

enum class ErasureResult {
  /// The cloud still has records. Nothing on the device was touched, and the game can go on.
  CloudFailed,
  /// Some file is left. It may be tried again.
  DeviceFailed,
  Erased,
};

/// Deletes all that the game knows of the player: the cloud's records while the cloud save is on, the analytics, the
/// saves, the caches, the logs and the preferences. Unless the cloud fails, this process stores nothing any more.
Routine ErasePlayerData(ErasureResult& result);

}  // namespace Kavento::Faceton
