/*
 * Makes textures from image files, shares them by key with a reference count, and keeps released
 * ones for reuse. LoadTextureFromBytes queues an image, and a single coroutine takes the queue in
 * order, decodes on a worker and answers the requests. A user gives a texture back through
 * UnloadImageTexture; at a count of zero it moves to the temporary textures, where CreateTexture
 * looks for one of the same format and size before it makes a new one. When a scene unloads,
 * everything but the music covers is dropped.
 */
#include "state/files/textures_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/storage/format_error.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/files/image_file.h"
#include "state/files/storage_manager.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

/// The seconds for which a released texture waits for reuse.
constexpr double kTextureTimeLife = 60;
// Textures whose key contains this survive ClearTextures.
constexpr std::string_view kMusicCoverMark = "music.music";

Life LifeOf(const Object* requester) { return requester ? requester->GetLife() : Life(); }

}  // namespace

void TexturesManager::Initialize() {
  _appLifecycleManager->OnSceneUnloadedSignal.Subscribe(this, &TexturesManager::ClearTextures);
}

void TexturesManager::LoadTextureFromBytes(const std::string& key, Bytes bytes, TextureFormat textureFormat, IVec2 size,
                                           TextureCallback callback, const Object* requester) {
  // A request for a key that is already waiting joins it, and its own bytes, format and size are
  // dropped. An image being decoded has left the queue, so a request for it gets a new entry,
  // which then finds the texture held.
  auto waiting = std::ranges::find(_queueLoadingImages, key, &LoadingImage::Key);
  if (waiting == _queueLoadingImages.end()) {
    waiting = _queueLoadingImages.insert(waiting, {key, std::move(bytes), textureFormat, size, {}});
  }
  waiting->Requests.push_back({std::move(callback), LifeOf(requester)});
  if (!_loadTextureFromBytesCoroutine)
    _loadTextureFromBytesCoroutine = _coroutineManager->StartRoutine(CoLoadTextures());
}

// Takes back one request for each call. An image that nobody waits for leaves the queue undecoded;
// one that CoLoadTextures has already taken is out of reach.
void TexturesManager::StopLoadingTexture(const std::string& key, const Object* requester) {
  const auto waiting = std::ranges::find(_queueLoadingImages, key, &LoadingImage::Key);
  if (waiting == _queueLoadingImages.end()) return;
  const auto request = std::ranges::find(waiting->Requests, LifeOf(requester), &Request::Requester);
  if (request != waiting->Requests.end()) waiting->Requests.erase(request);
  if (waiting->Requests.empty()) _queueLoadingImages.erase(waiting);
}

Routine TexturesManager::CoLoadTextures() {
  // Requests made in the same frame can still join, or be taken back, before the first decoding.
  co_await NextFrame();
  while (!_queueLoadingImages.empty()) {
    // Moved out of the queue first, as the queue may change while the decoding is awaited.
    LoadingImage image = std::move(_queueLoadingImages.front());
    _queueLoadingImages.pop_front();
    if (!ContainsTexture(image.Key)) co_await CoDecode(image);

    // Every reference is taken first, as a callback may release its own at once.
    const auto texture = GetTexture(image.Key, false);
    // With three requests the count rises by 3, so a first callback that unloads at once leaves 2.
    // Counted one by one, it would fall to zero and the texture could be reused before the others
    // are answered.
    if (texture) _loadedTextures[image.Key].Count += static_cast<int>(image.Requests.size());
    for (const Request& request : image.Requests) {
      // An exception in one callback does not keep the rest from their answer.
      Log::Catching([&] { AdvancedMethods::SafeInvoke(request.Callback, texture); });
    }
  }
}

