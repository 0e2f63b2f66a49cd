/*
 * Installs the desktop platform on the test's runtime, collects the commands it would launch, and
 * reads back journals that hold one JSON value a line. The analytics helpers build on
 * ReadJournal(): one filters its entries by service, the other takes the names of those left. An
 * absent journal reads as empty.
 */
#include "support/platform_test.h"

#include "engine/core/string_utils.h"
#include "platform/desktop/desktop_platform.h"

namespace Kavento {

PlatformTest::PlatformTest() { InstallPlatform(); }

void PlatformTest::InstallPlatform() {
  InstallDesktopPlatform(Services());
  session->OnLaunch.Subscribe(&*runtime, [this](const auto& command) { launched.push_back(command); });
}

std::vector<Json> ReadJournal(std::string_view fileName) {
  const Path file = Inject<Folders>().State / fileName;
  if (!Files::Exists(file)) return {};
  std::vector<Json> entries;
  // Trimming drops the last line break, which would otherwise leave an empty line to parse.
  for (const std::string& line : Split(Trim(Files::ReadText(file)), '\n')) entries.push_back(Json::Parse(line));
  return entries;
}

std::vector<Json> ReadAnalytics(std::string_view service) {
  std::vector<Json> events = ReadJournal("analytics.jsonl");
  std::erase_if(events, [service](const Json& event) { return event["service"].AsString() != service; });
  return events;
}

std::vector<std::string> AnalyticsEventNames(std::string_view service) {
  std::vector<std::string> names;
  for (const Json& event : ReadAnalytics(service)) names.push_back(event["event"].AsString());
  return names;
}

}  // namespace Kavento
