/*
 * Turns popup requests made with keys or plain text into one Alert for NativeDialogs. The
 * overloads form a chain: a single button becomes a list, keys become words, and the last overload
 * builds and shows the alert. The rating dialog takes its own path and records the player's answer
 * in the preferences.
 */
#include "shell/feedback/native_popup_manager.h"

#include "platform/native_dialogs.h"
#include "shell/config/game_config.h"
#include "shell/localization/localization_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {

using LocalizationManager::GetValue;

void NativePopupManager::ShowPopup(LocalizationKey title, LocalizationKey text, LocalizationKey buttonText,
                                   Action<> buttonCallback, Action<> dismissCallback) const {
  Buttons<LocalizationKey> buttons;
  // Without a callback the list stays empty and `buttonText` goes unused; the last overload then
  // puts in its "ok" button.
  if (buttonCallback) buttons.emplace_back(buttonText, std::move(buttonCallback));
  ShowPopup(title, text, buttons, std::move(dismissCallback));
}

void NativePopupManager::ShowPopup(LocalizationKey title, LocalizationKey text,
                                   const Buttons<LocalizationKey>& callbacks, Action<> dismissCallback) const {
  Buttons<std::string> buttons;
  for (const auto& [key, action] : callbacks) buttons.emplace_back(GetValue(key), action);
  // The words have been looked up by now, so `localize` is false; with true they would be taken
  // for keys again.
  ShowPopup(GetValue(title), GetValue(text), false, buttons, std::move(dismissCallback));
}

void NativePopupManager::ShowPopup(const std::string& title, const std::string& text, bool localize,
                                   const Buttons<std::string>& callbacks, Action<> dismissCallback) const {
  const auto shown = [localize](const std::string& words) { return localize ? GetValue(words) : words; };
  Alert alert{.Title = shown(title), .Message = shown(text), .OnDismiss = std::move(dismissCallback)};
  for (const auto& [label, action] : callbacks) alert.Buttons.push_back({shown(label), action});
  // This button has no action of its own, so pressing it runs nothing from the caller.
  if (alert.Buttons.empty()) alert.Buttons.push_back({.Label = GetValue(LocalizationKey::ok)});
  _dialogs->Show(std::move(alert));
}

void NativePopupManager::ShowRate() const {
  // Rating and declining share this handler. The remind button gets none, so that answer leaves
  // the preference as it was and the offer can come again.
  const auto stopOffering = [] { UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::disable_rateus, true, true); };
  _dialogs->Show(RateDialog{
      .Title = GetValue(LocalizationKey::rate_us_title),
      .Message = GetValue(LocalizationKey::rate_us_message),
      .RateLabel = GetValue(LocalizationKey::rate_us_ok_button),
      .DeclineLabel = GetValue(LocalizationKey::rate_us_decline_button),
      .RemindLabel = GetValue(LocalizationKey::rate_us_remind_button),
      .StoreUrl = "market://details?id=" + _gameConfig->AndroidUrlId,
      .OnRate = stopOffering,
      .OnDeclined = stopOffering,
  });
}

}  // namespace Kavento::Faceton
