/*
 * Keeps the strip as high as the banner needs. The height is computed on demand and applied at the
 * end of the first frame and after each change of window size, while signals switch the strip on
 * and its background on or off.
 */
#include "ads/banner/ui_ads_banner.h"

#include "ads/ads_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "platform/max_sdk.h"
#include "services/screen/display_info.h"
#include "shell/signals/ads_signals.h"

namespace Kavento::Faceton {
namespace {

/// Between the banner and the screen's controls, in density-independent units.
constexpr float kMargin = 3;

}  // namespace

float UIAdsBanner::ReservedHeight() {
  if (!AdsManager::IsBannerEnabled()) return 0;
  // With an adaptive height of 50, a density of 3 and a canvas scale of 2 this gives (50 + 3) * 3
  // / 2 = 79.5 canvas units.
  return (Inject<MaxSdk>().Banner().AdaptiveHeight() + kMargin) * DisplayInfo::Density() / Canvas::ScaleFactor();
}

void UIAdsBanner::Awake() {
  _signalBus->Subscribe<AdsBannerViewSignal>(this, &UIAdsBanner::OnBannerView);
  _signalBus->Subscribe<AdsBannerPlaceholderViewSignal>(this, &UIAdsBanner::HideBackground);
  if (!AdsManager::IsBannerEnabled()) Owner().SetActive(false);
}

Routine UIAdsBanner::CoRecalculate() {
  co_await EndOfFrame();
  Recalculate();
}

void UIAdsBanner::Recalculate() {
  if (IsActiveAndEnabled()) Resize(ReservedHeight(), ReservedHeight());
}

void UIAdsBanner::Update() {
  // _window is empty until the first measurement, so nothing happens before it. Only the
  // difference is passed as growth: from 79.5 to 90 the other element grows by 10.5.
  if (_window && *_window != Display::Size()) Resize(ReservedHeight(), ReservedHeight() - Transform().Size().y);
}

void UIAdsBanner::Resize(float height, float growth) {
  _window = Display::Size();
  Node(*this).Height(height).Bottom();
  if (LayoutElement* const element = _addHeightLayoutElement) {
    element->SetPreferredHeight(element->PreferredHeight().value_or(0) + growth);
  }
}

void UIAdsBanner::OnBannerView(const AdsBannerViewSignal& signal) {
  // Banners that come on after the screen was built still need their room, which the start then measures.
  if (signal.Show && !Owner().ActiveSelf()) Owner().SetActive(true);
  if (_hideImageIfPaidBannerView && _backgroundImage) _backgroundImage->SetEnabled(signal.Show && signal.Really);
}

void UIAdsBanner::HideBackground() {
  if (_backgroundImage) _backgroundImage->SetEnabled(false);
}

}  // namespace Kavento::Faceton
