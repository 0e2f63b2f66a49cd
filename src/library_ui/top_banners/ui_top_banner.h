#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "state/models/top_banners_model.h"

namespace Kavento {
class SignalBus;
class Texture;
}  // namespace Kavento

namespace Kavento::Faceton {

class MakersPageLink;
class RuntimeGameConfig;
class SceneLoader;
class TexturesManager;
class UIImageItem;
class UITimer;
struct BannerLook;

/// What a view may ask of its carousel.
struct BannerHost {
  /// Decides anew which banners show. The view may not survive it.
  Action<> ReInit;
  Action<> ShowSalut;
};

/// The view of one top banner. UITopBannersManager makes it, initialises it once and destroys it.
class IBannerBase : public Component {
 public:
  using Model = TopBannersModel::TopBannerModel;

  void Initialize(std::shared_ptr<Model> bannerItem, BannerHost host);

  const std::string& Name() const { return _bannerItem->Name; }
  float ShowDuration() const { return _bannerItem->ShowDuration; }

 protected:
  virtual void OnInitialize() = 0;

  std::shared_ptr<Model> _bannerItem;
  BannerHost _host;
};

/// Shows a banner's own texts, and does what its type says when it is tapped.
class UITopBanner : public IBannerBase {
 protected:
  void OnInitialize() override;
  virtual void OpenImage();

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;

 private:
  friend class TopBannerLayout;

  void OnDestroy() override;

  void OnClick();
  void UnlockImage();
  void OpenGameEvent();
  void OpenLink();

  Injected<SceneLoader> _sceneLoader;
  Injected<TexturesManager> _texturesManager;
  Handle<Button> _button;
  Handle<MakersPageLink> _makersPage;
  /// The texture of which the view holds a reference, if any.
  std::string _textureKey;
};

/// Shows today's daily picture on a tile, and opens it.
class UITopBannerDailyImage : public UITopBanner {
  friend class TopBannerLayout;

  void OnInitialize() override;
  void OpenImage() override;

  Handle<UIImageItem> _imageItem;
};

/// Counts down to the start or the end of the current game event.
class UITopBannerGameEvent : public UITopBanner {
  friend class TopBannerLayout;

  void OnInitialize() override;
  /// A countdown stops while its view is hidden.
  void OnEnable() override;
  void ShowState();
  void SaluteOnce();

  Handle<Text> _eventName;
  Handle<GameObject> _comingSoonParent;
  Handle<GameObject> _colorNowParent;
  Handle<GameObject> _completedParent;
  Handle<UITimer> _startEventTimer;
  Handle<UITimer> _endEventTimer;
};

/// Builds the views.
class TopBannerLayout {
 public:
  static constexpr Vec2 kCardSize{1000, 420};

  /// An inactive view that fills `parent`. It takes over one reference to `image`, which may be null.
  static IBannerBase& Build(Node parent, const BannerLook& look, const std::shared_ptr<Texture>& image);

 private:
  static UITopBanner& AddPlain(Node view, Node words, const BannerLook& look);
  static UITopBanner& AddDaily(Node view, Node card, Node words, const BannerLook& look);
  static UITopBanner& AddGameEvent(Node view, Node words, const BannerLook& look);
};

}  // namespace Kavento::Faceton
