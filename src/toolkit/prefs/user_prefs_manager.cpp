#include "toolkit/prefs/user_prefs_manager.h"

#include "engine/core/injected.h"
#include "engine/storage/key_value_store.h"

namespace Kavento::Faceton::UserPrefsManager {
namespace {

using GameEnums::UserPrefsKeys;

KeyValueStore& Store() { return Inject<KeyValueStore>(); }

void SaveIf(bool save) {
  if (save) Store().Save();
}

}  // namespace

bool HasKey(UserPrefsKeys key) { return Store().HasKey(EnumName(key)); }

std::string GetString(UserPrefsKeys key, std::string_view defaultValue) {
  return Store().GetString(EnumName(key), defaultValue);
}

void SetString(UserPrefsKeys key, std::string_view value, bool save) {
  Store().SetString(EnumName(key), value);
  SaveIf(save);
}

bool GetBoolean(UserPrefsKeys key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetBoolean(UserPrefsKeys key, bool value, bool save) { SetInt(key, value ? 1 : 0, save); }

bool MarkFirstTime(GameEnums::UserPrefsKeys key) {
  if (GetBoolean(key)) return false;
  SetBoolean(key, true, true);
  return true;
}

int GetInt(GameEnums::UserPrefsKeys key, int defaultValue) { return GetInt(EnumName(key), defaultValue); }

int GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void SetInt(UserPrefsKeys key, int value, bool save) { SetInt(EnumName(key), value, save); }

void SetInt(std::string_view key, int value, bool save) {
  Store().SetInt(key, value);
  SaveIf(save);
}

float GetFloat(UserPrefsKeys key, float defaultValue) { return GetFloat(EnumName(key), defaultValue); }

float GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

void SetFloat(UserPrefsKeys key, float value, bool save) { SetFloat(EnumName(key), value, save); }

void SetFloat(std::string_view key, float value, bool save) {
  Store().SetFloat(key, value);
  SaveIf(save);
}

}  // namespace Kavento::Faceton::UserPrefsManager
