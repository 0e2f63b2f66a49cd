/*
 * Shows the overlay only if the tutorial activates, passes each step on to the step display, and
 * hides the back button once the last text is reached.
 */
#include "coloring_ui/tutorial/ui_tutorial_menu.h"

#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "coloring_ui/tutorial/ui_tutorial_item.h"
#include "engine/ui/selectable.h"

namespace Kavento::Faceton {

void UITutorialMenu::Awake() {
  _backButton->OnClick.Subscribe(this, [this] { _viewerMenu->SaveBeforeBack(); });
}

void UITutorialMenu::Initialize() { Owner().SetActive(TutorialManager::Activate()); }

void UITutorialMenu::NextAction(int step) {
  if (_tutorialItem->NextAction(step)) _backButton->Owner().SetActive(false);
}

}  // namespace Kavento::Faceton
