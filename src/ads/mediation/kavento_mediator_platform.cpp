/*
 * Runs the load cycle for each ad kind and picks the network that shows. A cycle first lets the
 * composite load, then bids with what that offers, and then has the children load the placements
 * of the reply. The reply stays in _history, where Show reads its order and the next bid reports
 * it together with the last impression. A closed or expired ad starts the next cycle.
 * InitializePlatforms must come first, as it creates the waterfall and the composite.
 */
#include "ads/mediation/kavento_mediator_platform.h"

#include "ads/bidding/ads_config_requester.h"
#include "ads/google/admob_static_platform.h"
#include "ads/mediation/composite_platform.h"
#include "ads/preferences/player_prefs_data.h"
#include "toolkit/timers/network_connection_checker.h"

namespace Kavento::Faceton {
namespace {

constexpr double kPauseAfterLoad = 0.02;

int StoredImpressions(AdType type) {
  return type == AdType::Rewarded ? PlayerPrefsData::TotalRewardedVideosCount() : PlayerPrefsData::TotalIntersCount();
}

void StoreImpression(AdType type) {
  // Capped one below the maximum before adding, so a full counter stays at its maximum instead of
  // overflowing.
  const int total = std::min(StoredImpressions(type), std::numeric_limits<int>::max() - 1) + 1;
  type == AdType::Rewarded ? PlayerPrefsData::SetTotalRewardedVideosCount(total)
                           : PlayerPrefsData::SetTotalIntersCount(total);
}

AnalyticsParameters AnalyticsParametersOf(const AdsConfig& reply) {
  AnalyticsParameters parameters;
  for (const AdsParamConfig& param : reply.Params) {
    if (param.A) parameters[param.Name] = param.Value;
  }
  return parameters;
}

}  // namespace

void KaventoMediatorPlatform::InitializePlatforms(const std::vector<MediatorTypes>& types, const std::string& uid) {
  _uid = uid;
  _waterfall = CreatePlatform<AdmobStaticPlatform>();
  _composite = CreatePlatform<CompositePlatform>();
  // This child also starts the Google SDK, which the waterfall uses without starting it.
  AddNetwork(CreatePlatform<AdmobPlatform>());
  AddNetwork(*_waterfall);
  AddNetwork(*_composite);
  _composite->InitializePlatforms(types, uid);
  StartChildren();
}

void KaventoMediatorPlatform::AddNetwork(IAdsPlatform& network) {
  if (!AddChild(network)) return;
  for (const AdType type : kFullScreenAdTypes) {
    const KindEvents events = network.EventsOf(type);
    events.Shown.Subscribe(this, [this, type](const OptionalAdInfo& info) { OnChildShown(type, info); });
    events.ImpressionTracked.Subscribe(this, [this, type](const AdInfo& info) { OnChildImpression(type, info); });
    events.Closed.Subscribe(this, [this, type](const OptionalAdInfo& info) { OnChildClosed(type, info); });
    // An expired ad is replaced through a whole new cycle, with a new bid, and not by the child
    // alone.
    events.Expired.Subscribe(this, [this, type] { Request(type); });
  }
}

IAdsPlatform* KaventoMediatorPlatform::BannerChild() const { return _composite.Get(); }

void KaventoMediatorPlatform::SetAdmobMultiplierConfig(const AdmobMultiplierConfig& config) {
  // Before InitializePlatforms there is no waterfall and the setting is lost, so it has to be made
  // afterwards.
  if (_waterfall) _waterfall->SetAdmobMultiplierConfig(config);
}

void KaventoMediatorPlatform::OnChildShown(AdType type, const OptionalAdInfo& info) {
  EventsOf(type).Shown.Raise(info);
  _adsController->SetBannerHiddenCauseFullScreenAds(true);
}

// The parameters are added before the impression is stored, so the next bid reports them too. The
// counters change before the event is raised, so a listener that starts a request finds them
// current. With 10 videos stored from earlier sessions, the third one now gives a session count of
// 3 and a total of 13.
void KaventoMediatorPlatform::OnChildImpression(AdType type, AdInfo info) {
  History& history = _history[type];
  info.AddCustomAnalyticsParameters(AnalyticsParametersOf(history.Reply));
  history.PreviousImpression = info;
  ++history.Impressions;
  StoreImpression(type);
  EventsOf(type).ImpressionTracked.Raise(info);
}

void KaventoMediatorPlatform::OnChildClosed(AdType type, const OptionalAdInfo& info) {
  EventsOf(type).Closed.Raise(info);
  // The ad may have been shown while its cycle still ran, which must not hold back the next one.
  ClearRequest(type);
  Request(type);
  _adsController->SetBannerHiddenCauseFullScreenAds(false);
}

// Cycles may overlap once the throttle has run out; a later reply then replaces the earlier one.
Routine KaventoMediatorPlatform::CoLoadCycle(AdType type) {
  // The composite is created after the waterfall, so this one test covers both.
  if (!_composite) co_return ClearRequest(type);
  // Not awaited: the waterfall loads alongside the bidding.
  if (type == AdType::Interstitial) _waterfall->Request(type);

  const bool hadMediatedAd = _composite->IsReady(type);
  if (!hadMediatedAd) co_await CoAwaitComposite(type);
  // True only for a video that the composite loaded during this cycle. One is then in hand
  // already, so a single placement is tried for a better one.
  const bool hasFreshVideo = type == AdType::Rewarded && !hadMediatedAd && _composite->IsReady(type);

  // The bid has to follow the composite's answer, because it reports the ad that the composite
  // holds.
  co_await CoBid(type);
  co_await CoLoadPlacements(type, hasFreshVideo);
  // An ad from any child ends the request, even if no placement of the reply has loaded.
  FirstReadyChild(type) ? ClearRequest(type) : PlanRetry(type);
}

Routine KaventoMediatorPlatform::CoAwaitComposite(AdType type) {
  const Object listener;
  bool hasAnswered = false;
  const KindEvents events = _composite->EventsOf(type);
  // Subscribed before the request, so that an answer given at once is not missed.
  events.Loaded.Subscribe(&listener, [&] { hasAnswered = true; });
  events.LoadFailed.Subscribe(&listener, [&] { hasAnswered = true; });
  _composite->Request(type);
  // The timeout keeps a silent SDK from blocking the bid for good; the cycle then goes on without
  // its ad.
  co_await WaitUntil([&] { return hasAnswered; }, MaxRequestTimeout());
}

Routine KaventoMediatorPlatform::CoBid(AdType type) {
  History& history = _history[type];
  BidRequest request{.Uid = _uid,
                     .Type = type,
                     .PrevAdInfo = history.PreviousImpression,
                     .MediatorAdInfo = _composite->GetAdInfo(type),
                     .SessionCount = history.Impressions,
                     .TotalCount = StoredImpressions(type),
                     .UserSource = _source,
                     .PrevAdsConfig = history.Reply,
                     .OnAdRequest = [this, type](const std::string& text) { OnAdRequest.Raise(type, text); },
                     .OnAdResponse = [this, type](const std::string& text) { OnAdResponse.Raise(type, text); }};
  // When no reply is handed over, the former one stays, and both loading and showing go by it
  // again.
  co_await AdsConfigRequester::GetAdsConfig(std::move(request),
                                            [&](AdsConfig reply) { history.Reply = std::move(reply); });
}

Routine KaventoMediatorPlatform::CoLoadPlacements(AdType type, bool stopAfterFirst) {
  // A copy, as an overlapping cycle can replace the stored reply while this loop is suspended, and
  // the iteration would then run over freed placements.
  const AdsConfig reply = _history[type].Reply;
  for (const AdConfig& placement : reply.Placements) {
    // Null for an unknown name and for a child that cannot load by bid, such as the composite.
    // Such a placement is passed over here and matters only for the order in ShowByReply.
    auto* const child = dynamic_cast<IKaventoMediatorAdPlatform*>(FindChild(placement.AdPlatformName()));
    // A ready interstitial child is passed over without ending the loop, so placements of other
    // children still get their turn. A ready rewarded child ends it after the call below.
    if (!child || (type == AdType::Interstitial && child->IsReady(type))) continue;
    co_await child->RequestByAdConfig(type, placement);
    co_await RealSeconds(kPauseAfterLoad);
    if (stopAfterFirst || child->IsReady(type)) break;
  }
}

bool KaventoMediatorPlatform::IsReady(AdType type) {
  if (type == AdType::Rewarded) return FirstReadyChild(type);
  // Without a connection even a held interstitial counts as not ready, and no request is started.
  // Rewarded videos are not tested for this.
  if (!NetworkConnectionChecker::IsConnectionReachable()) return false;
  if (FirstReadyChild(type)) return true;
  Request(type);
  return false;
}

bool KaventoMediatorPlatform::Show(AdType type, const std::string& placement, CallbacksData callbacks) {
  if (type == AdType::Interstitial && !NetworkConnectionChecker::IsConnectionReachable()) {
    // The caller waits for the closing to go on, so it is answered although nothing was shown.
    if (callbacks.CloseCallback) callbacks.CloseCallback();
    return false;
  }
  if (!_composite) return false;
  // Both attempts get the callbacks by reference and copy them, so the second still has them if
  // the first shows nothing.
  if (ShowByReply(type, placement, callbacks) || ShowWithoutBid(type, placement, callbacks)) return true;

  // A child may hold an ad that the latest reply does not name. It counts as ready, so nothing else would load.
  Request(type);
  return false;
}

bool KaventoMediatorPlatform::ShowByReply(AdType type, const std::string& placement, const CallbacksData& callbacks) {
  // The server's order decides, not the price: if the first placement's child has no ad and the
  // second's has one, the second shows.
  for (const AdConfig& config : _history[type].Reply.Placements) {
    IAdsPlatform* const child = FindChild(config.AdPlatformName());
    if (child && child->IsReady(type)) return child->Show(type, placement, callbacks);
  }
  return false;
}

bool KaventoMediatorPlatform::ShowWithoutBid(AdType type, const std::string& placement,
                                             const CallbacksData& callbacks) {
  const bool hasMediatedAd = _composite->IsReady(type);
  if (type == AdType::Rewarded) return hasMediatedAd && _composite->Show(type, placement, callbacks);

  // The waterfall can win its draw with nothing to show, and must not use up the caller's answer then.
  const Action<> onClose = _waterfall->IsReady(type) ? callbacks.CloseCallback : Action<>();
  // The composite is tried only when the waterfall has lost or could not show. With both ready, a
  // multiplier of 0.3 and a draw of 0.6, the waterfall declines and the composite shows.
  return _waterfall->ShowInterstitialByConditions(placement, hasMediatedAd, _composite->GetCurrentRevenue(type),
                                                  onClose) ||
         _composite->Show(type, placement, callbacks);
}

}  // namespace Kavento::Faceton
