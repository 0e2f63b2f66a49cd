/*
 * Runs the achievements tab: it refreshes the rows, shows the tutorial on the first visit, scrolls
 * to or claims a tapped toast's achievement, and handles taps on rows. Delayed work goes through
 * Schedule, which keeps one routine at a time in _pending. A toast's request waits in
 * RuntimeGameConfig until ShowAchievement takes it.
 */
#include "engagement/achievements/ui_achievements_menu.h"

#include "engagement/achievements/achievement_manager.h"
#include "engagement/achievements/ui_achievement_item.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/selectable.h"
#include "shell/feedback/audio_manager.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kTutorialShownKey = "is_achievement_screen_already_shown";
constexpr double kDialogDelay = 0.5;
constexpr double kScrollDelay = 0.3;

bool WasTutorialShown() { return UserPrefsManager::GetInt(kTutorialShownKey) != 0; }

}  // namespace

void UIAchievementsMenu::Activate() {
  UIMainTabPage::Activate();
  _isActive = true;
  RefreshItems();
  _signalBus->Fire<ForceHideAchievementToastSignal>();
  // On the first visit the toast's request stays stored until the tutorial closes and calls
  // ShowAchievement.
  if (WasTutorialShown()) return ShowAchievement();
  Schedule(CoShowTutorial());
}

void UIAchievementsMenu::Deactivate() {
  _isActive = false;
  // Otherwise a delayed claim, scroll or tutorial could start after the tab is left.
  _pending.Stop();
  UIMainTabPage::Deactivate();
}

void UIAchievementsMenu::ScrollUp() { ScrollToTop(*_scrollView); }

void UIAchievementsMenu::Awake() {
  _signalBus->Subscribe<AchievementUpdatedSignal>(this, &UIAchievementsMenu::OnAchievementUpdated);
  _signalBus->Subscribe<OpenMainTabPageSignal>(this, &UIAchievementsMenu::OnOpenMainTabPage);
  _infoButton->OnClick.Subscribe(this, &UIAchievementsMenu::OnInfoClick);
  // Awake walks the rows, so the builder must have filled _items before it runs.
  for (const auto& [type, item] : _items) item->OnClick.Subscribe(this, [this, item] { OnItemClick(*item); });
}

/// A toast that is tapped over the open tab does not activate it again.
void UIAchievementsMenu::OnOpenMainTabPage() {
  // The signal also comes for other tabs and without a toast, hence the checks. Before the
  // tutorial has been shown, its close callback takes the request instead.
  if (_isActive && WasTutorialShown() && RuntimeGameConfig::LastToastAchievementType != Type::None) ShowAchievement();
}

void UIAchievementsMenu::RefreshItems() {
  for (const auto& [type, item] : _items) item->Refresh();
}

void UIAchievementsMenu::Schedule(Routine routine) {
  _pending.Stop();
  _pending = StartRoutine(std::move(routine));
}

void UIAchievementsMenu::ShowAchievement() {
  // Taken and cleared in one step, so the same toast is not handled again at the next activation.
  const Type tapped = std::exchange(RuntimeGameConfig::LastToastAchievementType, Type::None);
  const bool autoClaim = std::exchange(RuntimeGameConfig::AutoClaimAchievement, false);
  // None, or a type without a row, falls back to the first claimable achievement.
  if (!_items.contains(tapped)) return ScrollToFirstCanClaim();
  Schedule(autoClaim ? CoAutoClaim(tapped) : CoScrollTo(tapped));
}

void UIAchievementsMenu::ScrollToFirstCanClaim() {
  const Type type = RuntimeGameConfig::AchievementManager->GetFirstCanClaim();
  if (_items.contains(type)) Schedule(CoScrollTo(type));
}

Routine UIAchievementsMenu::CoShowTutorial() {
  co_await Seconds(kDialogDelay);
  _signalBus->Fire(AchievementsTutorialSignal{Guarded(this, &UIAchievementsMenu::ShowAchievement)});
  // Stored after the delay: leaving the tab within the half second stops the routine, and the
  // tutorial comes at the next visit.
  UserPrefsManager::SetInt(kTutorialShownKey, 1, true);
}

Routine UIAchievementsMenu::CoAutoClaim(Type type) {
  co_await Seconds(kDialogDelay);
  ClaimAchievement(*_items.at(type));
}

Routine UIAchievementsMenu::CoScrollTo(Type type) {
  co_await Seconds(kScrollDelay);
  _scrollRectEnsureVisible->CenterOnItem(_items.at(type)->Transform());
}

void UIAchievementsMenu::ClaimAchievement(UIAchievementItem& item) {
  // Claim comes first and can refuse; the signal makes the dialog grant the rewards, so it must
  // not follow a refusal.
  if (!RuntimeGameConfig::AchievementManager->Claim(item.Achievement.AchievementType)) return;
  _signalBus->Fire(ClaimAchievementSignal{&item, Guarded(this, [this](UIAchievementItem*) { OnCloseClaim(); })});
}

void UIAchievementsMenu::OnCloseClaim() {
  // A toast may have claimed another achievement over the open dialog.
  RefreshItems();
  // Moves on to the next claimable row, if there is one.
  ScrollToFirstCanClaim();
}

void UIAchievementsMenu::OnItemClick(UIAchievementItem& item) {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (item.CanClaim()) return ClaimAchievement(item);
  _signalBus->Fire(AchievementInfoSignal{&item});
}

void UIAchievementsMenu::OnInfoClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  _signalBus->Fire<AchievementsTutorialSignal>();
}

void UIAchievementsMenu::OnAchievementUpdated(const AchievementUpdatedSignal& signal) {
  // A type may have no row, since the builder skips unknown categories.
  if (_items.contains(signal.AchievementType)) _items.at(signal.AchievementType)->Refresh();
  if (OnAchievementUpdatedCallback) OnAchievementUpdatedCallback();
}

}  // namespace Kavento::Faceton
