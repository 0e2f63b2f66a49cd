#pragma once

#include "engine/ui/selectable.h"
#include "library_ui/settings/ui_settings_menu.h"

// The later pages of the settings dialog, which owns them.

namespace Kavento::Faceton {

class BackButtonManager;
class NativePopupManager;

/// Links to the terms and the privacy policy, where the game has such pages, reopens the consent form, and leads to
/// the deletion of the player's data.
class UIPrivacySettingsMenu : public Component {
 public:
  explicit UIPrivacySettingsMenu(UISettingsMenu& dialog) : _scrollSnapBanner(dialog) {}

 private:
  friend class PrivacyLayout;

  void Awake() override;
  void OnEnable() override;
  std::string PolicyAddress() const;

  Injected<GameConfig> _gameConfig;
  Handle<UISettingsMenu> _scrollSnapBanner;
  Handle<Button> _termsOfUseButton;
  Handle<Button> _policyButton;
  Handle<Button> _gdprButton;
  Handle<Button> _deleteMyDataButton;
  Handle<Button> _backButton;
  Handle<Button> _closeButton;
};

/// Says what a deletion takes away, and asks whether to go on.
class UIDeleteMyDataMenu : public Component {
 public:
  explicit UIDeleteMyDataMenu(UISettingsMenu& dialog) : _scrollSnapBanner(dialog) {}

 private:
  friend class PrivacyLayout;

  void Awake() override;

  Handle<UISettingsMenu> _scrollSnapBanner;
  Handle<Button> _delete;
  Handle<Button> _cancel;
};

/// Asks once more, and runs the erasure. Once something on the device is gone there is no way back into the game.
class UIDeleteRequestConfirmationMenu : public Component {
 public:
  explicit UIDeleteRequestConfirmationMenu(UISettingsMenu& dialog) : _scrollSnapBanner(dialog) {}

 private:
  friend class PrivacyLayout;

  void Awake() override;
  void OnDeleteClick();
  Routine CoErase();
  void ShowSpinner(bool shown);
  void HoldBackKey();
  void OnBackKey();

  Injected<BackButtonManager> _backButtonManager;
  Injected<NativePopupManager> _nativePopupManager;
  Handle<UISettingsMenu> _scrollSnapBanner;
  Handle<Button> _delete;
  Handle<Button> _cancel;
  Handle<GameObject> _descText;
  Handle<GameObject> _loader;
};

/// Says that the data is gone, and quits.
class UIDeleteSuccessMenu : public Component {
  friend class PrivacyLayout;

  void Awake() override;

  Handle<Button> _okButton;
};

/// Builds the four pages.
class PrivacyLayout {
 public:
  static void AddPages(UISettingsMenu& dialog);

 private:
  static void AddPrivacyPage(UISettingsMenu& dialog);
  static void AddDeleteMyDataPage(UISettingsMenu& dialog);
  static void AddConfirmationPage(UISettingsMenu& dialog);
  static void AddSuccessPage(UISettingsMenu& dialog);
};

}  // namespace Kavento::Faceton
