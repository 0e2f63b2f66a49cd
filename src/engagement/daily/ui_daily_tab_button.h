#pragma once

#include "library_ui/tabs/ui_main_tab_button.h"

namespace Kavento::Faceton {

/// The daily tab's button: today's number on its icon, and a dot until the tab has been opened today.
class UIDailyTabButton : public UIMainTabButton {
 private:
  friend UIDailyTabButton& BuildDailyTabButton(Node bar);

  void Awake() override;
  void ShowToday();
  void OnStatusChanged(bool status) override;

  Handle<Text> _dailyActiveButtonDate;
  Handle<Text> _dailyInactiveButtonDate;
  Handle<GameObject> _badge;
};

UIDailyTabButton& BuildDailyTabButton(Node bar);

}  // namespace Kavento::Faceton
