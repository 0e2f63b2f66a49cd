#pragma once

#include <map>
#include <optional>

#include "engine/core/service.h"
#include "state/models/image_model.h"
#include "state/models/magic_items_model.h"
#include "state/models/progress_images_model.h"
#include "state/models/settings_model.h"
#include "state/models/top_banners_model.h"
#include "state/models/user_data_model.h"
#include "state/models/versions_model.h"
#include "state/run_state.h"
#include "state/saves/held_record.h"

namespace Kavento::Faceton {

class AchievementManager;
class FileManager;
class GameConfig;
class GlobalCoroutineManager;
class ImageLibrary;
class SaveFiles;
struct SaveDraft;
class WorkHistoryImages;
struct GameEventsModel;
struct MusicsModel;
struct NewsModel;
struct PagesModel;
struct RemoteConfigModel;
struct ServersModel;

/// The state of the running game and of the player: it holds every record, loads and saves them, and answers every
/// question about a picture. The process container owns the one instance. Main thread only.
class RuntimeGameConfig : public Service, public IInitializable, public IDisposable, public RunState {
 public:
  static inline Handle<RuntimeGameConfig> Instance;
  /// Whether the stored state has been loaded.
  static inline bool IsInitialized = false;
  /// There from the moment that the user data is loaded.
  static inline std::shared_ptr<Faceton::AchievementManager> AchievementManager;

  RuntimeGameConfig();
  ~RuntimeGameConfig() override;

  void Initialize() override;
  /// With `manual`, loads the stored state once and calls back when it is in. Without, calls back only if it is.
  void Initialize(bool manual, Action<> callback);
  void Dispose() override;

  Faceton::ImageLibrary& ImageLibrary() const { return *_imageLibrary; }
  Faceton::WorkHistoryImages& WorkHistoryImages() const { return *_workHistoryImages; }
  /// Replaces both by empty ones.
  void ClearLibrary();
  SaveFiles& Saves() const { return *_saves; }

  // A record is never null: until one is loaded or set, it is an empty one.
  const std::shared_ptr<UserDataModel>& UserData();
  const std::shared_ptr<SettingsModel>& Settings();
  const std::shared_ptr<MagicItemsModel>& MagicItems();
  const std::shared_ptr<ProgressImagesModel>& ProgressImages();
  const std::shared_ptr<RemoteConfigModel>& RemoteConfig();
  const std::shared_ptr<PagesModel>& Pages();
  const std::shared_ptr<ServersModel>& Servers();
  const std::shared_ptr<VersionsModel>& Versions();
  const std::shared_ptr<GameEventsModel>& GameEvents();
  const std::shared_ptr<MusicsModel>& Musics();
  const std::shared_ptr<NewsModel>& News();
  const std::shared_ptr<TopBannersModel>& TopBanners();
  const std::shared_ptr<LocalizationModel>& Localization();
  /// The texts that are shipped with the game.
  const std::shared_ptr<LocalizationModel>& DefaultLocalization();
  const std::shared_ptr<ImagesModel>& Images() const;
  /// The switches that this installation adopted, or those of the versions document until it has.
  VersionsModel::ConfigModel& Configs();

  // These keep a record only when it is valid, and save it at once.
  void SetServers(std::shared_ptr<ServersModel> servers);
  void SetVersions(std::shared_ptr<VersionsModel> versions);
  void SetGameEvents(std::shared_ptr<GameEventsModel> events);
  void SetMusics(std::shared_ptr<MusicsModel> musics);
  void SetNews(std::shared_ptr<NewsModel> news);
  void SetTopBanners(std::shared_ptr<TopBannersModel> banners);
  void SetLocalization(std::shared_ptr<LocalizationModel> localization);
  void SetMagicItems(std::shared_ptr<MagicItemsModel> items);

  /// Replaces the settings without saving them.
  void SetSettingsFromCloud(std::shared_ptr<SettingsModel> settings);
  /// Takes the outcome of reading the settings. With none, they are to be read from the cloud.
  void LoadSettings(std::shared_ptr<SettingsModel> settings);
  /// Keeps the texts of the current language alone. Returns its code, or "" when it has no texts.
  std::string RemoveUnusedLanguages();

