/*
 * Supplies localization with its locale keys, its tables and the remote values for bracketed keys.
 * A static call in the interface goes through Installed() to a virtual method, whose answers here
 * come from the game configuration and the runtime state.
 */
#include "shell/localization/localization_wrapper.h"

#include "engine/core/string_utils.h"
#include "engine/ui/widget.h"
#include "shell/config/game_config.h"
#include "shell/localization/localization_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

const ILocalizationWrapper& ILocalizationWrapper::Installed() {
  static const LocalizationWrapper own;
  // Looked up again at each call, so an implementation bound later takes over from `own` at the
  // next one.
  const ILocalizationWrapper* const bound = Injected<ILocalizationWrapper>();
  return bound ? *bound : own;
}

void LocalizationWrapper::Initialize() { ReadingDirection::RightToLeft = LocalizationManager::IsMirrored(); }

std::string LocalizationWrapper::getLocalizationKey() const { return _gameConfig->GetLocalizationKey(); }

std::string LocalizationWrapper::getDefaultLocalizationKey() const { return _gameConfig->DefaultLocalizationKey; }

const LocalizationModel* LocalizationWrapper::getLocalization() const {
  return _runtimeGameConfig ? _runtimeGameConfig->Localization().get() : nullptr;
}

const LocalizationModel* LocalizationWrapper::getDefaultLocalization() const {
  return _runtimeGameConfig ? _runtimeGameConfig->DefaultLocalization().get() : nullptr;
}

std::string LocalizationWrapper::replaceRemoteConfigValues(std::string_view text) const {
  // Each piece after the first began just after a "[". "Get [x] now" splits into "Get " and "x]
  // now": if x parses as a remote key, its value and " now" follow, otherwise "[" is put back and
  // the piece stays whole.
  const auto pieces = SplitViews(text, '[');
  std::string result(pieces.front());
  for (const std::string_view piece : std::span(pieces).subspan(1)) {
    const size_t close = piece.find(']');
    const auto key = close != piece.npos ? GameConfig::ParseRemoteKey(piece.substr(0, close)) : std::nullopt;
    result += key ? _gameConfig->GetRemoteConfigValue(*key) : "[";
    result += key ? piece.substr(close + 1) : piece;
  }
  return result;
}

const LocalizationItem* LocalizationWrapper::getLocalizationItem(std::string_view key) const {
  const LocalizationItem* fallback = nullptr;
  for (const LocalizationItem& item : _gameConfig->LocalizationLocales) {
    if (std::ranges::count(item.Keys, key) > 0) return &item;
    // An item without keys matches no key by itself. The first such item is kept while the search
    // goes on, so a later exact match still wins.
    if (item.Keys.empty() && !fallback) fallback = &item;
  }
  return fallback;
}

}  // namespace Kavento::Faceton
