#pragma once

#include <mutex>

#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Kavento {

/// A log of one JSON object a line, shared by the services that write it, from any thread. When it is full it becomes
/// its own backup and starts afresh, so it never takes more than twice its limit.
class Journal {
 public:
  static constexpr uint64_t kDefaultLimit = 2 << 20;

  explicit Journal(Path file, uint64_t limit = kDefaultLimit) : _file(std::move(file)), _limit(limit) {}

  /// Adds the time to the entry. A failure is logged, once.
  void Add(Json entry);
  void Erase();

 private:
  Path _file;
  uint64_t _limit;
  std::mutex _mutex;
  bool _hasFailed = false;
};

}  // namespace Kavento
