/*
 * Turns requests for content into a folder, a file name and a priority for the StorageManager,
 * after trying what is already in memory. Textures are looked up by key in the TexturesManager and
 * banners in a map that lasts for one scene. Pictures and banners share one path: LoadAsset
 * fetches the bytes, CoParseAsset parses them on a worker, and the callback gets the object or
 * null.
 */
#include "state/files/file_manager.h"

#include "coloring/format/picture_file.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/models/image_model.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

using AdvancedMethods::SafeInvoke;
using GameEnums::GameConfigs;
using Priority = GameEnums::FileDownloadPriority;

Json ReadBannerFile(ByteView file) {
  Json banner = Json::Parse({reinterpret_cast<const char*>(file.data()), file.size()});
  // Valid JSON of another kind, such as an array, is refused too, so a banner that reaches a
  // callback is an object.
  if (!banner.IsObject()) throw FormatError("A banner's file must hold a JSON object");
  return banner;
}

// A mode without a folder of its own gives nothing, and LoadCollectionPreviewTexture then requests
// no file.
std::optional<std::string> ListImageFolder(const GameConfig& config, GameEnums::ImageListMode mode) {
  using enum GameEnums::ImageListMode;
  switch (mode) {
    case Categories:
      return config.CategoriesBundlePath;
    case Collections:
      return config.CollectionsBundlePath;
    case OurGames:
      return config.OurGamesBundlePath;
    case News:
      return config.NewsBundlePath;
    default:
      return std::nullopt;
  }
}

}  // namespace

void FileManager::CreateDirectory(const Path& path) {
  try {
    Files::CreateFolder(path);
  } catch (const FileError& error) {
    DebugManager::LogException(error);
  }
}

void FileManager::Initialize() {
  _appLifecycleManager->OnSceneUnloadedSignal.Subscribe(this, &FileManager::OnSceneUnloaded);
}

// Drops only this map's share of the banners; whoever still holds a pointer to one keeps it alive.
// Screenshots that could not be deleted earlier get another try here.
void FileManager::OnSceneUnloaded() {
  _loadedAssetBundles.clear();
  DeleteDoomedScreenshots();
}

// Loading, checking, caching and deleting a picture all build its location here. They must agree
// on it, or a damaged file would stay in the cache while another name is deleted.
ContentFile FileManager::PictureAsset(const std::string& fileName) const {
  return {_gameConfig->GetBundlePath() / _gameConfig->GetImagesBundlePath(), fileName};
}

ContentFile FileManager::BundledImage(const Path& folder, const std::string& fileName) const {
  return {_gameConfig->GetBundlePath() / folder, fileName, true};
}

template <class Asset>
void FileManager::LoadAsset(ContentFile file, Asset (*parse)(ByteView), Action<std::shared_ptr<const Asset>> callback) {
  // The storage callback is a plain function that cannot wait for a worker, so it starts a routine
  // to do the parsing.
  _storageManager->GetFile(Priority::Asset, file, Guarded(this, [=, this](Bytes bytes) {
                             _coroutineManager->StartRoutine(CoParseAsset(file, std::move(bytes), parse, callback));
                           }));
}

// The parameters are taken by value because the routine is suspended while the worker parses, and
// references to the caller's variables could dangle by then.
template <class Asset>
Routine FileManager::CoParseAsset(ContentFile file, Bytes bytes, Asset (*parse)(ByteView),
                                  Action<std::shared_ptr<const Asset>> callback) {
  std::shared_ptr<const Asset> asset;
  try {
    // No bytes means there is nothing to parse. That is not reported as damage, but it still ends
    // in the cleanup and the null answer below.
    if (!bytes.empty()) {
      asset = co_await RunOnWorker(
          [parse, bytes = std::move(bytes)] { return std::make_shared<const Asset>(parse(bytes)); });
    }
  } catch (const std::runtime_error& error) {
    StorageManager::ReportDamaged(file.Name, error);
  }
  if (!asset) StorageManager::DeleteCached(file);
  // Called outside the try block, so an exception thrown by the callback is not mistaken for a
  // damaged file.
  SafeInvoke(callback, std::move(asset));
}

void FileManager::LoadImageAsset(const std::string& fileName, Action<std::shared_ptr<const PictureFile>> callback) {
  LoadAsset(PictureAsset(fileName), &ReadPictureFile, std::move(callback));
}

