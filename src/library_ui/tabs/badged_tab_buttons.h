#pragma once

#include "engine/core/injected.h"
#include "library_ui/tabs/ui_main_tab_button.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;

/// Counts the pictures that are new since the last run, until the library is first opened.
class UILibraryTabButton : public UIMainTabButton {
 private:
  friend UILibraryTabButton& BuildLibraryTabButton(Node bar);

  void Awake() override;
  void OnStatusChanged(bool status) override;

  Handle<GameObject> _badge;
  Handle<Text> _count;
};

/// Shows a dot while there is news that came after the player's last look.
class UINewsTabButton : public UIMainTabButton {
 private:
  friend UINewsTabButton& BuildNewsTabButton(Node bar);

  void Awake() override;
  void OnStatusChanged(bool status) override;
  int NewsVersion() const;

  Injected<RuntimeGameConfig> _runtimeGameConfig;

  Handle<GameObject> _badge;
};

/// Counts the achievements that can be claimed, while another tab is open.
class UIAchievementsTabButton : public UIMainTabButton {
 public:
  void UpdateAchievementBadge();

 private:
  friend UIAchievementsTabButton& BuildAchievementsTabButton(Node bar);

  void Start() override { UpdateAchievementBadge(); }
  void OnStatusChanged(bool /*status*/) override { UpdateAchievementBadge(); }

  Handle<GameObject> _badge;
  Handle<Text> _badgeText;
};

UILibraryTabButton& BuildLibraryTabButton(Node bar);
UINewsTabButton& BuildNewsTabButton(Node bar);
UIAchievementsTabButton& BuildAchievementsTabButton(Node bar);

}  // namespace Kavento::Faceton
