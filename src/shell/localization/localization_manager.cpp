/*
 * Finds texts for the current locale, fills in their arguments and mirrors layout values. Lookups
 * narrow down from a key to a model, then to one locale's table, and an empty string means "not
 * found" at each step, which is what triggers the next fallback. The locale and the tables come
 * from ILocalizationWrapper.
 */
#include "shell/localization/localization_manager.h"

#include "engine/core/string_utils.h"
#include "engine/text/text_layout.h"
#include "shell/localization/localization_item.h"
#include "shell/localization/localization_wrapper.h"
#include "state/models/localization_model.h"

namespace Kavento::Faceton::LocalizationManager {
namespace {

std::string TextIn(const LocalizationModel& model, const std::string& locale, std::string_view key) {
  const TextTable* const table = model.GetLocalization(locale);
  return table ? GetValue(*table, key) : "";
}

/// The argument that a text starting with "{0}" asks for, or null.
const std::string* ArgumentAt(std::string_view text, std::span<const std::string> args) {
  if (!text.starts_with('{') || text.find('}') == text.npos) return nullptr;
  // Reads up to the colon or the brace, so "{1:0.0}" asks for argument 1 and the part after the
  // colon has no effect.
  const auto index = ParseNumber<size_t>(text.substr(1, text.find_first_of(":}") - 1));
  return index && *index < args.size() ? &args[*index] : nullptr;
}

}  // namespace

std::string GetKey(LocalizationKey key) {
  std::string name = EnumName(key);
  // A C++ keyword cannot name an enumerator, so `continue_` would stand for the key "continue".
  // Only one underscore is dropped.
  if (name.ends_with('_')) name.pop_back();
  return name;
}

std::string GetLocale() { return ILocalizationWrapper::GetLocalizationKey(); }

std::string GetValue(std::string_view key) {
  // This call already falls back to the default locale, so a default text in the current tables
  // wins over a shipped text in the player's own locale.
  std::string text = GetValue(ILocalizationWrapper::GetLocalization(), key);
  if (text.empty()) text = GetValue(ILocalizationWrapper::GetDefaultLocalization(), key);
  return text.empty() ? std::string(key) : text;
}

std::string GetValue(LocalizationKey key) { return GetValue(GetKey(key)); }

std::string GetValue(const LocalizationModel* localizationModel, std::string_view key) {
  if (!localizationModel) return {};
  const std::string text = TextIn(*localizationModel, GetLocale(), key);
  return text.empty() ? TextIn(*localizationModel, ILocalizationWrapper::GetDefaultLocalizationKey(), key) : text;
}

std::string GetValue(const TextMap& dict, std::string_view key) {
  const auto entry = dict.find(std::string(key));
  return entry != dict.end() ? entry->second : "";
}

std::string GetValue(const TextMap& dict) {
  const std::string locale = GetLocale();
  // The presence of the locale decides, not its text: an entry that is there but empty gives an
  // empty result.
  return GetValue(dict, dict.contains(locale) ? locale : ILocalizationWrapper::GetDefaultLocalizationKey());
}

// Reads from left to right and never rescans an inserted argument, so braces inside one stay as
// they are. "{0}/{1}" with 2 and 3 gives "2/3", "{{0}}" gives "{0}", and "{5}" with two arguments
// stays "{5}".
std::string FormatText(std::string_view text, std::span<const std::string> args) {
  std::string result;
  while (!text.empty()) {
    if (const std::string* const argument = ArgumentAt(text, args)) {
      result += *argument;
      text.remove_prefix(text.find('}') + 1);
    } else {
      result += text.front();
      text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

std::string ProcessResult(std::string_view value) { return ILocalizationWrapper::ReplaceRemoteConfigValues(value); }

bool IsMirrored() {
  const LocalizationItem* const item = ILocalizationWrapper::GetLocalizationItem(GetLocale());
  return item && item->InverseAnchor;
}

TextAnchor GetTextAnchor(TextAnchor anchor) {
  if (!IsMirrored()) return anchor;
  constexpr int kColumns = 3;
  const int row = static_cast<int>(anchor) / kColumns;
  const int column = static_cast<int>(anchor) % kColumns;
  // Anchors count row by row in threes, so only the column is turned round: 3 is row 1, column 0
  // and becomes 5, while 4 in the middle stays 4.
  return static_cast<TextAnchor>(row * kColumns + kColumns - 1 - column);
}

// An anchor is a fraction of the width, so 0.25 becomes 0.75; the position below is an offset and
// changes its sign instead.
Vec2 GetRectAnchor(Vec2 anchor) { return IsMirrored() ? Vec2(1 - anchor.x, anchor.y) : anchor; }

Vec2 GetRectAnchoredPosition(Vec2 position) { return IsMirrored() ? Vec2(-position.x, position.y) : position; }

Vec2 GetRectScale(Vec2 scale) { return IsMirrored() ? Vec2(-scale.x, scale.y) : scale; }

}  // namespace Kavento::Faceton::LocalizationManager
