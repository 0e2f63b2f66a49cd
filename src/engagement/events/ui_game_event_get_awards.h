#pragma once

#include "engagement/dialogs/ui_ok_banner.h"

namespace Kavento {
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

class UIRewardPages;
struct GameEventGetAwardsSignal;

/// Shows what a level of the event gave; GameEventsManager has granted it already. The colouring scene owns it.
class UIGameEventGetAwards : public UIOkBanner {
 private:
  friend UIGameEventGetAwards& BuildGameEventGetAwards();

  void Awake() override;
  void OnGetAwards(const GameEventGetAwardsSignal& signal);
  void OnClose() override;

  Handle<Text> _description;
  Handle<UIRewardPages> _pages;
};

UIGameEventGetAwards& BuildGameEventGetAwards();

}  // namespace Kavento::Faceton
