/*
 * Hands calls on to the children and sums up their state: the parent is inited when all of them
 * are, and has an ad ready when one of them has. Banner calls go to a single child that the
 * derived class picks. The controller and the expiration times are kept here and given out again
 * in `StartChildren`, so children added after they were set still get them.
 */
#include "ads/platforms/parent_ad_platform.h"

#include <algorithm>

#include "ads/platforms/relay.h"

namespace Kavento::Faceton {

// True for an empty list as well.
bool ParentAdPlatform::Inited() const { return std::ranges::all_of(_children, &IAdsPlatform::Inited); }

bool ParentAdPlatform::AddChild(IAdsPlatform& child) {
  // A child is known by its name, so a second platform with the same name is refused.
  if (FindChild(child.Name())) return false;
  _children.push_back(&child);
  child.OnInited.Subscribe(this, [this] {
    // Each child's start checks them all: of three children, the first two raise nothing and the
    // last one raises the event.
    if (Inited()) OnInited.Raise();
  });
  Relay(*this, child.OnBannerImpressionTracked, OnBannerImpressionTracked);
  for (const AdType type : kFullScreenAdTypes) Relay(*this, child.EventsOf(type).Loaded, EventsOf(type).Loaded);
  return true;
}

void ParentAdPlatform::RemoveChild(IAdsPlatform& child) {
  std::erase(_children, &child);
  child.OnInited.Unsubscribe(this);
  child.OnBannerImpressionTracked.Unsubscribe(this);
  for (const AdType type : kFullScreenAdTypes) {
    const KindEvents events = child.EventsOf(type);
    // Covers more events than `AddChild` subscribes to, so what a derived class has subscribed
    // under this owner ends too.
    for (EventBase* event :
         std::initializer_list<EventBase*>{&events.Loaded, &events.LoadFailed, &events.Shown, &events.ImpressionTracked,
                                           &events.Closed, &events.Expired}) {
      event->Unsubscribe(this);
    }
  }
}

IAdsPlatform* ParentAdPlatform::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(_children, name, &IAdsPlatform::Name);
  return found == _children.end() ? nullptr : *found;
}

IAdsPlatform* ParentAdPlatform::FirstReadyChild(AdType type) const {
  // Children are asked in the order they were added, so an earlier one wins when several are
  // ready.
  const auto found = std::ranges::find_if(_children, [type](IAdsPlatform* child) { return child->IsReady(type); });
  return found == _children.end() ? nullptr : *found;
}

void ParentAdPlatform::SetController(IAdsController& controller) {
  AbstractBaseAdPlatform::SetController(controller);
  for (IAdsPlatform* child : _children) {
    child->SetController(controller);
    // Stops the children from requesting on their own, which would double the parent's requests.
    child->SetDependencyState(AdPlatformDependencyState::Dependent);
  }
}

void ParentAdPlatform::InitializeInternal() { StartChildren(); }

void ParentAdPlatform::StartChildren() {
  if (!_adsController) return;
  // Reaches children that were added after the controller was set; they need it before they start.
  SetController(*_adsController);
  for (IAdsPlatform* child : _children) {
    child->Initialize();
    for (const AdType type : kFullScreenAdTypes) child->SetExpirationTime(type, _expirationTimes[type]);
  }
}

void ParentAdPlatform::SetConsentState(bool isGranted) {
  for (IAdsPlatform* child : _children) child->SetConsentState(isGranted);
}

void ParentAdPlatform::RecacheAds() {
  if (!Inited()) return;
  for (IAdsPlatform* child : _children) child->RecacheAds();
  if (!IsIndependent()) return;
  // The children have only passed the call down so far, so the parent makes the requests itself,
  // unless it has a parent of its own.
  for (const AdType type : kFullScreenAdTypes) Request(type);
}

void ParentAdPlatform::SetExpirationTime(AdType type, int seconds) {
  _expirationTimes[type] = seconds;
  for (IAdsPlatform* child : _children) child->SetExpirationTime(type, seconds);
}

void ParentAdPlatform::ShowBanner() {
  if (IAdsPlatform* child = BannerChild()) child->ShowBanner();
}

void ParentAdPlatform::HideBanner() {
  if (IAdsPlatform* child = BannerChild()) child->HideBanner();
}

void ParentAdPlatform::SetBannerBackground(Color color) {
  if (IAdsPlatform* child = BannerChild()) child->SetBannerBackground(color);
}

float ParentAdPlatform::GetBannerHeight() const {
  const IAdsPlatform* child = BannerChild();
  return child ? child->GetBannerHeight() : 0;
}

}  // namespace Kavento::Faceton
