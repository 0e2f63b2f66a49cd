#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/types.h"
#include "shell/localization/localization_key.h"

namespace Kavento {
enum class TextAnchor;
}

namespace Kavento::Faceton {
struct LocalizationModel;
}

/// Looks texts up in the player's language, and mirrors layouts for languages written right to left.
namespace Kavento::Faceton::LocalizationManager {

using TextMap = OrderedMap<std::string, std::string>;

std::string GetKey(LocalizationKey key);
std::string GetLocale();

/// Tries the current tables and then the shipped ones, each in the current and then the default locale. An empty
/// text counts as missing, and a text that is missing everywhere shows as its key.
std::string GetValue(std::string_view key);
std::string GetValue(LocalizationKey key);
/// From one model alone, which may be null; empty when it has none.
std::string GetValue(const LocalizationModel* localizationModel, std::string_view key);
/// From one table alone; empty when it has none.
std::string GetValue(const TextMap& dict, std::string_view key);
/// From a map of locale to text: the current locale's, else the default's, else empty.
std::string GetValue(const TextMap& dict);

/// Puts the arguments in place of "{0}", "{1}" and so on; "{{" and "}}" are braces. Texts come from a server, so
/// what does not fit stays as it is written.
std::string FormatText(std::string_view text, std::span<const std::string> args);

/// The text of a key with its arguments put in:  Format(LocalizationKey::we_completed_goal, 2, 3)
template <class Key, class... Args>
std::string Format(const Key& key, const Args&... args) {
  return FormatText(GetValue(key), std::vector<std::string>{fmt::to_string(args)...});
}

/// Puts remote values in place of their keys in square brackets.
std::string ProcessResult(std::string_view value);

bool IsMirrored();
/// These change nothing unless the layout is mirrored.
TextAnchor GetTextAnchor(TextAnchor anchor);
Vec2 GetRectAnchor(Vec2 anchor);
Vec2 GetRectAnchoredPosition(Vec2 position);
Vec2 GetRectScale(Vec2 scale);

}  // namespace Kavento::Faceton::LocalizationManager
