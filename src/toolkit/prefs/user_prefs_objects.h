#pragma once

#include <optional>

#include "engine/storage/json_record.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton::UserPrefsManager {

/// The default when nothing is stored. Members that do not fit are skipped; a text that is no T at all gives nothing.
template <class T>
std::optional<T> GetObj(GameEnums::UserPrefsKeys key, T defaultValue) {
  const std::string text = GetString(key);
  return text.empty() ? defaultValue : ParseJson<T>(text, JsonMode::Lenient);
}

/// Stores a record as JSON. Null changes and saves nothing.
template <class T>
void SetObj(GameEnums::UserPrefsKeys key, const T* value, bool save) {
  if (value) SetString(key, ToJson(*value).Text(), save);
}

}  // namespace Kavento::Faceton::UserPrefsManager
