/*
 * Turns the ready signal of analytics into a single fetch of the remote values and announces how
 * it ended. The steps form a chain of callbacks: defaults are set, consent is awaited, values are
 * fetched, then copied and stored. The closing signal is fired after a failed fetch too, so that
 * those waiting for it can go on with what they have.
 */
#include "shell/startup/remote_config_manager.h"

#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "platform/firebase.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/startup_signals.h"
#include "state/models/remote_config_model.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void RemoteConfigManager::Initialize() {
  Instance = this;
  _signalBus->Subscribe<FirebaseAnalyticsInitializeSignal>(this, &RemoteConfigManager::OnInitializeFirebase);
}

void RemoteConfigManager::OnInitializeFirebase() {
  // The flag is not cleared again, so a repeated signal starts no second fetch.
  if (!std::exchange(_initializing, true)) SetDefaultsAndFetch();
}

void RemoteConfigManager::SetDefaultsAndFetch() {
  std::map<std::string, std::string> defaults;
  for (const auto key : EnumValues<GameEnums::RemoteConfigs>()) {
    // The game's own current values become the defaults, so a key that the server does not set
    // reads back as the value the game already had.
    defaults[EnumName(key)] = _gameConfig->GetRemoteConfigValue(key);
  }
  _remoteConfig->SetDefaults(std::move(defaults),
                             Guarded(this, [this] { _globalCoroutineManager->StartRoutine(CoSetDefaultsAndFetch()); }));
}

Routine RemoteConfigManager::CoSetDefaultsAndFetch() {
  // Has no time limit: until consent is settled nothing is fetched and no closing signal is fired.
  // InitializeManager limits its own wait for that reason.
  co_await WaitUntil(RuntimeGameConfig::GdprAcceptedOrNotNeeded);
  FetchData();
}

void RemoteConfigManager::FetchData() {
  Action<> fetch =
      Guarded(this, [this] { _remoteConfig->FetchAndActivate(Guarded(this, &RemoteConfigManager::FetchComplete)); });
  if (!DebugModeManager::isDebugBuild()) return fetch();
  // A minimum interval of 0 lets a debug build fetch afresh instead of using values cached by an
  // earlier fetch. The fetch is the callback, so it starts after the settings are applied.
  _remoteConfig->SetConfigSettings({.FetchTimeoutMilliseconds = 0, .MinimumFetchIntervalMilliseconds = 0}, fetch);
}

void RemoteConfigManager::FetchComplete() {
  const FetchStatus status = _remoteConfig->LastFetchStatus();
  _isFetchSuccessful = status == FetchStatus::Success;
  // The values are copied before the signal is fired, so its subscribers already read the new
  // ones.
  if (_isFetchSuccessful) SaveRemoteConfig();
  if (status == FetchStatus::Pending) DebugManager::Log("Fetch Firebase RemoteConfig Latest Fetch call still pending.");
  _signalBus->Fire(FirebaseRemoteConfigInitializeSignal{_isFetchSuccessful});
}

void RemoteConfigManager::SaveRemoteConfig() {
  try {
    for (const auto key : EnumValues<GameEnums::RemoteConfigs>()) {
      const std::string value = _remoteConfig->GetValue(EnumName(key));
      _gameConfig->SetRemoteConfigValue(key, value);
      // GameConfig serves this run; the stored copy serves later starts whose fetch fails or comes
      // too late.
      _runtimeGameConfig->RemoteConfig()->Configs[key] = value;
    }
    _runtimeGameConfig->SaveRemoteConfigs();
  } catch (const std::exception& exception) {
    // Caught here so that FetchComplete still fires its signal. Values copied before the exception
    // stay in place.
    DebugManager::LogException(exception);
  }
  _isComplete = true;
  AnalyticsManager::SendRemoteConfigLoaded(static_cast<float>(Time::Realtime()));
}

}  // namespace Kavento::Faceton
