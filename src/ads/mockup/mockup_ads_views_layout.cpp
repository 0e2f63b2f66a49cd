/*
 * Builds the test banner, interstitial and rewarded video out of plain widgets, each on its own
 * canvas that is kept across scenes. The two full-screen builders share one panel with the
 * placement and a close button, and the rewarded one adds a reward button and a status line to it.
 */
#include "ads/mockup/mockup_ads_views.h"
#include "toolkit/theme/widgets.h"

// Only developers see these views, so their texts are not translated.

namespace Kavento::Faceton {
namespace {

/// Above the loading cover, as a real ad would be.
constexpr int kBannerOrder = 1100;
// Higher than the banner's order, so that a full-screen ad covers a banner that is still up.
constexpr int kFullScreenOrder = 1110;

Node NewAdCanvas(std::string name, int sortingOrder) {
  const Node canvas = NewCanvas(std::move(name), sortingOrder);
  canvas.Owner().KeepAcrossScenes();
  return canvas;
}

Node AddAdPanel(MockupAdsInterstitial& view, std::string_view title, const std::string& placement) {
  AddBox(view, "Backdrop", Theme::kInk).Add<WindowSpan>();
  const Node panel = Theme::DialogPanel(view, "Panel");
  Theme::Label(panel, "Title", Theme::kSection.Center(), title);
  Theme::Label(panel, "Placement", Theme::kCaption.Center(), placement);
  // The rewarded view comes through here too, so its close button also calls `OnClose`.
  Theme::TintButton(panel, "Close", "Close")->OnClick.Subscribe(&view, &MockupAdsInterstitial::OnClose);
  return panel;
}

}  // namespace

MockupAdsBanner& BuildMockupAdsBanner() {
  const Node canvas = NewAdCanvas("MockupAdsBanner", kBannerOrder);
  // The height is set in canvas units, so pixels are divided by the scale factor: at a factor of 2
  // the strip takes half as many units and still covers the same pixels.
  const Node strip =
      AddBox(canvas, "Strip", Theme::kTrack).Height(MockupAdsBanner::kHeightInPixels / Canvas::ScaleFactor()).Bottom();
  Theme::Label(strip, "Title", Theme::kRow.Center(), "Test banner");
  return *canvas.Add<MockupAdsBanner>();
}

MockupAdsInterstitial& BuildMockupAdsInterstitial(const std::string& placement, Action<> onClose) {
  auto& view = *NewAdCanvas("MockupAdsInterstitial", kFullScreenOrder).Add<MockupAdsInterstitial>(std::move(onClose));
  AddAdPanel(view, "Test interstitial", placement);
  return view;
}

MockupAdsReward& BuildMockupAdsReward(const std::string& placement, Action<> onClose, Action<> onReward) {
  auto& view =
      *NewAdCanvas("MockupAdsReward", kFullScreenOrder).Add<MockupAdsReward>(std::move(onClose), std::move(onReward));
  const Node panel = AddAdPanel(view, "Test video", placement);
  view._rewardButton = Theme::RewardButton(panel, "Reward", "Get the reward");
  view._rewardButton->OnClick.Subscribe(&view, &MockupAdsReward::OnRewarded);
  view._statusText = Theme::Label(panel, "Status", Theme::kBody.Center());
  return view;
}

}  // namespace Kavento::Faceton
