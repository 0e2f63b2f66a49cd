/*
 * Builds the strip, its optional background and its settings; as a friend of UIAdsBanner it can
 * fill the private fields directly.
 */
#include "ads/banner/ui_ads_banner.h"
#include "engine/ui/builder.h"

namespace Kavento::Faceton {

UIAdsBanner& BuildAdsBanner(Node parent, const AdsBannerOptions& options) {
  const Node strip = AddNode(parent, "AdsBanner").Height(UIAdsBanner::ReservedHeight()).Bottom();
  UIAdsBanner& banner = *strip.Add<UIAdsBanner>();
  if (options.Background) {
    const Widget<Image> background = AddBox(strip, "Background", *options.Background);
    // _backgroundImage stays unset when no colour is given, so the banner tests it before use.
    background.Add<WindowSpan>();
    banner._backgroundImage = background;
  }
  banner._hideImageIfPaidBannerView = options.HideImageIfPaidBannerView;
  banner._addHeightLayoutElement = options.AddHeightLayoutElement;
  return banner;
}

}  // namespace Kavento::Faceton
