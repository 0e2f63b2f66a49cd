#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "state/game_enums.h"

namespace Kavento {
class Button;
class GameObject;
class Graphic;
class Image;
class ScrollSnap;
class SignalBus;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

class BackButtonManager;
class GameConfig;
class NativePopupManager;
class ResultAnimator;
class RuntimeGameConfig;
class UIBlackoutImage;

/// The panel that adds uses to a booster for a rewarded video, and then offers to multiply them for a second one. The
/// scene's container answers with it.
class UIBusterAddMenu : public Component {
 public:
  /// Gets 0 for the first reward, and the factor of the double offer for the second.
  using RewardCallback = Action<std::uint32_t>;

  /// On a root canvas of its own, closed.
  static UIBusterAddMenu& Build();

  /// With `canUseFactor` it shows the double offer. Without a connection it says so and stays closed.
  void OpenBanner(GameEnums::SymbolItems symbol, RewardCallback rewardCallback, bool canUseFactor);
  void CloseBanner();

 private:
  /// What the first and the double offer both have.
  struct Offer {
    Handle<GameObject> Panel;
    Handle<Graphic> Gem;
    Handle<Image> Icon;
    Handle<Text> Name;
    Handle<Button> VideoButton;
    /// Holds the video button on its first page, and on its second says that there is no video.
    Handle<ScrollSnap> Pager;
    Handle<Button> CloseButton;
  };

  static Offer BuildOffer(GameObject& content, std::string name, const char* textKey);

  void Awake() override;
  bool CheckInternet() const;
  void ShowOffer(bool isDouble);
  void OnOpenBanner();
  void OnCloseBanner();
  Tween SlideTo(float x);
  float ClosedX() const;

  void OnRewardAdsClick();
  void OnRewardDoubleAdsClick();
  bool IsFreeWithoutVideo() const;
  void ShowVideo(const char* placement);
  void InvokeRewardCallbackAndCloseBanner();
  Routine CoOfferDouble(RewardCallback callback);

  Injected<BackButtonManager> _backButtonManager;
  Injected<GameConfig> _gameConfig;
  Injected<NativePopupManager> _nativePopupManager;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<UIBlackoutImage> _blur;

  Handle<RectTransform> _content;
  Offer _addOffer;
  Offer _doubleOffer;
  Handle<Button> _doubleClaimButton;
  Handle<ResultAnimator> _doubleCelebration;

  GameEnums::SymbolItems _itemId{};
  RewardCallback _callback;
  /// What the next reward is reported with.
  std::uint32_t _doubleFactor = 0;
  Tween _moveTween;
  bool _blurShowed = false;
};

}  // namespace Kavento::Faceton
