#pragma once

#include "engagement/dialogs/ui_tutorial_banner.h"

namespace Kavento::Faceton {

/// Explains the achievements and their rewards. The main menu owns it.
class UIAchievementTutorial : public UITutorialBanner {
 private:
  friend UIAchievementTutorial& BuildAchievementTutorial();

  void Awake() override;
};

UIAchievementTutorial& BuildAchievementTutorial();

}  // namespace Kavento::Faceton
