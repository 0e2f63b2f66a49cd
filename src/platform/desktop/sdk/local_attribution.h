/*
 * Declares two desktop SDKs for attribution: one writes to a shared journal between a start with a
 * token and a request to be forgotten, the other only remembers whether its start succeeded.
 */
#pragma once

#include <atomic>
#include <memory>

#include "engine/core/service.h"
#include "platform/adjust_sdk.h"
#include "platform/facebook_sdk.h"

namespace Kavento {

class Journal;
class SdkScript;

/// Writes what it tracks to the analytics journal, and answers the attribution of the local settings.
class LocalAdjustSdk : public AdjustSdk {
 public:
  explicit LocalAdjustSdk(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

  // An empty token leaves tracking off, and the track methods then return before they build an
  // entry.
  void Start(const AdjustConfig& config) override { _isTracking = !config.AppToken.empty(); }
  void GetDeviceId(Action<const std::string&> callback) override;
  void GetAttribution(Action<const std::optional<AdjustAttribution>&> callback) override;
  void TrackEvent(const AdjustEvent& event) override;
  void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
  void SetPushToken(const std::string&) override {}
  // Only stops new entries; a later Start with a token turns tracking on again.
  void GdprForgetMe() override { _isTracking = false; }

 private:
  Injected<SdkScript> _script;
  std::shared_ptr<Journal> _journal;
  // Atomic, so one thread may track while another starts or stops the tracking.
  std::atomic<bool> _isTracking = false;
};

/// Starts, and tells no one.
class LocalFacebookSdk : public Service, public FacebookSdk {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Init(Action<> onComplete, Action<bool> onGameShown) override;
  void ActivateApp() override {}

 private:
  // Set by the script's answer to Init, so it stays false until that arrives.
  bool _isInitialized = false;
};

}  // namespace Kavento
