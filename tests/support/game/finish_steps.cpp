/*
 * Sets ad fill and remote values ahead of a launch, and later waits for the win menu in two
 * stages: first its presence, then the end of its blocking.
 */
#include "support/game/finish_steps.h"

#include "coloring_ui/finish/ui_win_menu.h"

namespace Kavento::Faceton {

void KeepFinishUndisturbed(GameTest& game) {
  game.localSettings->AdFill = false;
  game.SetRemote(GameEnums::RemoteConfigs::rate_us_position, "1000");
  game.SetRemote(GameEnums::RemoteConfigs::complete_images_for_unlock_music, "0");
}

void WaitForFinishScreen(GameTest& game) {
  constexpr double kLongestWinAnimation = 40;
  const UIWinMenu& menu = game.player.WaitFor<UIWinMenu>(kLongestWinAnimation);
  game.player.WaitUntil("the finish screen listens", [&] { return !menu.IsBlocked(); });
}

}  // namespace Kavento::Faceton
