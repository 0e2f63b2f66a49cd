#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

class DialogPreview;
class GameConfig;
class NativePopupManager;
class RuntimeGameConfig;
class UILocalizationText;
struct ImageModel;

/// Unlocks a premium picture, or tomorrow's daily one, for a rewarded video. The main menu and the colouring scene
/// each bind one.
class UIPremiumImageBanner : public UIScrollSnapBanner {
 public:
  static constexpr char PrefabName[] = "UIPremiumImageBanner";

  /// `callback` runs when the picture may be opened. `closeCallback` runs at most once: when the player declines with
  /// the cross or the back key, or when the attempt ends with no dialog left to slide away. Either may be empty.
  /// With `hideBanner` the ad banner is off while the dialog is open, and on after it.
  void OpenBanner(const std::string& imageId, const ImageModel& imageItem, bool hideBanner, Action<> callback,
                  Action<> closeCallback);
  void OnCloseClick() override;

 private:
  friend UIPremiumImageBanner& BuildPremiumImageBanner();

  using UIScrollSnapBanner::OpenBanner;
  void Awake() override;
  void OnSelectionChangeEnd(int page) override;

  void ShowPicture(const ImageModel& imageItem);
  void OnRewardAdsClick();
  void OnRewardSelectionChangeEndEvent(int page);
  /// Starts the video, or unlocks without one where that is allowed. False when neither can be done.
  bool TryUnlock();
  void OnWatchedVideo();
  void RunCloseCallback();

  Handle<DialogPreview> _preview;
  Handle<GameObject> _secretImage;
  Handle<UILocalizationText> _title;
  Handle<Button> _rewardAdsButton;
  /// The button's page, and one that says that there is no video.
  Handle<Kavento::ScrollSnap> _rewardedScrollSnap;

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<NativePopupManager> _nativePopupManager;

  Action<> _callback;
  Action<> _closeCallback;
  std::string _imageId;
  bool _isDaily = false;
};

UIPremiumImageBanner& BuildPremiumImageBanner();

}  // namespace Kavento::Faceton
