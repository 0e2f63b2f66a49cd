/*
 * Reads the stored records into memory in stages, each awaited as a group before the next one
 * starts. The order carries the dependencies: the user data and the progress index are in before
 * they are reconciled with the progress files, and My Works is rebuilt from the outcome. After the
 * last stage IsInitialized is set and the callbacks that wait in _awaitingLoad run.
 */
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/log.h"
#include "engine/storage/folders.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "state/catalogue/work_history_images.h"
#include "state/models/game_events_model.h"
#include "state/models/musics_model.h"
#include "state/models/news_model.h"
#include "state/models/pages_model.h"
#include "state/models/remote_config_model.h"
#include "state/models/servers_model.h"
#include "state/routine_group.h"
#include "state/runtime_game_config.h"
#include "state/saves/save_files.h"
#include "state/sync/content_servers.h"
#include "toolkit/helpers/advanced_methods.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

template <class Record>
Routine CoLoad(SaveFiles& saves, HeldRecord<Record>& held) {
  Loaded<Record> loaded;
  co_await saves.LoadAsync(Record::kFileName, loaded);
  held.TakeLoaded(loaded.Value);
}

void ReportLostUserData() {
  DebugManager::LogError("_userData == null");
  const std::string oldFolder = UserPrefsManager::GetString(GameEnums::UserPrefsKeys::last_assets_folder);
  // Without a folder noted by an earlier save there is nothing to report beside the current one,
  // so the log line is all.
  if (oldFolder.empty()) return;
  AnalyticsManager::LogLostStreamingAssets(Inject<Folders>().Data, oldFolder, std::string(UserDataModel::kFileName));
}

}  // namespace

Routine RuntimeGameConfig::LoadGameConfigCoroutine() {
  SaveFiles& saves = *_saves;
  co_await Together(CoLoad(saves, _servers), CoLoadLocalization(), CoLoadUserData());
  co_await Together(CoLoad(saves, _versions), CoLoad(saves, _gameEvents), CoLoad(saves, _progressImages));
  co_await CheckProgressImagesSaves();
  _workHistoryImages->UpdateKeys();
  co_await Together(CoLoad(saves, _magicItems), CoLoadPages(), CoLoad(saves, _musics));
  co_await Together(CoLoadSettings(), CoLoad(saves, _news), CoLoad(saves, _remoteConfig));
  co_await Together(CoLoad(saves, _configs), CoLoad(saves, _topBanners));

  ContentServers::AdoptConfigured();
  // Goes by the completed flags of the progress index, so it has to follow the reconciliation
  // above.
  DeleteCompletedAssets();
  // Set before the callbacks run: SaveRemoteConfigs may be one of them, and with the flag still
  // false it would queue itself again instead of saving. The list is emptied first, so a callback
  // may add to it during the loop.
  IsInitialized = true;
  ApplyFrameMode();
  for (const Action<>& callback : std::exchange(_awaitingLoad, {})) AdvancedMethods::SafeInvoke(callback);
}

Routine RuntimeGameConfig::CoLoadUserData() {
  Loaded<UserDataModel> loaded;
  co_await _saves->LoadAsync(UserDataModel::kFileName, loaded);
  _userData.TakeLoaded(loaded.Value);
  // The baseline that TakeChangedUserData compares with. A save that came during the read has
  // already set it, and is not overruled.
  if (!_writtenUserData) _writtenUserData = ToNrbf(*UserData());

  if (!AchievementManager) {
    // Shares ownership of the whole user data record while pointing at its achievements, so the
    // manager works on the record itself and keeps it alive.
    const std::shared_ptr<AchievementMap> achievements(UserData(), &UserData()->Achievements);
    AchievementManager = std::make_shared<Faceton::AchievementManager>(achievements, AchievementSettings::Load());
  }
  if (loaded.Value || IsNewUser) co_return;
  if (SaveFiles::IsOnDisk(UserDataModel::kFileName)) {
    ReportLostUserData();
  } else {
    // Such as a first run that ended before its user data landed, in a version that saved the settings before it.
    Log::Info("The settings tell of an earlier run, but there is no user data: this is a first run");
    StartAsNewUser();
  }
}

Routine RuntimeGameConfig::CoLoadLocalization() {
  const SaveFile file{LocalizationModel::FileName(_gameConfig->GetLocalizationKey())};
  Loaded<LocalizationModel> shipped;
  Loaded<LocalizationModel> saved;
  co_await Together(_saves->LoadShipped(file, shipped), _saves->LoadSaved(file, saved));

  // Decided before the fallback below fills `shipped`: with neither file for this language, the
  // default texts are used, but marked for an update.
  const bool hasLanguage = shipped.Value || saved.Value;
  if (!shipped.Value) {
    co_await _saves->LoadShipped({LocalizationModel::FileName(_gameConfig->DefaultLocalizationKey)}, shipped);
  }
  _defaultLocalization.TakeLoaded(shipped.Value);

  // A copy, so that a change to the current texts, such as RemoveUnusedLanguages makes, leaves the
  // default ones whole.
  const auto current = saved.Value ? saved.Value : std::make_shared<LocalizationModel>(*DefaultLocalization());
  if (!hasLanguage) current->SetForceUpdate();
  _localization.TakeLoaded(current);
  SaveFiles::StartTellingUnreadable();
}

Routine RuntimeGameConfig::CoLoadPages() {
  Loaded<PageMap> loaded;
  co_await _saves->LoadAsync(PagesModel::kFileName, loaded);
  // A file without pages counts as no file: the record that is held stays.
  if (!loaded.Value || loaded.Value->empty()) co_return;

  const auto pages = std::make_shared<PagesModel>();
  pages->Pages = std::move(*loaded.Value);
  _pages.TakeLoaded(pages);
}

Routine RuntimeGameConfig::CoLoadSettings() {
  Loaded<SettingsModel> loaded;
  co_await _saves->LoadAsync(SettingsModel::kFileName, loaded);
  LoadSettings(loaded.Value);
}

}  // namespace Kavento::Faceton
