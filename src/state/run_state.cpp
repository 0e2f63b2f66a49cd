#include "state/run_state.h"

#include "engine/core/injected.h"
#include "engine/storage/key_value_store.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using Key = GameEnums::UserPrefsKeys;
using UserPrefsManager::GetBoolean;
using UserPrefsManager::SetBoolean;

constexpr std::string_view kLastOpenKey = "last_open__date_time";
constexpr std::string_view kLastImagesLoadingKey = "last_images_loading_date";

DateTime GetDate(std::string_view key) {
  return DateTime::Parse(Inject<KeyValueStore>().GetString(key)).value_or(DateTime());
}

void SetDate(std::string_view key, DateTime time) {
  auto& store = Inject<KeyValueStore>();
  store.SetString(key, time.ToString());
  store.Save();
}

}  // namespace

bool RunState::GdprAccepted() { return GetBoolean(Key::gdpr); }
void RunState::SetGdprAccepted(bool value) { SetBoolean(Key::gdpr, value, true); }

bool RunState::AreasAvailable() { return GetBoolean(Key::areas_available); }
void RunState::SetAreasAvailable(bool value) { SetBoolean(Key::areas_available, value, true); }

bool RunState::AreasInterAvailable() { return GetBoolean(Key::areas_inter_available); }
void RunState::SetAreasInterAvailable(bool value) { SetBoolean(Key::areas_inter_available, value, true); }

bool RunState::IsShowSuperEasy() { return GetBoolean(Key::is_show_super_easy); }
void RunState::SetIsShowSuperEasy(bool value) { SetBoolean(Key::is_show_super_easy, value, true); }

bool RunState::IsIgnorePlayAdsWindow() { return GetBoolean(Key::is_ignore_play_ads_window); }
void RunState::SetIsIgnorePlayAdsWindow(bool value) { SetBoolean(Key::is_ignore_play_ads_window, value, true); }

bool RunState::IsNewUserVersion() { return GetBoolean(Key::first_new_version); }
void RunState::SetIsNewUserVersion(bool value) { SetBoolean(Key::first_new_version, value, true); }

DateTime RunState::LastOpenDateTime() { return GetDate(kLastOpenKey); }
void RunState::SetLastOpenDateTime(DateTime time) { SetDate(kLastOpenKey, time); }

DateTime RunState::LastImagesLoadingDate() { return GetDate(kLastImagesLoadingKey); }
void RunState::SetLastImagesLoadingDate(DateTime time) { SetDate(kLastImagesLoadingKey, time); }

}  // namespace Kavento::Faceton
