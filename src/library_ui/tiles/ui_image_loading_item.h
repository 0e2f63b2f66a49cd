#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/injected.h"
#include "engine/core/math.h"
#include "engine/core/types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "state/game_enums.h"

namespace Kavento {
class RawImage;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class FileManager;
class GameConfig;
class TexturesManager;
class UIImageItemHintAnim;
class UILoading;

/// The part of a UIImageLoadingItem that does not depend on its model: a preview that is held only while the tile is
/// enabled, with a spinner while it loads.
class UIImageLoadingItemBase : public Component {
 public:
  /// Ends the hint, on whichever tile it is.
  static void ResetAnimatedKey() { _animatedKey.clear(); }

  const std::string& GetItemId() const { return _itemId; }
  const std::string& GetListType() const { return _listType; }
  /// Null until the preview has arrived.
  std::shared_ptr<const Texture> GetTexture() const;

  /// Draws the player's eye to this item, whichever tile shows it from now on.
  void ShowHintAnim();

 protected:
  /// What was loaded, or is still on its way, for the item before is dropped.
  void Bind(std::string listType, std::string itemId);
  /// Asks for the preview unless it is shown or on its way.
  void StartLoadingTexture();
  /// Forgets the preview, for every tile that shares it, and loads it anew.
  void ReloadTexture();

  /// Fetches the preview, to be answered through one of the two answers below. False when there is none to fetch.
  virtual bool LoadImage() = 0;
  /// The preview's key in the TexturesManager.
  virtual std::string GetTextureId() const = 0;
  /// Passes the file on to Decode() with its format and size.
  virtual void SetImage(Bytes file) = 0;
  /// The tile's list began or ceased to move.
  virtual void SetDraging(bool /*draging*/) {}
  /// The file that came does not decode. The spinner turns on until the next try, unless another file can be shown.
  virtual void OnPreviewDamaged();

  /// These are safe to call after the tile has ended or has moved on to another item.
  Action<Bytes> BytesAnswer();
  Action<std::shared_ptr<Texture>> TextureAnswer();
  void Decode(Bytes file, TextureFormat format, IVec2 size);

  void OnEnable() override;
  void OnDisable() override;

  Injected<FileManager> _fileManager;
  Injected<GameConfig> _gameConfig;
  Injected<SignalBus> _signalBus;

  Handle<RawImage> _image;
  Handle<UILoading> _loadingTweeen;

 private:
  void ShowItem();
  void OnListDragChanged(const std::string& listType, bool draging);
  void OnBytes(Bytes file);
  void ShowTexture(std::shared_ptr<Texture> texture);
  void StopLoadingTexture();
  void UnloadTexture();
  void ForgetPreview();
  void ShowSpinner(bool shown);
  Routine CoShowHint(bool full);
  void RemoveHint();

  static inline std::string _animatedKey;
  /// No tile of a new game is animating yet.
  static const bool _forgottenByEachGame;

  Injected<TexturesManager> _texturesManager;

  std::string _listType;
  std::string _itemId;
  /// Counts the previews asked for, so that a late answer can be told from the awaited one.
  int _request = 0;
  bool _enabled = false;
  bool _loadingTexture = false;
  bool _subscribed = false;
  /// The key of the decoding that is under way.
  std::string _decodingId;
  /// A file that arrived while the tile was disabled.
  Bytes _textureBytes;
  Handle<UIImageItemHintAnim> _hintAnimation;
  RoutineHandle _hintRoutine;
};

/// A tile that shows the preview of a T. It may be given one item after another.
template <class T>
class UIImageLoadingItem : public UIImageLoadingItemBase {
 public:
  /// A key and its model.
  using Item = std::pair<std::string, std::shared_ptr<T>>;

  /// The tile's object takes the key as its name.
  virtual void SetItem(const std::string& listType, const Item& item) {
    _model = item.second;
    Bind(listType, item.first);
  }
  void SetItem(GameEnums::ImageListMode listType, const Item& item) { SetItem(EnumName(listType), item); }

  const std::shared_ptr<T>& Model() const { return _model; }

 private:
  std::shared_ptr<T> _model;
};

}  // namespace Kavento::Faceton
