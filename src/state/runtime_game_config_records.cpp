/*
 * Holds the records in memory and turns them into drafts for the disk. Content from the servers is
 * checked, written and then held, while the player's records go through drafts that Land writes as
 * one batch. The user data is tracked by its serialized bytes: TakeChangedUserData compares them
 * with _writtenUserData, so code that changes it need not report the change. Whenever a draft of
 * it is made, NoteUserData may alter the settings, and Land then carries these along, so each such
 * draft has to go through Land or LandInBackground.
 */
#include "engine/storage/folders.h"
#include "services/cloud/cloud_handler.h"
#include "shell/config/game_config.h"
#include "state/catalogue/image_library.h"
#include "state/models/game_events_model.h"
#include "state/models/musics_model.h"
#include "state/models/news_model.h"
#include "state/models/pages_model.h"
#include "state/models/record_order.h"
#include "state/models/remote_config_model.h"
#include "state/models/servers_model.h"
#include "state/runtime_game_config.h"
#include "state/saves/save_files.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::UserPrefsKeys;

constexpr std::string_view kCanForcePremiumKey = "canForcePremiumImages";

// A null or invalid record is dropped without a word, and both the held record and its file stay
// as they were. The file is written first, because the record is moved away after it.
template <class Record>
void Store(HeldRecord<Record>& held, std::shared_ptr<Record> record, std::string_view fileName = Record::kFileName) {
  if (!record || !record->CheckValid()) return;
  SaveFiles::SaveObject(fileName, *record);
  held.Set(std::move(record));
}

template <class Record>
void Save(HeldRecord<Record>& held) {
  // Until something was loaded or set, Get gives an empty record; setting it makes what is about
  // to be written the held one.
  held.Set(held.Get());
  SaveFiles::SaveObject(Record::kFileName, *held.Get());
}

/// What the servers configure they can send again, and nothing of the player's hangs on it: its file is written on a
/// worker, so that the start does not wait for the disk.
template <class Record>
void SaveInBackground(HeldRecord<Record>& held) {
  held.Set(held.Get());
  // The bytes are made here on the main thread, so the worker does not read a record that the game
  // may be changing.
  SaveFiles::SaveInBackground({{Record::kFileName, [content = ToNrbf(*held.Get())] { return content; }}});
}

}  // namespace

// These hand out a reference to the held pointer. To keep a record beyond a later replacement,
// copy the pointer.
const std::shared_ptr<UserDataModel>& RuntimeGameConfig::UserData() { return _userData.Get(); }
const std::shared_ptr<SettingsModel>& RuntimeGameConfig::Settings() { return _settings.Get(); }
const std::shared_ptr<MagicItemsModel>& RuntimeGameConfig::MagicItems() { return _magicItems.Get(); }
const std::shared_ptr<ProgressImagesModel>& RuntimeGameConfig::ProgressImages() { return _progressImages.Get(); }
const std::shared_ptr<RemoteConfigModel>& RuntimeGameConfig::RemoteConfig() { return _remoteConfig.Get(); }
const std::shared_ptr<PagesModel>& RuntimeGameConfig::Pages() { return _pages.Get(); }
const std::shared_ptr<ServersModel>& RuntimeGameConfig::Servers() { return _servers.Get(); }
const std::shared_ptr<VersionsModel>& RuntimeGameConfig::Versions() { return _versions.Get(); }
const std::shared_ptr<GameEventsModel>& RuntimeGameConfig::GameEvents() { return _gameEvents.Get(); }
const std::shared_ptr<MusicsModel>& RuntimeGameConfig::Musics() { return _musics.Get(); }
const std::shared_ptr<NewsModel>& RuntimeGameConfig::News() { return _news.Get(); }
const std::shared_ptr<TopBannersModel>& RuntimeGameConfig::TopBanners() { return _topBanners.Get(); }
const std::shared_ptr<LocalizationModel>& RuntimeGameConfig::Localization() { return _localization.Get(); }
const std::shared_ptr<LocalizationModel>& RuntimeGameConfig::DefaultLocalization() {
  return _defaultLocalization.Get();
}
const std::shared_ptr<ImagesModel>& RuntimeGameConfig::Images() const { return _imageLibrary->Images(); }
const ImageMap& RuntimeGameConfig::DailyImages() const { return _imageLibrary->DailyImages(); }

VersionsModel::ConfigModel& RuntimeGameConfig::Configs() {
  std::optional<VersionsModel::ConfigModel>& served = Versions()->Config();
  // Adopted switches win over the served ones. With neither, the empty record is handed out, so
  // there is always something to refer to.
  return _configs.IsPresent() || !served ? *_configs.Get() : *served;
}

