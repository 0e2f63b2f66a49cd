#include "library_ui/promos/makers_page_link.h"

#include "engine/core/injected.h"
#include "platform/service_settings.h"
#include "shell/network/internet_manager.h"

namespace Kavento::Faceton {
namespace {

/// The seconds within which the app comes to the front, if it is installed.
constexpr double kAppStartTime = 1;

}  // namespace

void MakersPageLink::Open(std::string address) {
  if (!_opening) _opening = StartRoutine(CoOpen(std::move(address)));
}

Routine MakersPageLink::CoOpen(std::string address) {
  _leftApp = false;
  const std::string& pageId = Inject<ServiceSettings>().FacebookPageId;
  if (!pageId.empty()) InternetManager::OpenAppLink("fb://page/" + pageId);
  co_await Seconds(kAppStartTime);
  if (!_leftApp) InternetManager::OpenURL(address);
}

}  // namespace Kavento::Faceton