  ProgressImagesGlobalModel& ProgressImagesGlobal() { return ProgressImages()->ProgressImagesGlobal; }
  BoosterMap& Boosters() { return MagicItems()->MagicItems; }
  DateMap& CompletedImages() { return UserData()->CompletedImages; }
  DateMap& UnlockedMusics() { return UserData()->UnlockedMusics; }
  UnlockMap& UnlockedImages() { return UserData()->UnlockedImages; }
  DateMap& DeletedImages() { return UserData()->DeletedImages; }
  std::vector<std::string>& ShowedOnseHotImages() { return UserData()->ShowedOnseHotImages; }
  std::vector<std::string>& ShowedTwiceHotImages() { return UserData()->ShowedTwiceHotImages; }
  const ImageMap& DailyImages() const;

  // Each of these has written its file when it returns. A failure is logged and leaves the previous file, and the
  // write is tried again by every later save until it succeeds.
  void SaveUserData();
  /// The same, and what the settings store holds unsaved lands with it.
  void SaveUserDataAndSettings();
  /// Writes the user data if it has changed since it was read or last saved, and whatever earlier saves could not
  /// write; with `wait`, before it returns, and otherwise on a worker. The game does so whenever a scene ends, it goes
  /// to the background, or it quits.
  void SaveUnsaved(bool wait);
  void SaveProgressImages();
  /// Also writes the user data if it has changed, as it holds what the boosters earned.
  void SaveMagicItems();
  /// The same, and what the settings store holds unsaved lands with them.
  void SaveMagicItemsAndSettings();
  /// Also uploads them when the cloud save is on.
  void SaveSettings();
  void SaveConfigs();
  /// Once the load has read the file, when it is under way.
  void SaveRemoteConfigs();

  /// `name` is a picture's key, with or without ".save". Calls back once, with null when there is no readable file.
  /// Progress that could not be written in this game comes back as it was.
  void LoadProgressImage(const std::string& name, Action<std::shared_ptr<ProgressRecord>> callback);
  /// Also brings the picture's entry in the progress index up to date, and saves the index and the user data if it
  /// has changed, as it holds what the fills earned. False after a failure.
  bool SaveProgressImage(const std::string& name, const ProgressRecord& record);
  /// The same with the boosters, for a use of one: what it filled, cost and earned lands together.
  bool SaveProgressImageAndBoosters(const std::string& name, const ProgressRecord& record);
  /// The same without waiting for the disk.
  void SaveProgressImageInBackground(const std::string& name, const ProgressRecord& record);
  /// Deletes the progress file alone.
  void DeleteProgressImage(const std::string& imageId);
  /// Deletes the progress file, and saves the index and the user data with it.
  void SaveProgressImageDeletion(const std::string& imageId);
  /// Reconciles the progress index and the completed pictures with the progress files.
  RoutineHandle CheckProgressImagesSaves();

  bool IsImageContains(const std::string& key) const;
  /// Started or completed.
  bool IsImageWorkedOn(const std::string& key);
  bool IsImageInprogress(const std::string& key);
  /// An event's picture counts while it is completed in that event and not restarted.
  bool IsImageInCompleted(const std::string& key);
  bool IsImageInDaily(const std::string& key) const;
  bool IsImageBonus(const std::string& key) const;
  bool IsManualUnlocked(const std::string& key);
  bool IsUnlockedImage(const std::string& key);
  bool IsAreasImage(const std::string& key) const;
  bool IsEasyGameImage(const std::string& key) const;
  static bool IsPremium(const std::shared_ptr<ImageModel>& image) { return image && image->Premium; }
  /// From 0 to 1.
  float ImageCompletePercent(const std::string& key);
  int GetCountStartedAndNotCompleted();
  int GetCountCompleted();
  bool HasCompleted() { return !CompletedImages().empty(); }
  /// The largest size class among the completed popular pictures; at least 1.
  int GetMaxCompletedImageSize();
  /// The keys of the pictures that a new player sees first, in order.
  const std::vector<std::string>& PreloadedKeys();
  /// Also points a daily banner at today's picture.
  bool CheckTopBannerAvailable(TopBannersModel::TopBannerModel& banner);

  /// False when it was unlocked already. `sync` says that the cloud save did it, and not the player.
  bool UnlockImage(const std::string& imageId, const std::string& source, bool sync, bool updateLibrary);
  /// Marks a picture completed and rebuilds My Works. Neither this nor FinishImage saves.
  void CompleteImage(const std::string& key, DateTime time);
  /// Marks a picture completed and puts it first among the finished works.
  void FinishImage(const std::string& key, DateTime time);
  /// Forgets all that the player did in a picture. False for one that is not in the catalogue.
  bool DeleteProgressImage(std::string imageId, DateTime time);

