/*
 * Answers a back press by loading the project list scene, or by running the stored close action if
 * one is set.
 */
#include "library_ui/dialogs/back_key_handlers.h"

#include "shell/scenes/scene_loader.h"

namespace Kavento::Faceton {

void UIBackSceneButton::OnClick() { _sceneLoader->LoadScene(GameEnums::Scenes::ProjectList); }

void UIPressBackToClose::OnClick() {
  if (_closeMethod) _closeMethod();
}

}  // namespace Kavento::Faceton
