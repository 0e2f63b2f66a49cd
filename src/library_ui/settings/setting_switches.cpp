/*
 * Holds the table that ties each switch of the settings dialog to its value in SettingsModel.
 * Reading and applying are plain function pointers, so the dialog can treat the rows alike. Get
 * and Set generate them from a member, and three functions written by hand serve the switches
 * whose change must also reach the signal bus, the cloud or the game's configuration.
 */
#include "library_ui/settings/setting_switches.h"

#include "engine/core/signal_bus.h"
#include "services/cloud/cloud_handler.h"
#include "shell/config/game_config.h"
#include "shell/signals/image_list_signals.h"
#include "state/models/settings_model.h"

namespace Kavento::Faceton {
namespace {

using Settings = SettingsModel;

// std::invoke reads a data member and calls a member function in the same form, so the table
// needn't tell them apart.
template <auto kMember>
bool Get(const Settings& settings) {
  return std::invoke(kMember, settings);
}

// Assigns to a data member such as Sounds, but calls a setter such as SetShowDigits. The choice
// needs if constexpr, as the branch for the other kind wouldn't compile.
template <auto kMember>
void Set(Settings& settings, bool value) {
  if constexpr (std::is_member_function_pointer_v<decltype(kMember)>) {
    (settings.*kMember)(value);
  } else {
    settings.*kMember = value;
  }
}

// Stored before the signal goes out, so that a listener reading the settings finds the new value.
void SetHideCompleted(Settings& settings, bool value) {
  settings.HideCompleted = value;
  Inject<SignalBus>().Fire(ProgressImageUpdateSignal{.UpdateWorkHistory = true});
}

void SetSyncEnable(Settings& settings, bool value) {
  settings.SyncEnableNew = value;
  if (CloudHandler::Instance) CloudHandler::Instance->ToggleSyncEnable(value);
}

void SetGreenMode(Settings& settings, bool value) {
  Inject<GameConfig>().SetFrameMode(value);
  settings.SetGreenMode(value);
}

// clang-format off
constexpr SettingSwitch kSwitches[] = {
  {"sounds", "settings_sounds", "volume-up", Get<&Settings::Sounds>, Set<&Settings::Sounds>},
  {"musics", "settings_musics", "music-note-beamed", Get<&Settings::Musics>, Set<&Settings::Musics>},
  {"vibration_right", "settings_vibration_right", "phone-vibrate",
   Get<&Settings::VibrationRight>, Set<&Settings::VibrationRight>, true},
  {"vibration_wrong", "settings_vibration_wrong", "phone-vibrate-fill",
   Get<&Settings::VibrationWrong>, Set<&Settings::VibrationWrong>, true},

  {"show_numbers", "settings_show_numbers", "123", Get<&Settings::ShowDigits>, Set<&Settings::SetShowDigits>},
  {"hints", "enable_highlight", "lightbulb", Get<&Settings::HintsEnable>, Set<&Settings::SetHintsEnable>},
  {"double_click_zoom", "enable_doubleclick", "zoom-in",
   Get<&Settings::DoubleClickEnable>, Set<&Settings::SetDoubleClickEnable>},
  {"one_hand_control", "settings_one_hand", "hand-index-thumb",
   Get<&Settings::OneHandControl>, Set<&Settings::OneHandControl>},

  {"hide_completed", "hide_completed_images", "eye-slash", Get<&Settings::HideCompleted>, SetHideCompleted},
  {"save_my_work", "sync_enable", "cloud-check", Get<&Settings::SyncEnableNew>, SetSyncEnable},
  {"eco_mode", "green_mode", "battery-half", Get<&Settings::GreenMode>, SetGreenMode},
};
// clang-format on

}  // namespace

// The table has static storage, so callers may keep references to its entries, as the settings
// menu does in its callbacks.
std::span<const SettingSwitch> SettingSwitches() { return kSwitches; }

}  // namespace Kavento::Faceton