  /// Frees the cache of the picture files of completed pictures.
  void DeleteCompletedAssets();
  /// Trims the cached picture files and previews, over many frames.
  void DeleteUnusedAssets();
  /// Once per installation, deletes the previews that this device has no use for.
  void DeleteOldUnusedDefaultScreenshots(const ImageMap& images);

  /// The upkeep of the achievements at the day's first launch. Saves the user data.
  void ProgressDaylyAchievement();

  bool AutoSelectPalette();
  static bool IsUseTwoColumnsSquareListForPhone();

  /// Set when the first sync has ended.
  bool IsInitGameEvents = false;
  /// For developers: restricts the catalogue to TestPics, which are keys separated by commas.
  bool ShowOnlyTestPics = false;
  std::string TestPics;

 private:
  void Init();
  void KeepUserDataSaved();
  /// A player without user data, whatever the settings say.
  void StartAsNewUser();
  /// What writes the user data, if it has changed since it was last handed to the disk. This and UserDataDraft note the
  /// user data in the settings (see NoteUserData), so what they make lands through Land.
  std::optional<SaveDraft> TakeChangedUserData();
  SaveDraft UserDataDraft();
  SaveDraft MagicItemsDraft();
  /// The boosters, and the user data if it has changed.
  std::vector<SaveDraft> MagicItemsDrafts();
  SaveDraft ProgressImagesDraft();
  /// Notes in the settings the folder that holds the user data, and that there is some: a start trusts both, so they
  /// land with it.
  void NoteUserData();
  /// Lands the drafts as one batch, which carries the settings when asked to or when they note the user data anew.
  bool Land(std::vector<SaveDraft> drafts, bool withSettings = false);
  /// The same on a worker, but for a batch that carries the settings: that one lands at once.
  void LandInBackground(std::vector<SaveDraft> drafts);
  /// The picture's file, the user data if it has changed, and the index; nothing for a name that is not a plain one.
  std::optional<std::vector<SaveDraft>> ProgressDrafts(const std::string& name, const ProgressRecord& record);
  void ApplyFrameMode();
  void MarkCompleted(const std::string& key, DateTime time);

  Routine LoadGameConfigCoroutine();
  Routine CoLoadUserData();
  Routine CoLoadLocalization();
  Routine CoLoadPages();
  Routine CoLoadSettings();
  Routine CoCheckProgressImagesSaves();
  Routine CoRestoreProgressEntry(std::string key);

  Injected<GameConfig> _gameConfig;
  Injected<FileManager> _fileManager;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;

  std::unique_ptr<SaveFiles> _saves;
  std::unique_ptr<Faceton::ImageLibrary> _imageLibrary;
  std::unique_ptr<Faceton::WorkHistoryImages> _workHistoryImages;

  HeldRecord<UserDataModel> _userData;
  HeldRecord<SettingsModel> _settings;
  HeldRecord<MagicItemsModel> _magicItems;
  HeldRecord<ProgressImagesModel> _progressImages;
  HeldRecord<RemoteConfigModel> _remoteConfig;
  HeldRecord<PagesModel> _pages;
  HeldRecord<ServersModel> _servers;
  HeldRecord<VersionsModel> _versions;
  HeldRecord<VersionsModel::ConfigModel> _configs;
  HeldRecord<GameEventsModel> _gameEvents;
  HeldRecord<MusicsModel> _musics;
  HeldRecord<NewsModel> _news;
  HeldRecord<TopBannersModel> _topBanners;
  HeldRecord<LocalizationModel> _localization;
  HeldRecord<LocalizationModel> _defaultLocalization;
  /// What the file of the user data holds, or will once the writes that failed are tried again; nothing until it has
  /// been read.
  std::optional<Bytes> _writtenUserData;

  /// What NoteUserData changed in the settings is still to land.
  bool _isUserDataNoteNew = false;
  /// The data folder that the settings named before NoteUserData changed it.
  std::optional<std::string> _folderBeforeNote;
  bool _firstInitialized = false;
  RoutineHandle _loading;
  std::vector<Action<>> _awaitingLoad;
  std::optional<std::vector<std::string>> _preloadedKeys;
  std::optional<bool> _autoSelectPalette;
};

}  // namespace Kavento::Faceton
