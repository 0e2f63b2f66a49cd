#pragma once

#include "engagement/achievements/achievement_view.h"
#include "engagement/dialogs/ui_ok_banner.h"
#include "engine/tween/tween.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;
class UIRewardPages;
struct ClaimAchievementSignal;

/// Grants the rewards of an achievement that its tab has just claimed, saves both and shows them. The main menu owns
/// it.
class UIClaimAchievement : public UIOkBanner {
 private:
  friend UIClaimAchievement& BuildClaimAchievement();

  void Awake() override;
  void ClaimAchievement(const ClaimAchievementSignal& signal);
  void AddRewards(const Achievement& achievement);
  int AddBoosters(GameEnums::SymbolItems booster, int count);
  void UpdateLibrary();
  void OnClose() override;

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  AchievementView _view;
  Handle<UIRewardPages> _pages;
  /// The lists are rebuilt once the dialog has arrived, so that it does so smoothly.
  Tween _libraryUpdate;
};

UIClaimAchievement& BuildClaimAchievement();

}  // namespace Kavento::Faceton
