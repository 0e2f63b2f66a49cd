#pragma once

#include "engagement/achievements/achievement_view.h"
#include "engagement/dialogs/ui_ok_banner.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

struct AchievementInfoSignal;

/// Shows one achievement large, with a button that leads to where it is earned. The main menu owns it.
class UIAchievementInfo : public UIOkBanner {
 public:
  enum class OkButtonGoTo { Ok, Color, ToDaily };

  static OkButtonGoTo GetOkButtonGoTo(GameEnums::AchievementType type, bool isClaimed);

 private:
  friend UIAchievementInfo& BuildAchievementInfo();

  void Awake() override;
  void ShowInfo(const AchievementInfoSignal& signal);
  void OnOkButtonClick() override;

  AchievementView _view;
  Handle<Text> _okButtonText;
  OkButtonGoTo _okButtonGoTo = OkButtonGoTo::Ok;
};

UIAchievementInfo& BuildAchievementInfo();

}  // namespace Kavento::Faceton
