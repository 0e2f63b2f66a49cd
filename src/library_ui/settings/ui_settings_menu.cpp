/*
 * Runs the first page of the settings dialog, whose togglers are filled from the switch table. A
 * flip changes the settings in memory at once and raises _hasUnsavedChange; writing them out waits
 * until the dialog closes, the game is paused or the scene is destroyed. Signals open the dialog
 * and refresh its togglers when the settings change elsewhere.
 */
#include "library_ui/settings/ui_settings_menu.h"

#include "library_ui/promos/share_app.h"
#include "library_ui/settings/setting_switches.h"
#include "library_ui/settings/ui_settings_toggler.h"
#include "services/analytics/analytics_bundle_id.h"
#include "services/analytics/analytics_manager.h"
#include "services/android/vibro_wrapper.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/network/zendesk_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

void ReportTap(const std::string& key) {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  AnalyticsManager::LogSettingsScreenAction(key, "tapped");
}

}  // namespace

void UISettingsMenu::Open() {
  ShowSettings(true);
  AnalyticsManager::LogSettingsShown();
  OpenBanner();
  // 1 is the top, so the list doesn't reopen where it was last scrolled to.
  _list->SetVerticalNormalizedPosition(1);
}

void UISettingsMenu::Initialize() {
  // Switches and togglers are matched by position alone: the first entry of the table drives
  // _togglers[0], and so on. A new entry therefore needs a toggler at the same place.
  for (size_t row = 0; const SettingSwitch& setting : SettingSwitches()) {
    UISettingsToggler& toggler = *_togglers[row++];
    toggler.Initialize(setting.Read(*_runtimeGameConfig->Settings()), [this, &setting](bool value) {
      // Raised here and not in ShowSettings, which only shows values that the settings already
      // hold.
      _hasUnsavedChange = true;
      setting.Apply(*_runtimeGameConfig->Settings(), value);
      AnalyticsManager::LogSettingsScreenAction(setting.Key, value ? "on" : "off");
    });
    if (setting.NeedsVibrator && !VibroWrapper::IsVibroAvailable()) toggler.Disable();
  }
  _signalBus->Subscribe<UpdateSettingsSignal>(this, [this] { ShowSettings(false); });
}

void UISettingsMenu::Awake() {
  UIScrollSnapBanner::Awake();
  OnCloseBanner.Subscribe(this, &UISettingsMenu::Save);
  _signalBus->Subscribe<ShowSettingsMenu>(this, &UISettingsMenu::Open);
  _helpCenterButton->OnClick.Subscribe(this, &UISettingsMenu::OnHelpCenterClick);
  _shareButton->OnClick.Subscribe(this, &UISettingsMenu::OnShareClick);
  _tutorialButton->OnClick.Subscribe(this, &UISettingsMenu::OnTutorialClick);
  _privacySettingsButton->OnClick.Subscribe(this, [this] { _scrollSnap->ChangePage(kPrivacyPage); });
}

// The game may end with the dialog still open.
void UISettingsMenu::OnApplicationPause(bool paused) {
  if (paused && IsOpen()) Save();
}

// So may the scene, which starts anew when the network returns.
void UISettingsMenu::OnDestroy() {
  // Save lowers the flag, so settings already written at a pause aren't written again here unless
  // another switch was flipped since.
  if (_hasUnsavedChange && IsOpen()) Save();
}

void UISettingsMenu::Save() {
  _hasUnsavedChange = false;
  _runtimeGameConfig->SaveSettings();
}

// Reads every value from the settings again, so the togglers also follow changes that didn't come
// from a tap. Opening passes true for fast, and the update signal false.
void UISettingsMenu::ShowSettings(bool fast) {
  for (size_t row = 0; const SettingSwitch& setting : SettingSwitches()) {
    _togglers[row++]->Change(setting.Read(*_runtimeGameConfig->Settings()), fast);
  }
}

void UISettingsMenu::OnHelpCenterClick() {
  ReportTap("support");
  _zendeskManager->OpenHelp(AnalyticsBundleId::BundleId());
}

void UISettingsMenu::OnShareClick() {
  ReportTap("share");
  ShareApp();
}

void UISettingsMenu::OnTutorialClick() {
  ReportTap("tutor");
  CloseBanner();
  // The view mode, the category key and the colouring mode are static and shared with the rest of
  // the game. They are set before LoadViewer, so that they are in place when the viewer starts.
  RuntimeGameConfig::ViewMode = GameEnums::ImageListMode::Tutorial;
  RuntimeGameConfig::CategoryItemKey = EnumName(RuntimeGameConfig::ViewMode);
  RuntimeGameConfig::ImageColoringMode = GameEnums::ImageColoringMode::Restart;
  _sceneLoader->LoadViewer(_gameConfig->GetGameConfigValue(GameEnums::GameConfigs::tutorial_image), false, "settings");
  ++_runtimeGameConfig->UserData()->TutorialComplete;
}

}  // namespace Kavento::Faceton
