#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace Kavento {
class Image;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

struct AdsBannerViewSignal;

struct AdsBannerOptions {
  /// Fills the strip behind the banner.
  std::optional<Color> Background;
  /// The background shows only while the banner does.
  bool HideImageIfPaidBannerView = false;
  /// Something else that grows by the banner's height, such as the panel that holds the strip.
  Handle<LayoutElement> AddHeightLayoutElement;
};

/// An empty strip that keeps a screen's controls clear of the banner, which the ad SDK draws over the bottom of the
/// window. It measures itself again at the end of its first frame and when the window is resized, and takes no room
/// while banners have been off since the screen was built.
class UIAdsBanner : public Component {
 public:
  /// The strip's height in canvas units, for what cannot be laid out around it. 0 when banners are off.
  static float ReservedHeight();

  void Recalculate();

 private:
  friend UIAdsBanner& BuildAdsBanner(Node parent, const AdsBannerOptions& options);

  void Awake() override;
  void Start() override { StartRoutine(CoRecalculate()); }
  void Update() override;
  Routine CoRecalculate();
  void Resize(float height, float growth);
  void OnBannerView(const AdsBannerViewSignal& signal);
  void HideBackground();

  Injected<SignalBus> _signalBus;
  Handle<LayoutElement> _addHeightLayoutElement;
  Handle<Image> _backgroundImage;
  bool _hideImageIfPaidBannerView = false;
  /// The size of the window when it was last measured.
  std::optional<IVec2> _window;
};

/// Adds the strip along the parent's bottom edge; in a column, make it the last child.
UIAdsBanner& BuildAdsBanner(Node parent, const AdsBannerOptions& options = {});

}  // namespace Kavento::Faceton
