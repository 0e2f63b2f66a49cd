/*
 * Carries a tile's preview from request to display and gives it up again. StartLoadingTexture asks
 * the derived tile for a file or a texture; a file goes through OnBytes, SetImage and Decode, and
 * ShowTexture ends both ways. Disabling the tile unloads the texture, while a new item or a reload
 * also raises _request, which makes earlier answers stale. The hint belongs to the item named in
 * the shared _animatedKey, so it can move from one tile to another.
 */
#include "library_ui/tiles/ui_image_loading_item.h"

#include "engine/core/signal_bus.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "library_ui/tiles/ui_image_item_hint_anim.h"
#include "shell/signals/image_list_signals.h"
#include "state/files/textures_manager.h"
#include "toolkit/theme/theme.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {
namespace {

/// A texture that the manager has forgotten is not counted there, and its key may be another's by now.
void Release(const Texture& texture) {
  const Injected<TexturesManager> textures;
  if (textures && textures->GetTexture(texture.Name, false).get() == &texture) {
    textures->UnloadImageTexture(texture.Name, false);
  }
}

}  // namespace

// The value is of no use in itself: initialising it registers the reset, and the comma expression
// makes the result true.
const bool UIImageLoadingItemBase::_forgottenByEachGame = (Runtime::AddFreshStart([] { _animatedKey.clear(); }), true);

std::shared_ptr<const Texture> UIImageLoadingItemBase::GetTexture() const { return _image->GetTexture(); }

void UIImageLoadingItemBase::ShowHintAnim() {
  if (_animatedKey == _itemId && _hintRoutine) return;
  // A tile that shows the hint for another key sees this change in CoShowHint and removes its
  // overlay.
  _animatedKey = _itemId;
  RemoveHint();
  _hintRoutine = StartRoutine(CoShowHint(true));
}

void UIImageLoadingItemBase::Bind(std::string listType, std::string itemId) {
  ForgetPreview();
  RemoveHint();
  _listType = std::move(listType);
  _itemId = std::move(itemId);
  Owner().SetName(_itemId);
  if (!std::exchange(_subscribed, true)) {
    _signalBus->Subscribe<OnUIImageListStartDragSignal>(
        this, [this](const OnUIImageListStartDragSignal& signal) { OnListDragChanged(signal.ListType, true); });
    _signalBus->Subscribe<OnUIImageListEndDragSignal>(
        this, [this](const OnUIImageListEndDragSignal& signal) { OnListDragChanged(signal.ListType, false); });
  }
  // A disabled tile waits for OnEnable, which calls ShowItem as well.
  if (_enabled) ShowItem();
}

void UIImageLoadingItemBase::StartLoadingTexture() {
  if (!_enabled || _itemId.empty() || _loadingTexture || GetTexture()) return;
  ShowSpinner(true);
  // Set before LoadImage, since an answer that comes at once clears it again.
  _loadingTexture = true;
  // A file that came while the tile was disabled is decoded now, without a new request.
  if (!_textureBytes.empty()) return SetImage(std::exchange(_textureBytes, {}));
  if (!LoadImage()) StopLoadingTexture();
}

void UIImageLoadingItemBase::ReloadTexture() {
  // Removed from the manager first, so that the Release inside ForgetPreview finds it gone and
  // does not unload it a second time.
  if (const auto shown = GetTexture()) _texturesManager->RemoveImageTexture(shown->Name);
  ForgetPreview();
  StartLoadingTexture();
}

Action<Bytes> UIImageLoadingItemBase::BytesAnswer() {
  return Guarded(this, [this, request = _request](Bytes file) {
    if (request == _request) OnBytes(std::move(file));
  });
}

Action<std::shared_ptr<Texture>> UIImageLoadingItemBase::TextureAnswer() {
  return [tile = Handle<UIImageLoadingItemBase>(this), request = _request](std::shared_ptr<Texture> texture) {
    if (tile && tile->_request == request && tile->_enabled && !tile->GetTexture()) {
      tile->ShowTexture(std::move(texture));
    } else if (texture) {
      // The texture was loaded on this tile's behalf, so one that comes too late has to be given
      // back.
      Release(*texture);
    }
  };
}

