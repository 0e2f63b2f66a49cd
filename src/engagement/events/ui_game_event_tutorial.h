#pragma once

#include "engagement/dialogs/ui_tutorial_banner.h"

namespace Kavento::Faceton {

struct GameEventTutorialSignal;

/// Explains how events work, and notes that it was seen for this one. The main menu owns it.
class UIGameEventTutorial : public UITutorialBanner {
 private:
  friend UIGameEventTutorial& BuildGameEventTutorial();

  void Awake() override;
  void OnShowTutorial(const GameEventTutorialSignal& signal);
};

UIGameEventTutorial& BuildGameEventTutorial();

}  // namespace Kavento::Faceton
