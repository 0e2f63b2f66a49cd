#pragma once

#include "ads/bidding/ads_config.h"
#include "ads/platforms/parent_ad_platform.h"

namespace Kavento::Faceton {

class AdmobStaticPlatform;
class CompositePlatform;

/// The game's own mediation, and the one platform that the rules talk to. For each load it learns what the mediation
/// SDKs offer, asks the bidding server for something better, and has Google load that. It shows in the server's order,
/// then by the static waterfall's draw, and last from the mediation SDKs.
class KaventoMediatorPlatform : public ParentAdPlatform {
 public:
  static constexpr char PlatformName[] = "KMP";

  std::string Name() const override { return PlatformName; }
  bool Inited() const override { return !_children.empty() && ParentAdPlatform::Inited(); }
  void InitializePlatforms(const std::vector<MediatorTypes>& types, const std::string& uid) override;

  /// Asking for an interstitial that is not there also requests one.
  bool IsReady(AdType type) override;
  bool Show(AdType type, const std::string& placement, CallbacksData callbacks) override;

  /// The network that the installation is attributed to.
  void SetUserSource(std::string source) { _source = std::move(source); }
  void SetAdmobMultiplier(float multiplier) { SetAdmobMultiplierConfig({multiplier, multiplier, multiplier}); }
  void SetAdmobMultiplierConfig(const AdmobMultiplierConfig& config);

  /// Each bidding request as JSON, and its reply or the text of its failure.
  Event<AdType, std::string> OnAdRequest;
  Event<AdType, std::string> OnAdResponse;

 private:
  /// What the next bidding request of one kind reports.
  struct History {
    OptionalAdInfo PreviousImpression;
    int Impressions = 0;
    AdsConfig Reply;
  };

  int MaxRequestTimeout() const override { return 20; }
  void RequestInternal(AdType type) override { StartRoutine(CoLoadCycle(type)); }
  IAdsPlatform* BannerChild() const override;

  void AddNetwork(IAdsPlatform& network);
  void OnChildShown(AdType type, const OptionalAdInfo& info);
  void OnChildImpression(AdType type, AdInfo info);
  void OnChildClosed(AdType type, const OptionalAdInfo& info);

  Routine CoLoadCycle(AdType type);
  Routine CoAwaitComposite(AdType type);
  Routine CoBid(AdType type);
  Routine CoLoadPlacements(AdType type, bool stopAfterFirst);

  bool ShowByReply(AdType type, const std::string& placement, const CallbacksData& callbacks);
  bool ShowWithoutBid(AdType type, const std::string& placement, const CallbacksData& callbacks);

  Handle<AdmobStaticPlatform> _waterfall;
  Handle<CompositePlatform> _composite;
  PerAdType<History> _history;
  std::string _uid;
  std::optional<std::string> _source;
};

}  // namespace Kavento::Faceton