void UIImageLoadingItemBase::Decode(Bytes file, TextureFormat format, IVec2 size) {
  // Kept because the model or the quality may have changed by the time the decoding is stopped,
  // and GetTextureId would then name another texture.
  _decodingId = GetTextureId();
  _texturesManager->LoadTextureFromBytes(_decodingId, std::move(file), format, size, TextureAnswer(), this);
}

void UIImageLoadingItemBase::OnEnable() {
  _enabled = true;
  ShowItem();
}

void UIImageLoadingItemBase::OnDisable() {
  _enabled = false;
  RemoveHint();
  UnloadTexture();
}

void UIImageLoadingItemBase::ShowItem() {
  StartLoadingTexture();
  if (!_itemId.empty() && _itemId == _animatedKey) _hintRoutine = StartRoutine(CoShowHint(false));
}

void UIImageLoadingItemBase::OnListDragChanged(const std::string& listType, bool draging) {
  if (listType != _listType) return;
  SetDraging(draging);
  // The end of a drag is also another chance for a preview that did not arrive before.
  if (!draging) StartLoadingTexture();
}

void UIImageLoadingItemBase::OnBytes(Bytes file) {
  // Disabling the tile clears _loadingTexture but not the request number, so enabling it again can
  // ask twice under one number. A later file is ignored once the first is shown or being decoded.
  if (GetTexture() || !_decodingId.empty()) return;
  if (file.empty()) {
    // The spinner stays on, and the cleared flag lets the next drag end or enabling try again.
    _loadingTexture = false;
  } else if (_enabled) {
    SetImage(std::move(file));
  } else {
    _textureBytes = std::move(file);
  }
}

/// The manager answers null only for a file that it could not decode.
void UIImageLoadingItemBase::ShowTexture(std::shared_ptr<Texture> texture) {
  // Cleared before OnPreviewDamaged, which in a derived tile may reload and start a new decoding.
  _decodingId.clear();
  _loadingTexture = false;
  if (!texture) return OnPreviewDamaged();
  ShowSpinner(false);
  _image->SetTexture(std::move(texture));
}

void UIImageLoadingItemBase::OnPreviewDamaged() {
  ShowSpinner(true);
  _image->SetTexture(nullptr);
}

void UIImageLoadingItemBase::StopLoadingTexture() {
  if (!_decodingId.empty()) _texturesManager->StopLoadingTexture(std::exchange(_decodingId, {}), this);
  _loadingTexture = false;
  ShowSpinner(false);
}

void UIImageLoadingItemBase::UnloadTexture() {
  StopLoadingTexture();
  if (const auto shown = GetTexture()) Release(*shown);
  _image->SetTexture(nullptr);
}

void UIImageLoadingItemBase::ForgetPreview() {
  UnloadTexture();
  _textureBytes = {};
  // BytesAnswer and TextureAnswer compare their captured number with this one, so answers given
  // out before this point no longer reach the tile.
  ++_request;
}

void UIImageLoadingItemBase::ShowSpinner(bool shown) {
  if (_loadingTweeen) _loadingTweeen->Owner().SetActive(shown);
}

Routine UIImageLoadingItemBase::CoShowHint(bool full) {
  co_await NextFrame();
  _hintAnimation = Instantiate(BuildHintOverlay, _image, Theme::kCardRadius);
  if (full) {
    _hintAnimation->ShowFullAnim(Tween::kForever);
  } else {
    _hintAnimation->ShowCicleAnim();
  }
  // The overlay stays after its animation has come to rest, until the hint moves to another item
  // or is reset.
  co_await WaitUntil([this] { return _animatedKey != _itemId; });
  RemoveHint();
}

void UIImageLoadingItemBase::RemoveHint() {
  // Stopped first, so that a routine still waiting for its frame cannot build an overlay after
  // this.
  _hintRoutine.Stop();
  if (_hintAnimation) std::exchange(_hintAnimation, nullptr)->Owner().Destroy();
}

}  // namespace Kavento::Faceton
