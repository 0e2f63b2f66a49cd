/*
 * Plays two attribution SDKs on the desktop. Questions go through the SDK script, whose answer
 * picks between the local value and an empty one, while tracked events become journal entries as
 * long as tracking is on.
 */
#include "platform/desktop/sdk/local_attribution.h"

#include "platform/desktop/local_settings.h"
#include "platform/desktop/sdk/journal.h"
#include "platform/desktop/sdk_script.h"
#include "platform/device_info.h"

namespace Kavento {

// The callback runs on failure too, with an empty id. The lambda holds no `this`, so it needs no
// guard.
void LocalAdjustSdk::GetDeviceId(Action<const std::string&> callback) {
  _script->Answer(SdkCall::AdjustDeviceId,
                  [callback](bool succeeded) { callback(succeeded ? Inject<DeviceInfo>().UniqueIdentifier() : ""); });
}

void LocalAdjustSdk::GetAttribution(Action<const std::optional<AdjustAttribution>&> callback) {
  _script->Answer(SdkCall::AdjustAttribution, [callback](bool succeeded) {
    // The settings are read when the answer comes, not when the question is asked.
    callback(succeeded ? std::optional(Inject<LocalSettings>().Attribution) : std::nullopt);
  });
}

void LocalAdjustSdk::TrackEvent(const AdjustEvent& event) {
  if (!_isTracking) return;
  Json parameters = Json::Object{};
  // Both lists go into one object, so the journal does not tell which of them a name came from.
  for (const auto& [name, value] : event.CallbackParameters) parameters.Set(name, value);
  for (const auto& [name, value] : event.PartnerParameters) parameters.Set(name, value);
  _journal->Add(Json::Object{{"event", event.Token}, {"parameters", parameters}, {"service", "adjust"}});
}

void LocalAdjustSdk::TrackAdRevenue(const AdjustAdRevenue& revenue) {
  if (!_isTracking) return;
  const Json parameters =
      Json::Object{{"source", revenue.Source},   {"revenue", revenue.Revenue}, {"currency", revenue.Currency},
                   {"network", revenue.Network}, {"unit", revenue.Unit},       {"placement", revenue.Placement}};
  // Revenue has no token, so a fixed event name stands in the place where TrackEvent puts one.
  _journal->Add(Json::Object{{"event", "ad_revenue"}, {"parameters", parameters}, {"service", "adjust"}});
}

// `onComplete` runs after a failure as well, with the flag already set, so a caller learns the
// outcome from IsInitialized. The second callback is not called.
void LocalFacebookSdk::Init(Action<> onComplete, Action<bool>) {
  Inject<SdkScript>().Answer(SdkCall::FacebookInit, Guarded(this, [this, onComplete](bool succeeded) {
                               _isInitialized = succeeded;
                               onComplete();
                             }));
}

}  // namespace Kavento
