#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace Kavento {

/// A notification that waits for its time. The times are UTC.
struct PlannedNotification {
  int Id = 0;
  std::string Title;
  std::string Message;
  std::string Link;
  DateTime Due;
  int64_t RepeatSeconds = 0;
  std::optional<DateTime> RepeatUntil;

  RECORD(PlannedNotification, (), Id, Title, Message, Link, Due, RepeatSeconds, RepeatUntil)
};

/// Keeps the planned notifications in a file, and shows those that fall due while the game runs, minimised or not, on
/// the desktop. Bound in the process container.
class NotificationCenter : public Service, public IDisposable {
 public:
  static constexpr size_t kMostPlanned = 500;

  /// What fell due while the game was not running is passed over.
  explicit NotificationCenter(Path file);

  /// Replaces the one of the same id.
  void Plan(PlannedNotification notification);
  void Cancel(int id);
  void CancelAll();
  const std::vector<PlannedNotification>& Planned() const { return _planned; }

  void Dispose() override { SaveChanges(); }

 private:
  void Poll();
  /// Removes what is due, or moves it on to its next turn.
  std::vector<PlannedNotification> TakeDue();
  void SaveChanges();

  Path _file;
  std::vector<PlannedNotification> _planned;
  size_t _changes = 0;
  size_t _changesAtLastPoll = 0;
  size_t _changesAtLastSave = 0;
};

}  // namespace Kavento
