#include "platform/desktop/phone/notification_center.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/storage/format_error.h"
#include "engine/storage/json_record.h"
#include "platform/desktop/local_settings.h"
#include "platform/desktop/phone/desktop_session.h"

namespace Kavento {
namespace {

std::optional<DateTime> NextTurnAfter(const PlannedNotification& notification, DateTime now) {
  if (notification.RepeatSeconds <= 0) return std::nullopt;
  const auto interval = static_cast<double>(notification.RepeatSeconds);
  const double turns = std::floor((now - notification.Due).TotalSeconds() / interval) + 1;
  const DateTime next = notification.Due.AddSeconds(turns * interval);
  return next <= notification.RepeatUntil.value_or(next) ? std::optional(next) : std::nullopt;
}

}  // namespace

NotificationCenter::NotificationCenter(Path file) : _file(std::move(file)) {
  Log::Catching([this] {
    try {
      if (!Files::Found(_file)) return;
      // What does not read, a notification or one of its members, is left out and the rest kept; a second, strict
      // reading then says why the file is damaged. A file that does not open is held as it is, and this game's plans
      // are not written.
      const Json document = ParseJsonDocument(Files::ReadTextOrHold(_file), JsonMode::Strict);
      auto planned = FromJson<decltype(_planned)>(document, JsonMode::Lenient);
      if (!planned) throw FormatError("it holds no list of notifications");
      _planned = std::move(*planned);
      FromJson<decltype(_planned)>(document, JsonMode::Strict);
    } catch (const FormatError& error) {
      Log::Error(fmt::format("The planned notifications in {} are damaged: {}", _file.string(), error.what()));
    }
  });
  TakeDue();
  Runtime::Current().On(FramePhase::Input).Subscribe(this, &NotificationCenter::Poll);
}

void NotificationCenter::Plan(PlannedNotification notification) {
  Cancel(notification.Id);
  if (_planned.size() >= kMostPlanned) return;
  _planned.push_back(std::move(notification));
  ++_changes;
}

void NotificationCenter::Cancel(int id) {
  _changes += std::erase_if(_planned, [id](const auto& notification) { return notification.Id == id; });
}

void NotificationCenter::CancelAll() {
  _changes += _planned.size();
  _planned.clear();
}

void NotificationCenter::Poll() {
  for (const PlannedNotification& notification : TakeDue()) {
    if (!Inject<LocalSettings>().Notifications) break;
    Inject<DesktopSession>().Launch({"notify-send", "--app-name", std::string(Application::kProductName), "--",
                                     notification.Title, notification.Message});
  }
  // The game plans one notification a frame, and every write waits for the disk.
  if (std::exchange(_changesAtLastPoll, _changes) == _changes) SaveChanges();
}

std::vector<PlannedNotification> NotificationCenter::TakeDue() {
  const DateTime now = DateTime::UtcNow();
  std::vector<PlannedNotification> due;
  std::ranges::copy_if(_planned, std::back_inserter(due), [now](const auto& planned) { return planned.Due <= now; });
  for (PlannedNotification notification : due) {
    Cancel(notification.Id);
    if (const std::optional<DateTime> next = NextTurnAfter(notification, now)) {
      notification.Due = *next;
      Plan(std::move(notification));
    }
  }
  return due;
}

void NotificationCenter::SaveChanges() {
  // A file that could not be read would refuse every write, which it was told of already.
  if (std::exchange(_changesAtLastSave, _changes) == _changes || Files::IsHeld(_file)) return;
  Log::Catching([this] { Files::Write(_file, ToJson(_planned).IndentedText()); });
}

}  // namespace Kavento