void RuntimeGameConfig::SetServers(std::shared_ptr<ServersModel> servers) { Store(_servers, std::move(servers)); }
void RuntimeGameConfig::SetVersions(std::shared_ptr<VersionsModel> versions) { Store(_versions, std::move(versions)); }
void RuntimeGameConfig::SetGameEvents(std::shared_ptr<GameEventsModel> events) {
  Store(_gameEvents, std::move(events));
}
void RuntimeGameConfig::SetMusics(std::shared_ptr<MusicsModel> musics) { Store(_musics, std::move(musics)); }
void RuntimeGameConfig::SetMagicItems(std::shared_ptr<MagicItemsModel> items) { Store(_magicItems, std::move(items)); }

void RuntimeGameConfig::SetNews(std::shared_ptr<NewsModel> news) {
  // Sorted before it is stored, so that the file and the held record have the same order. The null
  // check is needed here, as Store makes its own only afterwards.
  if (news) SortRecords(news->Items, &NewsModel::NewsItemModel::Priority);
  Store(_news, std::move(news));
}

void RuntimeGameConfig::SetTopBanners(std::shared_ptr<TopBannersModel> banners) {
  if (banners) SortRecords(banners->Banners, &TopBannersModel::TopBannerModel::Priority);
  Store(_topBanners, std::move(banners));
}

void RuntimeGameConfig::SetLocalization(std::shared_ptr<LocalizationModel> localization) {
  // The file depends on the current language, so this is the name that CoLoadLocalization looks
  // for at a start in the same language.
  Store(_localization, std::move(localization), LocalizationModel::FileName(_gameConfig->GetLocalizationKey()));
}

void RuntimeGameConfig::SetSettingsFromCloud(std::shared_ptr<SettingsModel> settings) {
  if (settings) _settings.Set(std::move(settings));
}

void RuntimeGameConfig::LoadSettings(std::shared_ptr<SettingsModel> settings) {
  // Missing settings are no error: the flag asks for the cloud's copy, and until that comes the
  // game runs on an empty record.
  if (!settings) UserPrefsManager::SetBoolean(UserPrefsKeys::need_read_settings_from_cloud, true, true);
  _settings.TakeLoaded(std::move(settings));
}

std::string RuntimeGameConfig::RemoveUnusedLanguages() {
  std::string language = _gameConfig->GetLocalizationKey();
  // All tables are taken out and one is put back. If the current language has none, the record is
  // left without texts. Nothing is written here.
  TextTables tables = std::exchange(Localization()->Localization, {});
  if (!tables.contains(language)) return {};
  Localization()->Localization[language] = std::move(tables[language]);
  return language;
}

void RuntimeGameConfig::SaveUserData() { Land({UserDataDraft()}); }

void RuntimeGameConfig::SaveUserDataAndSettings() { Land({UserDataDraft()}, true); }

// Makes a draft whether or not anything changed, unlike TakeChangedUserData. The baseline moves at
// once, before the write, so the next comparison is against these bytes.
SaveDraft RuntimeGameConfig::UserDataDraft() {
  _userData.Set(UserData());
  _writtenUserData = ToNrbf(*UserData());
  NoteUserData();
  return {UserDataModel::kFileName, [content = *_writtenUserData] { return content; }};
}

void RuntimeGameConfig::NoteUserData() {
  const std::string folder = Inject<Folders>().Data.native();
  if (const std::string noted = UserPrefsManager::GetString(UserPrefsKeys::last_assets_folder); noted != folder) {
    // Keeps the oldest value until a batch has been tried, since that is the one to go back to if
    // it fails.
    if (!_folderBeforeNote) _folderBeforeNote = noted;
    UserPrefsManager::SetString(UserPrefsKeys::last_assets_folder, folder, false);
    // Tells Land to write the settings together with the user data. When the folder and the flag
    // below are both noted already, it stays unset and the settings are left out.
    _isUserDataNoteNew = true;
  }
  if (!UserPrefsManager::GetBoolean(UserPrefsKeys::first_start)) {
    UserPrefsManager::SetBoolean(UserPrefsKeys::first_start, true, false);
    _isUserDataNoteNew = true;
  }
}

