#pragma once

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/core/date_time.h"
#include "engine/core/service.h"
#include "state/files/storage_manager.h"
#include "state/files/textures_manager.h"
#include "state/game_enums.h"

namespace Kavento {
class Json;
}

namespace Kavento::Faceton {

class GlobalCoroutineManager;
class RuntimeGameConfig;
struct ImageModel;
struct PictureFile;

/// The one way to the content files: pictures, banners, previews, icons, music and the player's screenshots. A scene's
/// container owns it. Loads end with the scene, without calling back; saves run to their end.
///
/// Every texture that a callback is given counts as one reference in the TexturesManager.
class FileManager : public Service, public IInitializable {
 public:
  /// Gets the picture's key, the file (empty after a failure), and whether that is the player's own screenshot.
  using PreviewCallback = Action<const std::string&, Bytes, bool>;
  /// Gets the path that was written, or nothing.
  using SavedCallback = Action<std::optional<std::filesystem::path>>;

  /// A failure is logged.
  static void CreateDirectory(const std::filesystem::path& path);

  void Initialize() override;

  /// These two answer what the caller builds the object from, or null. A damaged file leaves the cache.
  void LoadImageAsset(const std::string& fileName, Action<std::shared_ptr<const PictureFile>> callback);
  void LoadTopBannersAsset(const std::string& fileName, Action<std::shared_ptr<const Json>> callback);
  /// Whether a picture opens without a download.
  bool CheckAssetFileIsExistOnLocalStorage(const std::string& fileName) const;
  /// Downloads a picture in the background.
  void CacheImageAsset(const std::string& fileName);
  /// Both delete a picture's cached file.
  void BadAssetImageFile(const std::string& fileName);
  void DeleteAsset(const ImageModel& imageItem);

  /// The texture held under `key`, or else the one in that file. An empty key gets no answer.
  void LoadTexture(const std::string& key, ContentFile file, TextureFormat textureFormat, IVec2 size,
                   TextureCallback callback);
  void LoadMusicTexture(const std::string& key, const std::string& fileName, TextureCallback callback);
  void LoadGameEventStartIconTexture(const std::string& key, const std::string& fileName, TextureCallback callback);
  void LoadGameEventSmallIconTexture(const std::string& key, const std::string& fileName, TextureCallback callback);
  /// An image of the categories, collections, our games or news: its texture if that is held, else its file.
  void LoadCollectionPreviewTexture(const std::string& key, GameEnums::ImageListMode type, const std::string& fileName,
                                    Action<Bytes> callback, TextureCallback textureCallback);
  void LoadAudio(const std::string& fileName, Action<AudioClipRef> callback);

  /// Answers with the texture held under `fileName`; else with the player's screenshot of a picture that is worked on;
  /// else, unless `ignoreDefault`, with the default preview.
  void LoadScreenshotFile(const std::string& imageKey, const std::string& fileName, bool ignoreDefault,
                          PreviewCallback callback, TextureCallback textureCallback);
  /// Does so for the best of the player's screenshots up to `maxQuality`; false when there is none. The last two are
  /// set before any callback runs.
  bool LoadScreenshotFile(const std::string& imageKey, const ImageModel& imageItem, GameEnums::DevicePower maxQuality,
                          bool ignoreDefault, PreviewCallback callback, TextureCallback textureCallback,
                          GameEnums::DevicePower& quality, std::string& imageFile);
  /// The preview of a picture in full colour.
  void LoadCompletedScreenshotFile(const std::string& imageKey, const std::string& fileName, PreviewCallback callback,
                                   TextureCallback textureCallback);
  /// Prefers one that is cached, then the player's screenshot, then a download. False below the lowest quality.
  bool LoadCompletedScreenshotFile(const std::string& imageKey, const ImageModel& imageItem,
                                   GameEnums::DevicePower maxQuality, PreviewCallback callback,
                                   TextureCallback textureCallback, GameEnums::DevicePower& quality);
  /// Whether the player has that screenshot, and it is neither doomed nor known to be damaged.
  bool CheckUserScreenshot(const std::string& fileName) const;
  bool CheckCompletedScreenshot(const std::string& fileName) const;
  /// The player's screenshot was read and does not decode: it counts as missing until a new one is written over it.
  void SetScreenshotDamaged(const std::string& fileName);
  bool IsScreenshotDamaged(const std::string& fileName) const;
  /// How often SetScreenshotDamaged has been called in this game, so that a watcher can tell when to look again.
  int ScreenshotDamages() const;

  /// Saves RGBA pixels as one of the player's screenshots: a PNG, tagged with `signFile`, upside down with `invert`,
  /// that bears the time `dated` where one is given.
  void SaveScreenshot(const std::string& fileName, Bytes pixels, int width, int height, bool signFile, bool invert,
                      SavedCallback callback, std::optional<DateTime> dated = std::nullopt);
  void SaveScreenshot(const std::string& fileName, const Texture& texture, bool signFile, bool invert,
                      SavedCallback callback);
  /// Saves a file among the player's screenshots as it is.
  void SaveScreenshot(const std::string& fileName, Bytes bytes, SavedCallback callback);
  /// Where that file is or would be; nothing for a name that is not a plain one.
  std::optional<std::filesystem::path> UserScreenshotPath(const std::string& fileName) const;

  /// A screenshot that cannot be deleted counts as gone from then on, and is deleted at the end of a later scene.
  void DeleteScreenshot(const std::string& fileName);
  void DeleteScreenshot(GameEnums::DevicePower power, const ImageModel& imageItem);
  void DeleteScreenshots(const ImageModel& imageItem);
  void DeleteDefaultScreenshot(const std::string& fileName);
  /// Deletes the cached previews that a device of that power does not show.
  void DeleteUnusedDefaultScreenshots(GameEnums::DevicePower power, const ImageModel& image);

 private:
  ContentFile PictureAsset(const std::string& fileName) const;
  ContentFile DefaultPreview(const std::string& fileName) const;
  ContentFile UserScreenshot(const std::string& fileName) const;
  ContentFile BundledImage(const std::filesystem::path& folder, const std::string& fileName) const;

  bool AnswerHeldTexture(const std::string& key, const TextureCallback& callback);
  void LoadPreview(const std::string& imageKey, ContentFile file, bool isUsers, PreviewCallback callback);
  template <class Asset>
  void LoadAsset(ContentFile file, Asset (*parse)(ByteView), Action<std::shared_ptr<const Asset>> callback);
  template <class Asset>
  Routine CoParseAsset(ContentFile file, Bytes bytes, Asset (*parse)(ByteView),
                       Action<std::shared_ptr<const Asset>> callback);
  Routine CoSaveScreenshot(std::string fileName, std::function<Bytes()> makeFile, SavedCallback callback,
                           std::optional<DateTime> dated = std::nullopt);
  void DeleteDoomedScreenshots();
  void OnSceneUnloaded();

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<CoroutineManager> _coroutineManager;
  Injected<GlobalCoroutineManager> _globalCoroutineManager;
  Injected<AppLifecycleManager> _appLifecycleManager;
  Injected<StorageManager> _storageManager;
  Injected<TexturesManager> _texturesManager;

  /// The banners read in this scene, by file name.
  std::unordered_map<std::string, std::shared_ptr<const Json>> _loadedAssetBundles;
  /// The screenshot converted last, which an error report names.
  std::string _prevConvert;
};

}  // namespace Kavento::Faceton
