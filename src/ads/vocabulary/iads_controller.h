#pragma once

#include "engine/core/object.h"

namespace Kavento::Faceton {

/// The rules as the ad platforms see them.
class IAdsController : public Object {
 public:
  virtual bool IsInited() const = 0;
  virtual bool IsBannerEnabled() const = 0;
  virtual bool IsInterEnabled() const = 0;
  virtual bool IsRewardEnabled() const = 0;
  /// Interstitials are loaded even while they are switched off.
  virtual bool IsInterLoadAlways() const = 0;
  virtual bool IsReadyToCacheInterstitial() const = 0;

  virtual void SetBannerHiddenCauseFullScreenAds(bool isHidden) = 0;
};

}  // namespace Kavento::Faceton
