#pragma once

#include <map>

#include "library_ui/tabs/ui_main_tab_page.h"

namespace Kavento::Faceton {

class SimpleScrollRectEnsureVisible;
class UIAchievementItem;
struct AchievementUpdatedSignal;

/// The achievements tab: a row for each achievement, in three sections. It also answers a tapped toast.
class UIAchievementsMenu : public UIMainTabPage {
 public:
  void Activate() override;
  void Deactivate() override;
  void ScrollUp() override;

  /// Called after the cloud has changed an achievement.
  Action<> OnAchievementUpdatedCallback;

 private:
  using Type = GameEnums::AchievementType;

  friend UIAchievementsMenu& BuildAchievementsMenu(Node pages);

  void Awake() override;
  void OnOpenMainTabPage();
  void RefreshItems();
  void Schedule(Routine routine);
  void ShowAchievement();
  void ScrollToFirstCanClaim();
  Routine CoShowTutorial();
  Routine CoAutoClaim(Type type);
  Routine CoScrollTo(Type type);
  void ClaimAchievement(UIAchievementItem& item);
  void OnCloseClaim();
  void OnItemClick(UIAchievementItem& item);
  void OnInfoClick();
  void OnAchievementUpdated(const AchievementUpdatedSignal& signal);

  Handle<ScrollRect> _scrollView;
  Handle<SimpleScrollRectEnsureVisible> _scrollRectEnsureVisible;
  Handle<Button> _infoButton;
  std::map<Type, Handle<UIAchievementItem>> _items;
  /// What it is about to do for the open tab: show the tutorial, claim or scroll.
  RoutineHandle _pending;
  bool _isActive = false;
};

UIAchievementsMenu& BuildAchievementsMenu(Node pages);

}  // namespace Kavento::Faceton
