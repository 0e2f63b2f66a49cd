/*
 * Connects the share button to its action: a tap plays the button sound and then calls ShareApp.
 */
#include "library_ui/promos/ui_share_app.h"

#include "library_ui/promos/share_app.h"
#include "shell/feedback/audio_manager.h"

namespace Kavento::Faceton {

void UIShareApp::Awake() {
  UIScrollSnapBanner::Awake();
  _shareButton->OnClick.Subscribe(this, &UIShareApp::OnShareClick);
}

void UIShareApp::OnShareClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  ShareApp();
}

}  // namespace Kavento::Faceton
