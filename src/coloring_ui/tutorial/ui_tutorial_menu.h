#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento {
class Button;
}

namespace Kavento::Faceton {

class UITutorialItem;
class UIViewerMenu;

/// The overlay that leads the player through the tutorial. The scene's container answers with it, and only while the
/// tutorial runs.
class UITutorialMenu : public Component, public IInitializable {
 public:
  /// A root canvas, with a text and a hand for each of the configuration's tutorial actions.
  static UITutorialMenu& Build();

  void Initialize() override;

  /// Shows what to do now that `step` of the tutorial's actions are done.
  void NextAction(int step);

 private:
  void Awake() override;

  Injected<UIViewerMenu> _viewerMenu;
  Handle<Button> _backButton;
  Handle<UITutorialItem> _tutorialItem;
};

}  // namespace Kavento::Faceton
