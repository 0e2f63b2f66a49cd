/*
 * Filters the game's analytics events down to what the attribution service receives. SendEvent
 * looks up a token, reports the revenue of full-screen ad impressions, and passes on the listed
 * milestones with their parameters as text. Init starts the service before asking it for the
 * device id, and FirebaseInited later supplies the push token.
 */
#include "services/analytics/adjust_analytics_platform.h"

#include "engine/core/log.h"
#include "platform/firebase.h"
#include "platform/service_settings.h"

namespace Kavento::Faceton {
namespace {

constexpr std::array<std::string_view, 7> kValidEvents = {"app_game_ended_2",  "app_game_ended_5",  "app_game_ended_10",
                                                          "app_game_ended_15", "app_game_ended_20", "app_game_ended_25",
                                                          "app_game_ended_30"};

// The impression must carry all four parameters, with the revenue held as a double: std::get
// throws on another type, even an integer.
AdjustAdRevenue RevenueOf(const AnalyticsParameters& impression) {
  return {.Source = "applovin_max_sdk",
          .Revenue = std::get<double>(impression.at("revenue")),
          .Currency = "USD",
          .Network = ToText(impression.at("network_name")),
          .Unit = ToText(impression.at("adunit_id")),
          .Placement = ToText(impression.at("network_placement_id"))};
}

}  // namespace

void AdjustAnalyticsPlatform::Init() {
  const AttributionKeys& keys = Inject<ServiceSettings>().Attribution;
  _adjust->Start({.AppToken = keys.AppToken,
                  .Environment = AdjustEnvironment::Production,
                  .UrlStrategyDomains = keys.UrlDomains,
                  .UseSubdomains = true,
                  .IsDataResidency = false,
                  .IsSendingInBackgroundEnabled = true,
                  .IsLogSuppressed = true,
                  .FacebookAppId = keys.FacebookAppId});
  // Called only to start the request for the id, so that later calls can find it filled in.
  GetUserId();
}

void AdjustAnalyticsPlatform::FirebaseInited() {
  FirebaseMessaging& messaging = Inject<FirebaseMessaging>();
  messaging.GetToken(Guarded(this, &AdjustAnalyticsPlatform::OnTokenReceived));
  // The request above covers the token that exists now, the subscription those issued later. Both
  // end in the same handler, which drops an empty token.
  messaging.OnTokenReceived.Subscribe(this, &AdjustAnalyticsPlatform::OnTokenReceived);
}

void AdjustAnalyticsPlatform::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
  AdjustEvent event{.Token = GetTokenByName(name)};
  if (event.Token.empty()) {
    // Most events have none, so only a developer's log hears of it.
    if (Log::IsEnabled()) Log::Warning("[AdjustAnalyticsPlatform] No token for " + name + " event");
    return;
  }

  if (name == "ads_rewarded_impression" || name == "ads_interstitial_impression") {
    _adjust->TrackAdRevenue(RevenueOf(parameters));
  }
  // The two impression events are not in the list, so they end here, reported as revenue alone.
  if (std::ranges::count(kValidEvents, name) == 0) return;
  for (const auto& [key, value] : parameters) event.CallbackParameters.emplace_back(key, ToText(value));
  _adjust->TrackEvent(event);
}

std::string AdjustAnalyticsPlatform::GetUserId() {
  // The answer arrives through the callback, so a call may return an empty id that a later one
  // returns filled.
  if (_deviceId.empty()) _adjust->GetDeviceId(Guarded(this, [this](const std::string& id) { _deviceId = id; }));
  return _deviceId;
}

std::string AdjustAnalyticsPlatform::GetTokenByName(const std::string& name) {
  // The mapping is loaded at the first lookup and kept for all later ones.
  if (!_tokens) _tokens = TokensMapping::Load();
  return (*_tokens)[name];
}

void AdjustAnalyticsPlatform::OnTokenReceived(const std::string& token) {
  if (!token.empty()) _adjust->SetPushToken(token);
}

}  // namespace Kavento::Faceton
