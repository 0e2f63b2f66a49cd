/*
 * Appends time-stamped JSON lines to a file, and first moves the file to its backup when the new
 * line would take it over the limit.
 */
#include "platform/desktop/sdk/journal.h"

#include "engine/core/log.h"

namespace Kavento {

void Journal::Add(Json entry) {
  entry.Set("time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ"));
  const std::string line = entry.Text() + '\n';

  // Size check, move and append share the lock; otherwise two threads could both move the file,
  // the second over the first one's backup.
  const std::scoped_lock lock(_mutex);
  try {
    if (Files::Exists(_file) && Files::Size(_file) + line.size() > _limit) Files::Move(_file, Files::BackupOf(_file));
    Files::Append(_file, line);
  } catch (const FileError& error) {
    if (!std::exchange(_hasFailed, true)) Log::Error(error.what());
  }
}

void Journal::Erase() {
  const std::scoped_lock lock(_mutex);
  Log::Catching([this] { Files::Delete(_file); });
}

}  // namespace Kavento
