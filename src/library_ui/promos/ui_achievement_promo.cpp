/*
 * Opens the achievement promo on a signal and calls back the sender when the banner closes. Both
 * buttons close it, and the view button then asks for the achievements tab.
 */
#include "library_ui/promos/ui_achievement_promo.h"

#include "shell/feedback/audio_manager.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {

void UIAchievementPromo::Awake() {
  UIScrollSnapBanner::Awake();
  _view->OnClick.Subscribe(this, &UIAchievementPromo::OnViewClick);
  _later->OnClick.Subscribe(this, &UIAchievementPromo::OnLaterClick);
  // The field is emptied before the callback runs, so each one runs once, and a promo opened from
  // inside it keeps its own callback.
  OnCloseBanner.Subscribe(this, [this] { AdvancedMethods::SafeInvoke(std::exchange(_closedCallback, {})); });
  _signalBus->Subscribe<ShowAchievementPromoSignal>(this, &UIAchievementPromo::ShowAchievementPromo);
}

void UIAchievementPromo::ShowAchievementPromo(const ShowAchievementPromoSignal& signal) {
  _closedCallback = signal.ClosedCallback;
  OpenBanner();
}

void UIAchievementPromo::OnViewClick() {
  OnLaterClick();
  _signalBus->Fire(OpenMainTabPageSignal{.TabId = GameEnums::MainMenuTabs::Achievements});
}

void UIAchievementPromo::OnLaterClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  CloseBanner();
}

}  // namespace Kavento::Faceton