// Success shows only as an entry in _loadedTextures. After a failure there is none, so
// CoLoadTextures answers with null.
Routine TexturesManager::CoDecode(LoadingImage& image) {
  // Without bytes nothing came, which is told where it failed.
  if (image.File.empty()) co_return;
  if (std::ssize(image.File) <= _gameConfig->ScreenshotMiniSize) {
    StorageManager::ReportDamaged(image.Key, FormatError(fmt::format("it holds only {} bytes", image.File.size())));
    co_return;
  }
  const auto raw =
      co_await RunOnWorker([file = std::move(image.File), format = image.Format, size = image.Size]() mutable {
        return ImageFile::Decode(std::move(file), format, size);
      });
  if (!raw) {
    StorageManager::ReportDamaged(image.Key, FormatError("its PNG does not decode"));
    co_return;
  }
  const auto texture = CreateTexture(raw->Data, image.Format, raw->Size, image.Key);
  if (!texture) co_return;
  texture->Name = image.Key;
  // The requests are not counted here; CoLoadTextures adds them.
  _loadedTextures[image.Key] = {texture};
}

// With `increment` the caller takes a reference and owes an UnloadImageTexture; without it, this
// is just a look.
std::shared_ptr<Texture> TexturesManager::GetTexture(const std::string& imageId, bool increment) {
  const auto held = _loadedTextures.find(imageId);
  if (held == _loadedTextures.end()) return nullptr;
  if (increment) ++held->second.Count;
  return held->second.Shared;
}

// Lowers the count, and lets the texture go at zero. With `force` it is not kept for reuse. The
// push must come before the erase, which ends the entry.
void TexturesManager::UnloadImageTexture(std::string key, bool force) {
  const auto held = _loadedTextures.find(key);
  if (held == _loadedTextures.end() || --held->second.Count > 0) return;
  if (!force) PushTexture(held->second.Shared);
  _loadedTextures.erase(held);
}

std::shared_ptr<Texture> TexturesManager::CreateTexture(ByteView data, TextureFormat textureFormat, IVec2 size,
                                                        std::string_view file) {
  if (data.empty()) return nullptr;
  auto texture = PopTexture(textureFormat, size);
  try {
    if (!texture) {
      // Before new memory is taken, released textures whose time is up are let go.
      ClearTempTextures(false);
      texture = std::make_shared<Texture>(size, textureFormat);
    }
    texture->LoadRawData(data);
    return texture;
  } catch (const std::invalid_argument& error) {
    file.empty() ? DebugManager::LogException(error) : StorageManager::ReportDamaged(file, error);
    // The texture itself is still usable, so it waits for data that fits. It is null if its
    // creation was what failed.
    if (texture) PushTexture(std::move(texture));
    return nullptr;
  }
}

// Released at 100 seconds, a texture can be cleared from 160 on.
void TexturesManager::PushTexture(std::shared_ptr<Texture> texture) {
  _tempTextures.push_back({std::move(texture), Time::Now() + kTextureTimeLife});
}

std::shared_ptr<Texture> TexturesManager::PopTexture(TextureFormat textureFormat, IVec2 size) {
  // One that somebody still shows, such as the loading cover, must keep its pixels.
  const auto reusable = std::ranges::find_if(_tempTextures, [&](const TempTexture& temp) {
    return temp.Released.use_count() == 1 && temp.Released->Format() == textureFormat && temp.Released->Size() == size;
  });
  if (reusable == _tempTextures.end()) return nullptr;
  // Taken out before the erase, which would destroy the pointer with its entry.
  auto texture = std::move(reusable->Released);
  _tempTextures.erase(reusable);
  return texture;
}

// Drops just the reference held here: a texture that somebody still shows lives on with them.
void TexturesManager::ClearTempTextures(bool force) {
  std::erase_if(_tempTextures, [force](const TempTexture& temp) { return force || temp.Expiry <= Time::Now(); });
}

void TexturesManager::ClearTextures() {
  // Stopped before the clearing, so that a decoding under way cannot add its texture afterwards.
  _loadTextureFromBytesCoroutine.Stop();
  _queueLoadingImages.clear();
  std::erase_if(_loadedTextures,
                [](const auto& held) { return held.first.find(kMusicCoverMark) == std::string::npos; });
  ClearTempTextures(true);
}

}  // namespace Kavento::Faceton
