#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

// The five Firebase services, each bound in the process container. Every callback comes on the main thread.

namespace Kavento {

enum class DependencyStatus { Available, UnavailableOther };

/// Must have answered `Available` before any other Firebase service is used.
class FirebaseApp {
 public:
  virtual ~FirebaseApp() = default;

  virtual void CheckAndFixDependencies(Action<DependencyStatus> callback) = 0;
};

struct FirebaseParameter {
  std::string Name;
  std::variant<std::string, int64_t, double> Value;
};

/// Receives the game's events. `LogEvent` may be called from any thread.
class FirebaseAnalytics {
 public:
  virtual ~FirebaseAnalytics() = default;

  virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
  /// Forgets the user and everything that was collected.
  virtual void ResetAnalyticsData() = 0;
};

/// Receives non-fatal error reports, from any thread.
class Crashlytics {
 public:
  virtual ~Crashlytics() = default;

  virtual void LogException(const std::string& message) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

enum class FetchStatus { Success, Failure, Pending };

struct RemoteConfigSettings {
  int64_t FetchTimeoutMilliseconds = 0;
  int64_t MinimumFetchIntervalMilliseconds = 0;
};

/// Tunable values, as texts by key.
class FirebaseRemoteConfig {
 public:
  virtual ~FirebaseRemoteConfig() = default;

  virtual void SetDefaults(std::map<std::string, std::string> defaults, Action<> callback) = 0;
  virtual void SetConfigSettings(RemoteConfigSettings settings, Action<> callback) = 0;
  /// Calls back whatever the outcome, which `LastFetchStatus` then tells.
  virtual void FetchAndActivate(Action<> callback) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  /// The activated value, else the default, else an empty text.
  virtual std::string GetValue(const std::string& key) const = 0;
};

/// The address under which this installation could be sent messages.
class FirebaseMessaging {
 public:
  virtual ~FirebaseMessaging() = default;

  /// Answers an empty token on failure.
  virtual void GetToken(Action<const std::string&> callback) = 0;

  Event<std::string> OnTokenReceived;
};

}  // namespace Kavento
