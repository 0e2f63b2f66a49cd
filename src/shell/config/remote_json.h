#pragma once

#include "engine/storage/json_record.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {

/// A remote value that holds JSON. An empty one gives the default, and so does a malformed one, which is reported.
template <class T>
T GetRemoteConfigJson(const GameConfig& config, GameEnums::RemoteConfigs key, T defaultValue) {
  try {
    return ParseJson<T>(config.GetRemoteConfigValue(key)).value_or(defaultValue);
  } catch (const FormatError& error) {
    DebugManager::LogException(error);
    return defaultValue;
  }
}

}  // namespace Kavento::Faceton
