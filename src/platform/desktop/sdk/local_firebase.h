#pragma once

#include <memory>
#include <mutex>

#include "engine/core/service.h"
#include "platform/desktop/sdk/journal.h"
#include "platform/firebase.h"

namespace Kavento {

class SdkScript;
struct LocalSettings;

/// Always has its dependencies.
class LocalFirebaseApp : public FirebaseApp {
 public:
  void CheckAndFixDependencies(Action<DependencyStatus> callback) override;
};

/// Writes events to the analytics journal while collection is on, which it is not at first.
class LocalFirebaseAnalytics : public FirebaseAnalytics {
 public:
  explicit LocalFirebaseAnalytics(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

  void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetAnalyticsCollectionEnabled(bool isEnabled) override;
  void ResetAnalyticsData() override;

 private:
  std::shared_ptr<Journal> _journal;
  std::mutex _mutex;
  std::string _userId;
  Json _userProperties = Json::Object{};
  bool _isCollecting = false;
};

/// Writes reports to the crash journal.
class LocalCrashlytics : public Crashlytics {
 public:
  explicit LocalCrashlytics(Path file) : _journal(std::move(file)) {}

  void LogException(const std::string& message) override;
  void SetUserId(const std::string& id) override;

 private:
  Journal _journal;
  std::mutex _mutex;
  std::string _userId;
};

/// Fetches the "remote" values of the local settings.
class LocalRemoteConfig : public Service, public FirebaseRemoteConfig {
 public:
  void SetDefaults(std::map<std::string, std::string> defaults, Action<> callback) override;
  void SetConfigSettings(RemoteConfigSettings settings, Action<> callback) override;
  void FetchAndActivate(Action<> callback) override;
  FetchStatus LastFetchStatus() const override { return _status; }
  std::string GetValue(const std::string& key) const override;

 private:
  /// Takes what services.json holds, and names the keys that no default stands for.
  void Activate();

  Injected<SdkScript> _script;
  Injected<LocalSettings> _settings;
  std::map<std::string, std::string> _defaults;
  std::map<std::string, std::string> _activated;
  FetchStatus _status = FetchStatus::Pending;
};

/// Has a token, and no one to send messages to it.
class LocalMessaging : public FirebaseMessaging {
 public:
  void GetToken(Action<const std::string&> callback) override;
};

}  // namespace Kavento
