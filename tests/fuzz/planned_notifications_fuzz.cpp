/*
 * Writes the input as the file of a NotificationCenter, plans one more notification, and checks
 * that a second center on the same file logs no error and holds the same plans. Both centers run
 * under one fixed clock, so no time passes between the two launches.
 */
#include "engine/core/clock.h"
#include "engine/scene/runtime.h"
#include "engine/storage/json_record.h"
#include "fuzz/fuzz_files.h"
#include "platform/desktop/phone/notification_center.h"

using namespace Kavento;

namespace {

FuzzFolder folder;
VirtualClock fixedClock(DateTime(2026, 6, 18, 10, 0, 0, DateTimeKind::Utc));
std::optional<Runtime> runtime;
std::optional<LoggedErrors> errors;

std::string TextOf(const std::vector<PlannedNotification>& planned) { return ToJson(planned).Text(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime.emplace(&fixedClock);
  errors.emplace();
  return 0;
}

/// Whatever the game kept of a file, with one more planned, reads back as it was saved at the next launch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Path file = folder.Empty() / "notifications.json";
  Files::Write(file, std::string_view(reinterpret_cast<const char*>(data), size));
  std::string saved;
  {
    NotificationCenter center(file);
    center.Plan({.Id = 7, .Title = "Come back", .Due = fixedClock.UtcNow().AddHours(1), .RepeatSeconds = 86400});
    saved = TextOf(center.Planned());
    center.Dispose();
  }
  // Complaints about the damaged input are expected and dropped here, so the next Take holds just
  // those of the second launch.
  errors->Take();
  const NotificationCenter nextLaunch(file);
  if (const auto lines = errors->Take(); !lines.empty()) Fail("The saved notifications do not read back:", lines);
  // The plans are compared as JSON text, which also serves as the report when they differ.
  if (const std::string reread = TextOf(nextLaunch.Planned()); reread != saved)
    Fail("The next launch plans otherwise:", {saved, reread});
  return 0;
}
