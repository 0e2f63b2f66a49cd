/*
 * Builds three tab buttons and decides when each shows its badge. UIMainTabButton calls
 * OnStatusChanged when a tab opens or closes, and each class hides or refreshes its badge there.
 * The library relies on static values in RuntimeGameConfig, the news on a version kept in the
 * user's preferences, and the achievements on the manager's present count.
 */
#include "library_ui/tabs/badged_tab_buttons.h"

#include "engagement/achievements/achievement_manager.h"
#include "state/models/news_model.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {

using GameEnums::MainMenuTabs;
using GameEnums::UserPrefsKeys;

void UILibraryTabButton::Awake() {
  _count->SetText(std::to_string(RuntimeGameConfig::NewImagesCount));
  _badge->SetActive(RuntimeGameConfig::NewImagesCount != 0 && RuntimeGameConfig::CanShowNewImagesCount);
}

void UILibraryTabButton::OnStatusChanged(bool status) {
  // If no badge is showing, CanShowNewImagesCount stays as it was. Once cleared, the static flag
  // also keeps the badge away from a library button that is built later.
  if (!status || !_badge->ActiveSelf()) return;
  RuntimeGameConfig::CanShowNewImagesCount = false;
  _badge->SetActive(false);
}

void UINewsTabButton::Awake() {
  const int lastRead = UserPrefsManager::GetInt(UserPrefsKeys::last_read_news);
  // Nothing is news to a player who has just come.
  if (lastRead == 0) return OnStatusChanged(true);
  _badge->SetActive(!_runtimeGameConfig->News()->Items.empty() && lastRead < NewsVersion());
}

void UINewsTabButton::OnStatusChanged(bool status) {
  if (status) _badge->SetActive(false);
  // This runs for both statuses, so leaving the tab also marks as read what came while it was
  // open: opened at version 7 and left at version 8, it stores 8.
  UserPrefsManager::SetInt(UserPrefsKeys::last_read_news, NewsVersion(), true);
}

/// Cut to the width that it is stored in, so that a large version does not stay unread for ever.
int UINewsTabButton::NewsVersion() const {
  return static_cast<int>(_runtimeGameConfig->Versions()->GetVersions().News);
}

void UIAchievementsTabButton::UpdateAchievementBadge() {
  const int count = RuntimeGameConfig::AchievementManager->CanClaimCount();
  _badgeText->SetText(std::to_string(count));
  // SetStatus stores the new status before it calls the hook, so IsActive is already up to date:
  // the badge goes when the tab opens and may return when it closes.
  _badge->SetActive(count > 0 && !IsActive());
}

UILibraryTabButton& BuildLibraryTabButton(Node bar) {
  const auto button = AddTabButton<UILibraryTabButton>(bar, {MainMenuTabs::Library, "library", "grid", "grid-fill"});
  const Node badge = AddTabCount(button);
  // Awake uses both handles, so it has to run after they are set here, not while AddTabButton adds
  // the component.
  button->_badge = badge;
  button->_count = badge.Part<Text>();
  return *button;
}

UINewsTabButton& BuildNewsTabButton(Node bar) {
  const auto button = AddTabButton<UINewsTabButton>(bar, {MainMenuTabs::News, "news_name", "newspaper", "newspaper"});
  button->_badge = AddTabDot(button);
  return *button;
}

UIAchievementsTabButton& BuildAchievementsTabButton(Node bar) {
  const auto button =
      AddTabButton<UIAchievementsTabButton>(bar, {MainMenuTabs::Achievements, "achievements", "trophy", "trophy-fill"});
  const Node badge = AddTabCount(button);
  button->_badge = badge;
  button->_badgeText = badge.Part<Text>();
  return *button;
}

}  // namespace Kavento::Faceton
