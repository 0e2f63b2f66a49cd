#include "toolkit/prefs/settings_store_extensions.h"

#include "engine/core/injected.h"
#include "engine/core/string_utils.h"
#include "engine/storage/key_value_store.h"

namespace Kavento::Faceton::SettingsStoreExtensions {

DateTime GetDate(std::string_view key, DateTime defaultValue) {
  const KeyValueStore& store = Inject<KeyValueStore>();
  if (!store.HasKey(key)) {
    SetDate(key, defaultValue);
    return defaultValue;
  }
  const auto binary = ParseNumber<std::int64_t>(store.GetString(key));
  return binary ? DateTime::FromBinary(*binary).value_or(defaultValue) : defaultValue;
}

void SetDate(std::string_view key, DateTime value) {
  Inject<KeyValueStore>().SetString(key, std::to_string(value.ToBinary()));
}

bool GetBool(std::string_view key, bool defaultValue) {
  const KeyValueStore& store = Inject<KeyValueStore>();
  if (!store.HasKey(key)) SetBool(key, defaultValue);
  return store.GetInt(key) == 1;
}

void SetBool(std::string_view key, bool value) { Inject<KeyValueStore>().SetInt(key, value ? 1 : 0); }

}  // namespace Kavento::Faceton::SettingsStoreExtensions
