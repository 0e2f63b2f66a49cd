#pragma once

#include "engagement/achievements/achievement_view.h"

namespace Kavento::Faceton {

/// The row of one achievement in its tab.
class UIAchievementItem : public Component {
 public:
  /// The definitions last as long as the game runs.
  explicit UIAchievementItem(const Faceton::Achievement& achievement) : Achievement(achievement) {}

  const AchievementProgress& Progress() const;
  bool CanClaim() const;
  void Refresh();

  const Faceton::Achievement& Achievement;
  /// The row or its claim button was tapped.
  Event<> OnClick;

 private:
  friend UIAchievementItem& BuildAchievementItem(Node section, const Faceton::Achievement& achievement);

  AchievementView _view;
  Handle<GameObject> _claimButton;
  Handle<GameObject> _claimOutline;
};

UIAchievementItem& BuildAchievementItem(Node section, const Achievement& achievement);

}  // namespace Kavento::Faceton
