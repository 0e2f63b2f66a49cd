#include "library_ui/library/ui_bonus_category_tab_page_with_pool.h"

#include "platform/service_settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/screen/display_info.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/network/internet_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPhoneEndMargin = 300;
/// The seconds within which the social network's own app takes over, if it is installed.
constexpr double kAppStartTime = 1;

}  // namespace

void UIBonusScrollViewWithPool::SetItems(const std::string& listType, const ImageMap& items) {
  ScrollViewWithPool::SetItems(listType, items);
  MoreItem->Owner().SetActive(ItemCount() > 0);
  PlaceInCell(*MoreItem, ItemCount());
}

void UIBonusCategoryTabPageWithPool::InitializeDict(const std::string& listType, const ImageMap& items) {
  _morePanel->SetActive(items.empty());
  UICategoryTabPageWithPool::InitializeDict(listType, items);
}

float UIBonusCategoryTabPageWithPool::EndMargin() const { return DisplayInfo::IsTablet() ? 0 : kPhoneEndMargin; }

void UIBonusCategoryTabPageWithPool::FindMoreClick(const std::string& source) {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (!_opening) _opening = StartRoutine(CoOpenMakersPage());
  AnalyticsManager::LogGetMoreTapped(source);
}

Routine UIBonusCategoryTabPageWithPool::CoOpenMakersPage() {
  _leftApp = false;
  const std::string& pageId = Inject<ServiceSettings>().FacebookPageId;
  if (!pageId.empty()) InternetManager::OpenURL("fb://page/" + pageId);
  co_await Seconds(kAppStartTime);
  if (!_leftApp)
    InternetManager::OpenURL(Inject<GameConfig>().GetRemoteConfigValue(GameEnums::RemoteConfigs::find_more_link));
}

}  // namespace Kavento::Faceton