void FileManager::LoadTopBannersAsset(const std::string& fileName, Action<std::shared_ptr<const Json>> callback) {
  // A banner read earlier in the scene is answered at once, before this method returns, so the
  // caller must be ready for its callback by then.
  if (const auto loaded = _loadedAssetBundles.find(fileName); loaded != _loadedAssetBundles.end()) {
    return SafeInvoke(callback, loaded->second);
  }
  const auto remember = [this, fileName, callback](std::shared_ptr<const Json> banner) {
    // A failure is not remembered, and the next request tries the file again. If two requests for
    // one banner overlap, the first result stays in the map and each callback gets the object
    // parsed for it.
    if (banner) _loadedAssetBundles.try_emplace(fileName, banner);
    SafeInvoke(callback, std::move(banner));
  };
  // The type is named because it cannot be deduced from a lambda.
  LoadAsset<Json>({_gameConfig->GetTopBannersBundlePath(), fileName}, &ReadBannerFile, remember);
}

bool FileManager::CheckAssetFileIsExistOnLocalStorage(const std::string& fileName) const {
  return _storageManager->CheckAssetFileIsExistOnLocalStorage(PictureAsset(fileName));
}

// Takes no callback, so the caller is not told how the download ended;
// CheckAssetFileIsExistOnLocalStorage can be asked later.
void FileManager::CacheImageAsset(const std::string& fileName) {
  _storageManager->CacheFile(Priority::Cache, PictureAsset(fileName));
}

void FileManager::BadAssetImageFile(const std::string& fileName) {
  StorageManager::DeleteCached(PictureAsset(fileName));
}

void FileManager::DeleteAsset(const ImageModel& imageItem) {
  StorageManager::DeleteCached(PictureAsset(imageItem.Asset()));
}

// True means that the callback has been dealt with, and the caller must not start a load as well.
bool FileManager::AnswerHeldTexture(const std::string& key, const TextureCallback& callback) {
  if (!_texturesManager->ContainsTexture(key)) return false;
  SafeInvoke(callback, _texturesManager->GetTexture(key, true));
  return true;
}

void FileManager::LoadTexture(const std::string& key, ContentFile file, TextureFormat textureFormat, IVec2 size,
                              TextureCallback callback) {
  // The key alone decides whether a held texture is used; the file name is not compared. Two
  // different images therefore need two different keys, even if they come from the same folder.
  if (key.empty() || AnswerHeldTexture(key, callback)) return;
  _storageManager->GetFile(Priority::Image, std::move(file), Guarded(this, [=, this](Bytes bytes) {
                             _texturesManager->LoadTextureFromBytes(key, std::move(bytes), textureFormat, size,
                                                                    callback);
                           }));
}

void FileManager::LoadMusicTexture(const std::string& key, const std::string& fileName, TextureCallback callback) {
  LoadTexture(key, BundledImage(_gameConfig->GetGameConfigValue(GameConfigs::storage_musics), fileName),
              _gameConfig->MusicImageFormat, _gameConfig->MusicImageSize, std::move(callback));
}

void FileManager::LoadGameEventStartIconTexture(const std::string& key, const std::string& fileName,
                                                TextureCallback callback) {
  LoadTexture(key, BundledImage(_gameConfig->GetGameConfigValue(GameConfigs::storage_game_events), fileName),
              _gameConfig->GameEventStartImageFormat, _gameConfig->GameEventStartImageSize, std::move(callback));
}

// Reads from the same folder as the start icon but with its own format and size, so the two need
// separate keys.
void FileManager::LoadGameEventSmallIconTexture(const std::string& key, const std::string& fileName,
                                                TextureCallback callback) {
  LoadTexture(key, BundledImage(_gameConfig->GetGameConfigValue(GameConfigs::storage_game_events), fileName),
              _gameConfig->GameEventIconFormat, _gameConfig->GameEventIconSize, std::move(callback));
}

// At most one of the callbacks is used: textureCallback for a texture that is held, callback for
// the bytes of the file. In the second case no texture is created here, and that is left to the
// caller.
void FileManager::LoadCollectionPreviewTexture(const std::string& key, GameEnums::ImageListMode type,
                                               const std::string& fileName, Action<Bytes> callback,
                                               TextureCallback textureCallback) {
  if (AnswerHeldTexture(key, textureCallback)) return;
  if (const auto folder = ListImageFolder(*_gameConfig, type)) {
    _storageManager->GetFile(Priority::Image, BundledImage(*folder, fileName), std::move(callback));
  }
}

void FileManager::LoadAudio(const std::string& fileName, Action<AudioClipRef> callback) {
  // The music folder is used as it is configured, whereas LoadMusicTexture puts the bundle path in
  // front of it.
  const ContentFile track{_gameConfig->GetGameConfigValue(GameConfigs::storage_musics), fileName};
  _storageManager->GetAudioFile(Priority::Audio, track, std::move(callback));
}

}  // namespace Kavento::Faceton
