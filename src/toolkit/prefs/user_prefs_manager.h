#pragma once

#include <string>
#include <string_view>

#include "state/game_enums.h"

/// Typed access to the settings store, where a key is stored under its name. With `save`, a setter has the store
/// written to disk at the end of the frame. For whole objects see user_prefs_objects.h.
namespace Kavento::Faceton::UserPrefsManager {

bool HasKey(GameEnums::UserPrefsKeys key);

std::string GetString(GameEnums::UserPrefsKeys key, std::string_view defaultValue = {});
void SetString(GameEnums::UserPrefsKeys key, std::string_view value, bool save);

/// Stored as 1 or 0; any other number reads as false.
bool GetBoolean(GameEnums::UserPrefsKeys key, bool defaultValue = false);
void SetBoolean(GameEnums::UserPrefsKeys key, bool value, bool save);

/// Sets a flag and saves. True when it was not set before, for what happens once in an installation.
bool MarkFirstTime(GameEnums::UserPrefsKeys key);

int GetInt(GameEnums::UserPrefsKeys key, int defaultValue = 0);
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(GameEnums::UserPrefsKeys key, int value, bool save);
void SetInt(std::string_view key, int value, bool save);

float GetFloat(GameEnums::UserPrefsKeys key, float defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(GameEnums::UserPrefsKeys key, float value, bool save);
void SetFloat(std::string_view key, float value, bool save);

}  // namespace Kavento::Faceton::UserPrefsManager
