#pragma once

#include <string_view>

#include "engine/core/date_time.h"

/// Dates and flags in the settings store, by plain key. Reading a missing key stores the default; nothing here saves.
namespace Kavento::Faceton::SettingsStoreExtensions {

/// A damaged date reads as the default.
DateTime GetDate(std::string_view key, DateTime defaultValue = {});
void SetDate(std::string_view key, DateTime value);

bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

}  // namespace Kavento::Faceton::SettingsStoreExtensions
