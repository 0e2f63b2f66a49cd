#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace Kavento {

struct SavedGameMetadata {
  std::string FileName;
  int64_t PlayedTicks = 0;  ///< The total time played, kept exactly.
  std::string Description;
};

/// The player's named records in the cloud. Requests are carried out in the order they were made; each is answered
/// once, on the main thread, with nothing or false when it failed. Bound in the process container.
class SavedGames {
 public:
  virtual ~SavedGames() = default;

  /// Makes this the platform whose player `IsAuthenticated` speaks of.
  virtual void Activate() = 0;
  virtual void EnableDebugLog() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void SignInSilently(Action<bool> callback) = 0;
  virtual void SignInManually(Action<bool> callback) = 0;

  virtual void FetchAll(Action<std::optional<std::vector<SavedGameMetadata>>> callback) = 0;

  /// Of copies in conflict the one played longest wins. A name that does not exist opens as an empty record.
  virtual void Open(const std::string& fileName, Action<std::optional<SavedGameMetadata>> callback) = 0;
  /// Replaces an opened record's content, played time and description.
  virtual void Commit(const SavedGameMetadata& record, Bytes content, Action<bool> callback) = 0;
  virtual void Read(const SavedGameMetadata& record, Action<std::optional<Bytes>> callback) = 0;
  virtual void Delete(const SavedGameMetadata& record) = 0;
};

}  // namespace Kavento
