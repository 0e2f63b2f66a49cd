/*
 * Plays the button sound ahead of a tap's action, and at a change of status stores the flag and
 * starts the tweens before it calls the subclass, which can therefore rely on IsActive.
 */
#include "library_ui/tabs/ui_main_tab_button.h"

#include "shell/feedback/audio_manager.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {

void UIMainTabButton::SetAction(Action<> action) {
  _button->OnClick.Subscribe(this, [action = std::move(action)] {
    AudioManager::PlayOneShot(GameEnums::Sounds::Button);
    action();
  });
}

void UIMainTabButton::SetStatus(bool status) {
  _isActive = status;
  for (const auto& tweener : _activeTweeners) tweener->Play(status);
  OnStatusChanged(status);
}

}  // namespace Kavento::Faceton
