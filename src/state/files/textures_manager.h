#pragma once

#include <deque>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace Kavento::Faceton {

class AppLifecycleManager;
class CoroutineManager;
class GameConfig;

/// Gets null after a failure.
using TextureCallback = Action<std::shared_ptr<Texture>>;

/// Turns image files into textures that tiles and dialogs share, one file at a time, and counts their references by
/// key. A texture's Name is its key. A scene's container owns it.
class TexturesManager : public Service, public IInitializable {
 public:
  void Initialize() override;

  /// Answers in a later frame, with one reference. `size` holds for an oblong image; a square one has its own.
  /// Name a `requester` to be able to withdraw the request.
  void LoadTextureFromBytes(const std::string& key, Bytes bytes, TextureFormat textureFormat, IVec2 size,
                            TextureCallback callback, const Object* requester = nullptr);
  /// Withdraws one request of `requester`, unless its decoding has begun.
  void StopLoadingTexture(const std::string& key, const Object* requester);

  bool ContainsTexture(const std::string& imageId) const { return _loadedTextures.contains(imageId); }
  /// Null unless it is held. `increment` takes a reference.
  std::shared_ptr<Texture> GetTexture(const std::string& imageId, bool increment);
  /// Releases a reference. With the last one the texture is kept a while for reuse, unless `force` is set.
  void UnloadImageTexture(std::string key, bool force);
  /// Forgets a texture whatever its count, and leaves it to those who have it.
  void RemoveImageTexture(std::string key) { _loadedTextures.erase(key); }

  /// A texture of raw data, reusing a released one where it can. Null, and logged, when the data does not fit: as a
  /// damaged `file` when one is named.
  std::shared_ptr<Texture> CreateTexture(ByteView data, TextureFormat textureFormat, IVec2 size,
                                         std::string_view file = {});
  void PushTexture(std::shared_ptr<Texture> texture);
  /// Drops the released textures that have waited too long for reuse; with `force`, all of them.
  void ClearTempTextures(bool force);
  /// Drops every request, and every texture but the music covers.
  void ClearTextures();

 private:
  struct Request {
    TextureCallback Callback;
    Life Requester;
  };

  struct LoadingImage {
    std::string Key;
    Bytes File;
    TextureFormat Format;
    IVec2 Size;
    std::vector<Request> Requests;
  };

  struct ImageTexture {
    std::shared_ptr<Texture> Shared;
    int Count = 0;
  };

  struct TempTexture {
    std::shared_ptr<Texture> Released;
    double Expiry = 0;
  };

  Routine CoLoadTextures();
  Routine CoDecode(LoadingImage& image);
  std::shared_ptr<Texture> PopTexture(TextureFormat textureFormat, IVec2 size);

  Injected<AppLifecycleManager> _appLifecycleManager;
  Injected<CoroutineManager> _coroutineManager;
  Injected<GameConfig> _gameConfig;

  RoutineHandle _loadTextureFromBytesCoroutine;
  std::deque<LoadingImage> _queueLoadingImages;
  std::unordered_map<std::string, ImageTexture> _loadedTextures;
  /// Oldest first.
  std::vector<TempTexture> _tempTextures;
};

}  // namespace Kavento::Faceton
