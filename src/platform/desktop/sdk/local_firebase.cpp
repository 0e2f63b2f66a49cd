/*
 * Answers the Firebase interfaces from local data. Events and exceptions become journal lines that
 * carry the user's id, and remote values come from the local settings, with the game's defaults
 * behind them. The SDK script decides whether most requests succeed. Analytics and crash reports
 * guard their fields with a mutex; the remote configuration has none.
 */
#include "platform/desktop/sdk/local_firebase.h"

#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/core/workers.h"
#include "engine/storage/folders.h"
#include "platform/desktop/local_settings.h"
#include "platform/desktop/sdk_script.h"

namespace Kavento {

void LocalFirebaseApp::CheckAndFixDependencies(Action<DependencyStatus> callback) {
  Inject<SdkScript>().Answer(SdkCall::FirebaseDependencies, [callback](bool succeeded) {
    callback(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
  });
}

void LocalFirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
  Json values = Json::Object{};
  for (const FirebaseParameter& parameter : parameters) {
    // The visit hands each value to Set in its own type rather than as text.
    std::visit([&](const auto& value) { values.Set(parameter.Name, value); }, parameter.Value);
  }

  // The parameters need no lock, as they touch no member. From here on it is held until the entry
  // is added, so neither the id nor the properties change halfway, and ResetAnalyticsData cannot
  // erase in between.
  const std::scoped_lock lock(_mutex);
  if (!_isCollecting) return;
  _journal->Add(Json::Object{{"event", name},
                             {"parameters", values},
                             {"service", "firebase"},
                             {"user_id", _userId},
                             {"user_properties", _userProperties}});
}

void LocalFirebaseAnalytics::SetUserId(const std::string& id) {
  const std::scoped_lock lock(_mutex);
  _userId = id;
}

void LocalFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  const std::scoped_lock lock(_mutex);
  _userProperties.Set(name, value);
}

void LocalFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool isEnabled) {
  const std::scoped_lock lock(_mutex);
  _isCollecting = isEnabled;
}

void LocalFirebaseAnalytics::ResetAnalyticsData() {
  const std::scoped_lock lock(_mutex);
  _userId.clear();
  _userProperties = Json::Object{};
  // Erased under the same lock, so no event with the old id can land after it. The journal is
  // shared, so the entries of its other writers go too. Whether collection is on stays as it was.
  _journal->Erase();
}

void LocalCrashlytics::LogException(const std::string& message) {
  const std::scoped_lock lock(_mutex);
  _journal.Add(Json::Object{{"message", message}, {"user_id", _userId}});
}

void LocalCrashlytics::SetUserId(const std::string& id) {
  const std::scoped_lock lock(_mutex);
  _userId = id;
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults, Action<> callback) {
  _script->Answer(SdkCall::RemoteDefaults, Guarded(this, [this, defaults, callback](bool succeeded) {
                    // A failure keeps the earlier defaults, and the callback runs either way.
                    if (succeeded) _defaults = defaults;
                    callback();
                  }));
}

void LocalRemoteConfig::SetConfigSettings(RemoteConfigSettings, Action<> callback) {
  // The settings have no effect here. The callback is posted, not called from within this method.
  MainThread::Post(Guarded(this, std::move(callback)));
}

void LocalRemoteConfig::FetchAndActivate(Action<> callback) {
  _status = FetchStatus::Pending;
  _script->Answer(SdkCall::RemoteFetch, Guarded(this, [this, callback](bool succeeded) {
                    // Status and values are both in place before the callback, which may read
                    // them. After a failure the values of the last successful fetch stay active.
                    _status = succeeded ? FetchStatus::Success : FetchStatus::Failure;
                    if (succeeded) Activate();
                    callback();
                  }));
}

void LocalRemoteConfig::Activate() {
  // Replaces the whole map, so a key that has left the settings falls back to its default.
  _activated = _settings->Remote;
  // The defaults name every key that the game reads: another one in the file is most likely misspelt, or belongs
  // elsewhere.
  std::vector<std::string> unknown;
  for (const auto& [key, value] : _activated) {
    // Without defaults every key would look unknown, so an empty map skips the check. With a
    // default for "speed" only, a value for "sped" is reported as "remote.sped".
    if (!_defaults.empty() && !_defaults.contains(key)) unknown.push_back("remote." + key);
  }
  if (unknown.empty()) return;
  // The separator closes one quote and opens the next, so two keys read "remote.a", "remote.b".
  Log::Error(fmt::format("The file {} holds remote values that the game does not know, and ignores: \"{}\".",
                         (Inject<Folders>().Config / ServicesFile::kFileName).string(), Join(unknown, "\", \"")));
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
  // A fetched value wins over the default: with "5" as default and "7" fetched the answer is "7".
  // A key in neither map gives an empty string.
  if (_activated.contains(key)) return _activated.at(key);
  return _defaults.contains(key) ? _defaults.at(key) : "";
}

void LocalMessaging::GetToken(Action<const std::string&> callback) {
  Inject<SdkScript>().Answer(SdkCall::MessagingToken,
                             [callback](bool succeeded) { callback(succeeded ? "local" : ""); });
}

}  // namespace Kavento
