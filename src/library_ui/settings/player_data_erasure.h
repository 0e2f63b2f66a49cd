#pragma once

#include "engine/core/routine.h"
#include "engine/storage/folders.h"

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
/// Lives from the first file deleted to the last, so that a start after a kill finishes the erasure.
Path ErasureMarkOf(const Folders& folders);
/// Completes an erasure that the end of the process cut short; otherwise does nothing. It runs before anything reads
/// the player's files.
void FinishInterruptedErasure();

}  // namespace Kavento::Faceton
