#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

struct ShowAchievementPromoSignal;

/// Introduces the achievements, when the main menu's chain of popups asks for it. The main scene owns it.
class UIAchievementPromo : public UIScrollSnapBanner {
  friend UIAchievementPromo& BuildAchievementPromo();

  void Awake() override;
  void ShowAchievementPromo(const ShowAchievementPromoSignal& signal);
  void OnViewClick();
  void OnLaterClick();

  Handle<Button> _view;
  Handle<Button> _later;
  Action<> _closedCallback;
};

UIAchievementPromo& BuildAchievementPromo();

}  // namespace Kavento::Faceton