std::optional<SaveDraft> RuntimeGameConfig::TakeChangedUserData() {
  // Before the file has been read, the held record may be an empty one, and writing it would
  // replace the player's data.
  if (!_writtenUserData) return std::nullopt;
  Bytes content = ToNrbf(*UserData());
  // Equal bytes mean that there is nothing to write, so frequent calls cost a serialization but no
  // disk access for the user data.
  if (content == *_writtenUserData) return std::nullopt;

  _userData.Set(UserData());
  _writtenUserData = content;
  NoteUserData();
  return SaveDraft{UserDataModel::kFileName, [content = std::move(content)] { return content; }};
}

bool RuntimeGameConfig::Land(std::vector<SaveDraft> drafts, bool withSettings) {
  // The exchange clears the mark whether or not the caller asked for the settings, so one note is
  // carried by one batch.
  withSettings |= std::exchange(_isUserDataNoteNew, false);
  const bool isLanded =
      withSettings ? SaveFiles::SaveWithSettings(std::move(drafts)) : SaveFiles::Save(std::move(drafts));
  // The settings would otherwise be written without the user data, which is pending: they go on naming the folder that
  // holds it, and a later save of the user data notes this one again.
  const std::optional<std::string> before = std::exchange(_folderBeforeNote, std::nullopt);
  // If the settings named folder A, this run uses B and the batch fails, they name A again.
  // `before` is empty when the folder had not changed, and then nothing is put back.
  if (!isLanded && before) UserPrefsManager::SetString(UserPrefsKeys::last_assets_folder, *before, false);
  return isLanded;
}

// Gives no result, as the outcome of a worker's write is not known on return.
void RuntimeGameConfig::LandInBackground(std::vector<SaveDraft> drafts) {
  // The settings are written at the end of this frame, which may come before the worker's batch.
  _isUserDataNoteNew ? static_cast<void>(Land(std::move(drafts))) : SaveFiles::SaveInBackground(std::move(drafts));
}

void RuntimeGameConfig::SaveUnsaved(bool wait) {
  std::vector<SaveDraft> drafts;
  if (auto userData = TakeChangedUserData()) drafts.push_back(std::move(*userData));
  // The batch is handed over even when it is empty, because that gives writes that failed earlier
  // another try.
  wait ? static_cast<void>(Land(std::move(drafts))) : LandInBackground(std::move(drafts));
}

// Goes past Land, as a draft of the index alone notes nothing in the settings.
void RuntimeGameConfig::SaveProgressImages() { SaveFiles::Save({ProgressImagesDraft()}); }

void RuntimeGameConfig::SaveMagicItems() { Land(MagicItemsDrafts()); }

void RuntimeGameConfig::SaveMagicItemsAndSettings() { Land(MagicItemsDrafts(), true); }

// Spending and earning change both records, so they share a batch. The user data joins it only
// when its bytes differ from the baseline.
std::vector<SaveDraft> RuntimeGameConfig::MagicItemsDrafts() {
  std::vector<SaveDraft> drafts{MagicItemsDraft()};
  if (auto userData = TakeChangedUserData()) drafts.push_back(std::move(*userData));
  return drafts;
}

SaveDraft RuntimeGameConfig::MagicItemsDraft() {
  _magicItems.Set(MagicItems());
  // Unlike the drafts of the user data and the index, this one makes its bytes when it is called,
  // from the boosters as they then are. Its users pass it to Land and not to LandInBackground,
  // where a worker would read a record that the main thread may change.
  return {MagicItemsModel::kFileName, [this] { return ToNrbf(*MagicItems()); }};
}

void RuntimeGameConfig::SaveSettings() {
  Save(_settings);
  if (CloudHandler::Instance) CloudHandler::Instance->SaveSettings();
}

void RuntimeGameConfig::SaveConfigs() {
  // Copies the switches in force into a record of their own. From then on Configs returns that
  // copy, and a newer versions document no longer changes them. A second call finds the copy and
  // just writes it.
  if (!_configs.IsPresent()) _configs.Set(std::make_shared<VersionsModel::ConfigModel>(Configs()));
  SaveInBackground(_configs);
}

void RuntimeGameConfig::SaveRemoteConfigs() {
  // The values fetched at the start can come before the load has read the file; replacing it unread would leave its
  // damage unnamed.
  if (_loading && !IsInitialized) {
    _remoteConfig.Set(RemoteConfig());
    // LoadGameConfigCoroutine runs this after it has set IsInitialized, so the second call passes
    // the check above and writes. Until then the values are held in memory alone.
    _awaitingLoad.push_back(Guarded(this, &RuntimeGameConfig::SaveRemoteConfigs));
    return;
  }
  SaveInBackground(_remoteConfig);
  if (_imageLibrary->HasImages()) UserPrefsManager::SetInt(kCanForcePremiumKey, 0, false);
}

}  // namespace Kavento::Faceton
