#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;
class SceneLoader;
class UISettingsToggler;
class ZendeskManager;

/// The pages of the settings dialog.
enum SettingsPage { kSettingsPage = 1, kPrivacyPage, kDeleteMyDataPage, kConfirmationPage, kDeletedPage };

/// The settings dialog, which opens on ShowSettingsMenu. A switch takes effect at once, and the settings are saved when
/// the dialog closes. The main scene owns it.
class UISettingsMenu : public UIScrollSnapBanner {
 public:
  void Open();

 private:
  friend UISettingsMenu& BuildSettingsMenu();

  void Initialize() override;
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { OnApplicationPause(true); }
  void OnDestroy() override;

  void Save();
  void ShowSettings(bool fast);
  void OnHelpCenterClick();
  void OnShareClick();
  void OnTutorialClick();

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SceneLoader> _sceneLoader;
  Injected<ZendeskManager> _zendeskManager;

  /// One for each of SettingSwitches().
  std::vector<Handle<UISettingsToggler>> _togglers;
  Handle<ScrollRect> _list;
  Handle<Button> _helpCenterButton;
  Handle<Button> _tutorialButton;
  Handle<Button> _shareButton;
  Handle<Button> _privacySettingsButton;
  bool _hasUnsavedChange = false;
};

UISettingsMenu& BuildSettingsMenu();

}  // namespace Kavento::Faceton
