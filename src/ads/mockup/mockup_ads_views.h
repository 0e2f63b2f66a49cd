#pragma once

#include "engine/scene/component.h"

namespace Kavento {
class Button;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

/// Stands where a banner would. Each of these views is on a canvas of its own, which survives scene loads.
class MockupAdsBanner : public Component {
 public:
  static constexpr float kHeightInPixels = 168;
};

/// Covers the game until it is closed, and then destroys itself.
class MockupAdsInterstitial : public Component {
 public:
  explicit MockupAdsInterstitial(Action<> closeCallback) : _closeCallback(std::move(closeCallback)) {}

  void OnClose();

 private:
  Routine CoDestroy();

  Action<> _closeCallback;
};

/// The same with a button that stands for watching to the end.
class MockupAdsReward : public MockupAdsInterstitial {
 public:
  MockupAdsReward(Action<> closeCallback, Action<> rewardCallback)
      : MockupAdsInterstitial(std::move(closeCallback)), _rewardCallback(std::move(rewardCallback)) {}

 private:
  friend MockupAdsReward& BuildMockupAdsReward(const std::string& placement, Action<> onClose, Action<> onReward);

  void OnRewarded();

  Handle<Button> _rewardButton;
  Handle<Text> _statusText;
  Action<> _rewardCallback;
};

MockupAdsBanner& BuildMockupAdsBanner();
MockupAdsInterstitial& BuildMockupAdsInterstitial(const std::string& placement, Action<> onClose);
MockupAdsReward& BuildMockupAdsReward(const std::string& placement, Action<> onClose, Action<> onReward);

}  // namespace Kavento::Faceton
