/*
 * Gathers the mediation SDKs as children and raises their full-screen events as its own. A request
 * goes to all children, while showing and pricing go to the one with the highest revenue; the ad
 * info comes from the first ready child instead. Children have to be added before StartChildren is
 * called.
 */
#include "ads/mediation/composite_platform.h"

#include <algorithm>

#include "ads/applovin/applovin_platform.h"
#include "ads/platforms/relay.h"

namespace Kavento::Faceton {

// Can be called again with another list: one without max removes an AppLovin child that was added
// before.
void CompositePlatform::InitializePlatforms(const std::vector<MediatorTypes>& types, const std::string&) {
  if (std::ranges::count(types, MediatorTypes::max) > 0) {
    AddMediator(CreatePlatform<ApplovinPlatform>());
  } else if (IAdsPlatform* applovin = FindChild(ApplovinPlatform::PlatformName)) {
    RemoveChild(*applovin);
  }
  StartChildren();
}

void CompositePlatform::AddMediator(IAdsPlatform& mediator) {
  // Only a child that was really added is relayed, since a second relay would raise its events
  // twice.
  if (!AddChild(mediator)) return;
  for (const AdType type : kFullScreenAdTypes) {
    const KindEvents from = mediator.EventsOf(type);
    const KindEvents to = EventsOf(type);
    Relay(*this, from.LoadFailed, to.LoadFailed);
    Relay(*this, from.Shown, to.Shown);
    Relay(*this, from.ImpressionTracked, to.ImpressionTracked);
    Relay(*this, from.Closed, to.Closed);
    Relay(*this, from.Expired, to.Expired);
  }
}

void CompositePlatform::SetDependencyState(AdPlatformDependencyState state) {
  ParentAdPlatform::SetDependencyState(state);
  for (IAdsPlatform* child : _children) child->SetDependencyState(state);
}

// Each child throttles its own requests.
void CompositePlatform::RequestInternal(AdType type) {
  ClearRequest(type);
  for (IAdsPlatform* child : _children) child->Request(type);
}

bool CompositePlatform::Show(AdType type, const std::string& placement, CallbacksData callbacks) {
  IAdsPlatform* const child = BestPayingChild(type);
  return child && child->Show(type, placement, std::move(callbacks));
}

double CompositePlatform::GetCurrentRevenue(AdType type) {
  IAdsPlatform* const child = BestPayingChild(type);
  return child ? child->GetCurrentRevenue(type) : 0;
}

OptionalAdInfo CompositePlatform::GetAdInfo(AdType type) {
  IAdsPlatform* const child = FirstReadyChild(type);
  return child ? child->GetAdInfo(type) : std::nullopt;
}

IAdsPlatform* CompositePlatform::BestPayingChild(AdType type) const {
  // An empty list has no greatest element to dereference. With equal prices the first child wins,
  // so if all report 0 the first is returned, ready or not.
  if (_children.empty()) return nullptr;
  return *std::ranges::max_element(_children, {},
                                   [type](IAdsPlatform* child) { return child->GetCurrentRevenue(type); });
}

IAdsPlatform* CompositePlatform::BannerChild() const { return FindChild(ApplovinPlatform::PlatformName); }

}  // namespace Kavento::Faceton
