#pragma once

#include "engine/ui/builder.h"
#include "library_ui/tiles/ui_image_loading_item.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {

class ButtonPointer;
class NativePopupManager;
class RuntimeGameConfig;
class SceneLoader;
class UIPremiumImageBanner;
class UIRectTransformTweenScale;

struct TileOptions {
  float Size = 484;
  /// The first picture that the tile shows is downloaded along with its preview.
  bool CachesPicture = false;
};

/// The square that the player taps to open a picture: its preview, or the player's own screenshot, under the badges of
/// its state.
class UIImageItem : public UIImageLoadingItem<ImageModel> {
 public:
  using UIImageLoadingItem::SetItem;
  void SetItem(const std::string& listType, const Item& item) override;

  /// Opens the picture as a tap does. `forceDisableAds` skips the interstitial and the lock.
  void SelectImage(bool forceDisableAds);
  /// Whether taps are honoured.
  void SetActive(bool active) { _active = active; }

  /// The picture is locked.
  bool Premium() const;
  /// The card with all that shows and takes taps. A list may move it aside from the tile's own place.
  RectTransform& Container() const { return *_container; }

  /// Set by a banner that opens its picture through this tile.
  bool isBannerImage = false;

 protected:
  /// Every way from the tile into its picture ends here.
  virtual void LoadViewer(bool ads);
  virtual void OpenPaidBannerForStartColoringImage();
  /// Shows or hides the lock.
  virtual void SetPremium(bool premium);
  void UpdateItem();

  void Start() override;

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<UIPremiumImageBanner> _premiumImageBanner;

  /// The corner badges, top left and bottom right. A derived tile may hide or move them.
  Handle<RectTransform> _topBadges;
  Handle<RectTransform> _bottomBadges;

 private:
  friend void LayOutPictureTile(UIImageItem& tile, const TileOptions& options);

  bool LoadImage() override;
  std::string GetTextureId() const override;
  void SetImage(Bytes file) override;
  void SetDraging(bool draging) override;
  void OnPreviewDamaged() override;

  void SubscribeSignals();
  void UpdateRewardBadges();
  bool LoadOwnScreenshot(GameEnums::DevicePower quality);
  Action<const std::string&, Bytes, bool> PreviewAnswer();
  bool TakesTaps() const;
  void OnClick();
  void OnLongClick();
  void OnContinueColoringImage(bool isContinue);
  bool IsShowing(const std::string& imageId) const { return IsActiveAndEnabled() && imageId == GetItemId(); }
  Routine CoAnnounceFirstShow();
  void OnZoomOut();

  Injected<NativePopupManager> _nativePopupManager;
  Injected<SceneLoader> _sceneLoader;

  Handle<RectTransform> _container;
  /// Grows the preview to most of the screen's width; it shrinks back when the share preview closes.
  Handle<UIRectTransformTweenScale> _imageScaleTweener;
  Handle<ButtonPointer> _buttonPointer;
  Handle<Text> _idText;
  Handle<GameObject> _newBadgeImage;
  Handle<GameObject> _hotBadgeImage;
  Handle<GameObject> _bonusImage;
  Handle<GameObject> _achievementImageBadge;
  Handle<GameObject> _gameEventImageBadge;
  Handle<GameObject> _specialBadgeImage;
  Handle<GameObject> _doneImage;
  Handle<GameObject> _videoImage;

  GameEnums::DevicePower _loadPreviewQuality = GameEnums::DevicePower::MEDIUM;
  bool _userScreenshot = false;
  /// The player chose to restart this tile's picture, and the signal that opens it is about to come.
  bool _selected = false;
  bool _active = true;
  /// False while the tile is still to download its picture ahead.
  bool _caching = true;
  bool _hearsSignals = false;
};

/// Builds the card, the preview and the badges under a tile's object, and gives that its size.
void LayOutPictureTile(UIImageItem& tile, const TileOptions& options);

/// A picture tile, of a derived class if need be. Add what that class shows to its Container().
template <class Tile = UIImageItem>
Tile& BuildPictureTile(Node parent, const TileOptions& options = {}) {
  Tile& tile = *AddNode(parent, "Tile").Add<Tile>();
  LayOutPictureTile(tile, options);
  return tile;
}

}  // namespace Kavento::Faceton
